/*
 * Enters the catalogue's classes in separate registries by kind: components, data assets and
 * pages. A new class of the catalogue needs a call here to the registry for its kind.
 */
#include "catalogue/RegisterCatalogueTypes.h"

#include "catalogue/Device.h"
#include "catalogue/DeviceCollection.h"
#include "catalogue/DeviceManager.h"
#include "catalogue/Filter.h"
#include "catalogue/ListingFeatured.h"
#include "catalogue/ListingHeader.h"
#include "catalogue/ListingItem.h"
#include "catalogue/ListingPage.h"
#include "catalogue/ListingView.h"

#include "framework/navigation/PageTypeRegistry.h"

#include "engine/content/DataAssetTypes.h"
#include "engine/core/ComponentTypes.h"

void RegisterCatalogueTypes() {
    Engine::ComponentTypes::Register<DeviceManager>();
    Engine::DataAssetTypes::Register<Device>();
    Engine::DataAssetTypes::Register<DeviceCollection>();
    Engine::ComponentTypes::Register<Filter>();
    Engine::ComponentTypes::Register<ListingHeader>();
    Engine::ComponentTypes::Register<ListingFeatured>();
    Engine::ComponentTypes::Register<ListingItem>();
    Engine::ComponentTypes::Register<ListingView>();
    // ListingPage looks up "ARPage" by name in this same registry, which lets pages open one
    // another without including each other's headers.
    MVC::App::Navigation::PageTypeRegistry::Register<ListingPage>();
}
