#pragma once

namespace Engine {

// Registers the renderer's component classes (Camera, MeshRenderer, WorldText) and its data asset
// class (RenderTexture) under their authored names; call once at start-up next to
// Engine::UI::RegisterComponents() (again is harmless).
void RegisterRenderComponents();

}  // namespace Engine
