#pragma once

#include <string_view>

namespace MVC::App::Navigation {

// The moments of a page's life that observers (the simulated phone's trace) see.
enum class PageEvent { Constructed, View, Start, Resume, Pause, Stop, Released };

// "constructed", "view", "start", "resume", "pause", "stop", "released".
std::string_view ToString(PageEvent event);

}  // namespace MVC::App::Navigation
