/*
 * Gathers the registration of the app's types in one call, going from the engine to the framework
 * to the app's own parts. It must run before anything creates a component by its class name, as
 * EntryOverride does; a new subsystem adds its call here.
 */
#include "tools/vantora/RegisterAppTypes.h"

#include "ar/RegisterARTypes.h"
#include "capture/RegisterCaptureTypes.h"
#include "catalogue/RegisterCatalogueTypes.h"
#include "engine/ar/RegisterARTrackingTypes.h"
#include "engine/content/RegisterContentTypes.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/RegisterUITypes.h"
#include "examples/RegisterExampleTypes.h"
#include "framework/app/RegisterFrameworkTypes.h"
#include "stores/RegisterStoresTypes.h"
#include "shell/RegisterShellTypes.h"

void RegisterAppTypes() {
    Engine::RegisterContentTypes();
    Engine::RegisterUITypes();
    Engine::RegisterRenderTypes();
    Engine::RegisterARTrackingTypes();
    MVC::RegisterFrameworkTypes();
    Examples::RegisterExampleTypes();
    RegisterCatalogueTypes();
    RegisterARTypes();
    RegisterStoresTypes();
    RegisterShellTypes();
    RegisterCaptureTypes();
}
