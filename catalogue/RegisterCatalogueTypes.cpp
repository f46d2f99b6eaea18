#include "catalogue/RegisterCatalogueTypes.h"

#include "catalogue/Device.h"
#include "catalogue/DeviceCollection.h"
#include "catalogue/DeviceManager.h"

#include "engine/content/DataAssetTypes.h"
#include "engine/core/ComponentTypes.h"

void RegisterCatalogueTypes() {
    Engine::ComponentTypes::Register<DeviceManager>();
    Engine::DataAssetTypes::Register<Device>();
    Engine::DataAssetTypes::Register<DeviceCollection>();
}
