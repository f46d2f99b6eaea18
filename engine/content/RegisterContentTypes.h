#pragma once

namespace Engine {

// Registers the content layer's component classes (TemplateInstance); call once at start-up
// (again is harmless).
void RegisterContentTypes();

}  // namespace Engine
