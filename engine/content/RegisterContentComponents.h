#pragma once

namespace Engine {

// Registers the content layer's component classes (TemplateInstance) under their authored names;
// call once at start-up (again is harmless).
void RegisterContentComponents();

}  // namespace Engine
