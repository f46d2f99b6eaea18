#pragma once

namespace Examples {

// Registers the example views and DemoApplication as components and the example pages as page
// types; call once at start-up (again is harmless).
void RegisterExampleTypes();

}  // namespace Examples
