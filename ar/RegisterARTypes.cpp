#include "ar/RegisterARTypes.h"

#include "ar/ARPage.h"
#include "ar/ARView.h"
#include "ar/DeviceSelection.h"
#include "ar/DeviceSizeButton.h"
#include "ar/HelpOverlayView.h"
#include "ar/ManualButton.h"
#include "ar/ModalData.h"
#include "ar/ModalDataBinding.h"
#include "ar/ModalView.h"
#include "ar/ScanAnimation.h"
#include "ar/SpriteList.h"
#include "ar/TVAnchoringController.h"

#include "framework/navigation/PageTypeRegistry.h"

#include "engine/content/DataAssetTypes.h"
#include "engine/core/ComponentTypes.h"

void RegisterARTypes() {
    Engine::ComponentTypes::Register<TVAnchoringController>();
    Engine::ComponentTypes::Register<DeviceSelection>();
    Engine::ComponentTypes::Register<DeviceSizeButton>();
    Engine::ComponentTypes::Register<ScanAnimation>();
    Engine::ComponentTypes::Register<ModalView>();
    Engine::ComponentTypes::Register<ModalDataBinding>();
    Engine::ComponentTypes::Register<ManualButton>();
    Engine::ComponentTypes::Register<HelpOverlayView>();
    Engine::ComponentTypes::Register<ARView>();
    Engine::DataAssetTypes::Register<SpriteList>();
    Engine::DataAssetTypes::Register<ModalData>();
    MVC::App::Navigation::PageTypeRegistry::Register<ARPage>();
}
