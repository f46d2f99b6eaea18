#include "ar/RegisterARTypes.h"

#include "ar/DeviceSelection.h"
#include "ar/DeviceSizeButton.h"
#include "ar/ScanAnimation.h"
#include "ar/SpriteList.h"
#include "ar/TVAnchoringController.h"

#include "engine/content/DataAssetTypes.h"
#include "engine/core/ComponentTypes.h"

void RegisterARTypes() {
    Engine::ComponentTypes::Register<TVAnchoringController>();
    Engine::ComponentTypes::Register<DeviceSelection>();
    Engine::ComponentTypes::Register<DeviceSizeButton>();
    Engine::ComponentTypes::Register<ScanAnimation>();
    Engine::DataAssetTypes::Register<SpriteList>();
}
