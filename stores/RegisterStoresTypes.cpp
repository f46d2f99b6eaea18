#include "stores/RegisterStoresTypes.h"

#include "stores/AvailabilityDatabase.h"
#include "stores/LocationDatabase.h"

#include "engine/content/DataAssetTypes.h"

void RegisterStoresTypes() {
    Engine::DataAssetTypes::Register<LocationDatabase>();
    Engine::DataAssetTypes::Register<AvailabilityDatabase>();
}
