#pragma once

namespace Examples {

// Registers the example views and DemoApplication as components, and the example pages as page
// types by class name; call once at start-up (again is harmless).
void RegisterComponents();

}  // namespace Examples
