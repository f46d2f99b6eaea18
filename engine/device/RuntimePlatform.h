#pragma once

namespace Engine {

// The operating system the app runs on, as the host reports it.
enum class RuntimePlatform {
    Android,
    Ios,
    // A desktop or any other host: no phone platform at all.
    Other,
};

}  // namespace Engine
