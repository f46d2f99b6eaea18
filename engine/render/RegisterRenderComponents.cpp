/*
 * Registers three component classes and one data asset class, each under the literal name given
 * here, so renaming a class in code leaves its registered name as it was.
 */
#include "engine/render/RegisterRenderComponents.h"

#include "engine/content/DataAssetTypes.h"
#include "engine/core/ComponentTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/WorldText.h"

namespace Engine {

void RegisterRenderComponents() {
    ComponentTypes::Register<Camera>("Camera");
    ComponentTypes::Register<MeshRenderer>("MeshRenderer");
    ComponentTypes::Register<WorldText>("WorldText");
    DataAssetTypes::Register<RenderTexture>("RenderTexture");
}

}  // namespace Engine
