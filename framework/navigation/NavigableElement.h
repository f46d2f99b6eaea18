#pragma once

#include "framework/navigation/Bundle.h"
#include "framework/navigation/INavigable.h"
#include "framework/navigation/PageType.h"

#include <memory>

namespace MVC::App::Navigation {

// One stack entry: the page, the arguments it was opened with (may be none) and the page type it
// was created from, which the navigator compares against the next request.
class NavigableElement {
public:
    NavigableElement(PageType type, std::shared_ptr<INavigable> element, std::shared_ptr<Bundle> args);

    const std::shared_ptr<INavigable>& Element() const { return element; }
    const std::shared_ptr<Bundle>& Args() const { return args; }
    const PageType& Type() const { return type; }

private:
    PageType type;
    std::shared_ptr<INavigable> element;
    std::shared_ptr<Bundle> args;
};

}  // namespace MVC::App::Navigation
