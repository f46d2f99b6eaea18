#pragma once

namespace Engine::UI {

// Registers every UI component class, and TemplateInstance (which places views in scenes), under
// its authored name; call once at start-up (again is harmless).
void RegisterComponents();

}  // namespace Engine::UI
