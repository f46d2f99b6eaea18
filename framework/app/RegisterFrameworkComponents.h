#pragma once

namespace MVC {

// Registers the framework's component classes under their authored names ("Window",
// "InputOrientationService", "PageView"); call once at start-up (again is harmless).
void RegisterFrameworkComponents();

}  // namespace MVC
