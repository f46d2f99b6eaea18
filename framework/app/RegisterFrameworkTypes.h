#pragma once

namespace MVC {

// Registers the framework's component classes (Window, InputOrientationService, PageView); call
// once at start-up (again is harmless).
void RegisterFrameworkTypes();

}  // namespace MVC
