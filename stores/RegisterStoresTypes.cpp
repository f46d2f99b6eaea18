/*
 * Enters the store finder's types in three registries, one for each kind: data assets, components
 * and pages.
 */
#include "stores/RegisterStoresTypes.h"

#include "stores/AvailabilityDatabase.h"
#include "stores/LocationDatabase.h"
#include "stores/LocationService.h"
#include "stores/LocationView.h"
#include "stores/PermissionsComponent.h"
#include "stores/SizeOptionView.h"
#include "stores/WhereToBuyPageController.h"
#include "stores/WhereToBuyPageView.h"

#include "framework/navigation/PageTypeRegistry.h"

#include "engine/content/DataAssetTypes.h"
#include "engine/core/ComponentTypes.h"

// A new type needs its line in the registry of its kind. Of the size option and the store row only
// the views are registered, not SizeOptionController or LocationController.
void RegisterStoresTypes() {
    Engine::DataAssetTypes::Register<LocationDatabase>();
    Engine::DataAssetTypes::Register<AvailabilityDatabase>();
    Engine::ComponentTypes::Register<LocationService>();
    Engine::ComponentTypes::Register<PermissionsComponent>();
    Engine::ComponentTypes::Register<SizeOptionView>();
    Engine::ComponentTypes::Register<LocationView>();
    Engine::ComponentTypes::Register<WhereToBuyPageView>();
    MVC::App::Navigation::PageTypeRegistry::Register<WhereToBuyPageController>();
}
