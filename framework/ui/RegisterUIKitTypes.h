#pragma once

namespace MVC {

// Registers the UI kit's component classes (the safe-area fitters and frame, ColorSwapToggle,
// PlatormSpecificActive, DisableOnAwake); call once at start-up (again is harmless).
void RegisterUIKitTypes();

}  // namespace MVC
