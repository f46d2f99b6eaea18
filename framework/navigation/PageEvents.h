#pragma once

#include "framework/navigation/PageEvent.h"

#include "engine/core/Event.h"

#include <string_view>

namespace MVC::App::Navigation {

// Where the framework reports page lifecycle moments to whoever watches (the simulated phone's
// trace, tests). Listeners get the page's class name without its namespace.
class PageEvents {
public:
    PageEvents() = delete;

    static Engine::Event<std::string_view, PageEvent>& Observed();
    static void Raise(std::string_view pageClass, PageEvent event);
};

}  // namespace MVC::App::Navigation
