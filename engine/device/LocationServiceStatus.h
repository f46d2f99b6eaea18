#pragma once

#include <string_view>

namespace Engine {

// Where the phone's location service stands: off, starting up, delivering fixes, or given up.
enum class LocationServiceStatus { Stopped, Initializing, Running, Failed };

// "stopped", "initializing", "running", "failed".
std::string_view ToString(LocationServiceStatus status);

}  // namespace Engine
