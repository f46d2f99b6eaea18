#pragma once

namespace Engine {

// Registers the renderer's component classes (Camera, MeshRenderer, WorldText) and its data asset
// class (RenderTexture); call once at start-up (again is harmless).
void RegisterRenderTypes();

}  // namespace Engine
