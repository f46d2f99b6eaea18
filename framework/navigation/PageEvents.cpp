/*
 * Passes page lifecycle reports to listeners through one shared event.
 */
#include "framework/navigation/PageEvents.h"

namespace MVC::App::Navigation {

Engine::Event<std::string_view, PageEvent>& PageEvents::Observed() {
    // Built on first use, so static initialisers can subscribe.
    static Engine::Event<std::string_view, PageEvent> observed;
    return observed;
}

void PageEvents::Raise(std::string_view pageClass, PageEvent event) { Observed().Invoke(pageClass, event); }

}  // namespace MVC::App::Navigation
