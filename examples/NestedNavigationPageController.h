#pragma once

#include "examples/NestedNavigationPageView.h"

#include "framework/navigation/Bundle.h"
#include "framework/page/NavigationPage.h"

#include <cstdint>
#include <memory>

namespace Examples::Pages {

// A page hosting a navigator of its own, one layer deeper, which opens the layer's first nested page.
class NestedNavigationPageController : public MVC::App::Page::NavigationPage<NestedNavigationPageView> {
public:
    explicit NestedNavigationPageController(std::shared_ptr<MVC::App::Navigation::Bundle> args);

protected:
    void OnStart() override;

private:
    std::int32_t nestValue = 0;
};

}  // namespace Examples::Pages
