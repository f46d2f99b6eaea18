#pragma once

namespace Engine::UI {

// Registers every UI component class under its authored name; call once at start-up (again is
// harmless).
void RegisterComponents();

}  // namespace Engine::UI
