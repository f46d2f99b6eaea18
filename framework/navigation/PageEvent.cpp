/*
 * Maps each page lifecycle moment to a fixed word; the views refer to string literals, so they
 * stay valid.
 */
#include "framework/navigation/PageEvent.h"

namespace MVC::App::Navigation {

std::string_view ToString(PageEvent event) {
    switch (event) {
        case PageEvent::Constructed: return "constructed";
        case PageEvent::View: return "view";
        case PageEvent::Start: return "start";
        case PageEvent::Resume: return "resume";
        case PageEvent::Pause: return "pause";
        case PageEvent::Stop: return "stop";
        case PageEvent::Released: return "released";
    }
    // Reached only by a value outside the named enumerators.
    return "unknown";
}

}  // namespace MVC::App::Navigation
