/*
 * Enters the AR classes in three registries: components, data assets and pages. Each call names
 * its class as a template argument and passes nothing on to the next. A new AR class needs its
 * header above and a line in the group that fits it.
 */
#include "ar/RegisterARTypes.h"

#include "ar/ARPage.h"
#include "ar/ARPlacement.h"
#include "ar/ARView.h"
#include "ar/DeviceSelection.h"
#include "ar/DeviceSizeButton.h"
#include "ar/DeviceSizeButtons.h"
#include "ar/GuidanceLayout.h"
#include "ar/HelpOverlayView.h"
#include "ar/ManualButton.h"
#include "ar/ModalData.h"
#include "ar/ModalDataBinding.h"
#include "ar/ModalView.h"
#include "ar/MountingHeight.h"
#include "ar/PlaceManually.h"
#include "ar/PlaceOnPlane.h"
#include "ar/ScanAnimation.h"
#include "ar/ShowHidePlane.h"
#include "ar/SoftShadow.h"
#include "ar/SpriteList.h"
#include "ar/SwapController.h"
#include "ar/TVAnchoringController.h"
#include "ar/TVHolderController.h"
#include "ar/TableFit.h"
#include "ar/TrackingHint.h"
#include "ar/TwoTouchRotate.h"
#include "ar/UpsellController.h"
#include "ar/ViewingDistance.h"
#include "ar/WallFit.h"

#include "framework/navigation/PageTypeRegistry.h"

#include "engine/content/DataAssetTypes.h"
#include "engine/core/ComponentTypes.h"

void RegisterARTypes() {
    Engine::ComponentTypes::Register<TVAnchoringController>();
    Engine::ComponentTypes::Register<DeviceSelection>();
    Engine::ComponentTypes::Register<DeviceSizeButton>();
    Engine::ComponentTypes::Register<DeviceSizeButtons>();
    Engine::ComponentTypes::Register<ScanAnimation>();
    Engine::ComponentTypes::Register<ModalView>();
    Engine::ComponentTypes::Register<TrackingHint>();
    // Does its work only beside a ModalView, which it finds on its own object, so both types are
    // registered.
    Engine::ComponentTypes::Register<ModalDataBinding>();
    Engine::ComponentTypes::Register<ManualButton>();
    Engine::ComponentTypes::Register<HelpOverlayView>();
    Engine::ComponentTypes::Register<ARView>();
    Engine::ComponentTypes::Register<TVHolderController>();
    Engine::ComponentTypes::Register<TwoTouchRotate>();
    Engine::ComponentTypes::Register<SwapController>();
    Engine::ComponentTypes::Register<UpsellController>();
    Engine::ComponentTypes::Register<ARPlacement>();
    // The two placement modes are entered as themselves; their common base, ARPlacementMode, has
    // no line here, and neither has AnchoringFollower, the base of MountingHeight.
    Engine::ComponentTypes::Register<PlaceManually>();
    Engine::ComponentTypes::Register<PlaceOnPlane>();
    Engine::ComponentTypes::Register<ShowHidePlane>();
    Engine::ComponentTypes::Register<SoftShadow>();
    Engine::ComponentTypes::Register<ViewingDistance>();
    Engine::ComponentTypes::Register<MountingHeight>();
    Engine::ComponentTypes::Register<WallFit>();
    Engine::ComponentTypes::Register<TableFit>();
    Engine::ComponentTypes::Register<GuidanceLayout>();
    // These two are not components: ScanAnimation and ModalDataBinding hold them through shared
    // pointers, so they go to the data asset registry.
    Engine::DataAssetTypes::Register<SpriteList>();
    Engine::DataAssetTypes::Register<ModalData>();
    // Pages belong to the app's navigation rather than to the engine, hence the third registry.
    MVC::App::Navigation::PageTypeRegistry::Register<ARPage>();
}
