/*
 * Fills the service registry when Configure runs, pairing each interface with the first active
 * implementation in the scene.
 */
#include "shell/VantoraServiceProvider.h"

#include "stores/ILocationService.h"
#include "stores/LocationService.h"

#include "framework/page/IOrientationService.h"
#include "framework/page/InputOrientationService.h"

#include "engine/core/FindFirstActive.h"

#include <typeindex>

void VantoraServiceProvider::Configure() { SetupContentService(); }

void VantoraServiceProvider::SetupContentService() {
    using MVC::Examples::Services::InputOrientationService;
    using MVC::Examples::Services::IOrientationService;
    // The key is the interface's type, not the implementation's, so a lookup by
    // InputOrientationService would not match this entry.
    Register(typeid(IOrientationService), Engine::FindFirstActive<InputOrientationService>());
    Register(typeid(ILocationService), Engine::FindFirstActive<LocationService>());
}
