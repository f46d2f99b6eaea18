#pragma once

namespace Engine {

// Registers every UI component class; call once at start-up (again is harmless).
void RegisterUITypes();

}  // namespace Engine
