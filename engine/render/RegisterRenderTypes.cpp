/*
 * Registers three component classes and one data asset class by type alone; no name is passed
 * here, so any name has to come from elsewhere.
 */
#include "engine/render/RegisterRenderTypes.h"

#include "engine/content/DataAssetTypes.h"
#include "engine/core/ComponentTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/WorldText.h"

namespace Engine {

void RegisterRenderTypes() {
    ComponentTypes::Register<Camera>();
    ComponentTypes::Register<MeshRenderer>();
    ComponentTypes::Register<WorldText>();
    DataAssetTypes::Register<RenderTexture>();
}

}  // namespace Engine
