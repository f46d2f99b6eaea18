/*
 * Runs the registration function of each subsystem in turn, the engine's first, then the
 * framework's, the examples' and the app's own, and ends by handing the listing page its viewer
 * page type.
 */
#include "shell/RegisterAppTypes.h"

#include "shell/RegisterShellTypes.h"

#include "ar/ARPage.h"
#include "ar/RegisterARTypes.h"
#include "capture/RegisterCaptureTypes.h"
#include "catalogue/LinePage.h"
#include "catalogue/RegisterCatalogueTypes.h"
#include "stores/RegisterStoresTypes.h"

#include "examples/RegisterExampleTypes.h"
#include "framework/app/RegisterFrameworkTypes.h"
#include "framework/ui/RegisterUIKitTypes.h"

#include "engine/ar/RegisterARTrackingTypes.h"
#include "engine/content/RegisterContentTypes.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/RegisterUITypes.h"

void RegisterAppTypes() {
    // A class added to an existing subsystem goes into that subsystem's own function; a new
    // subsystem needs its call added here.
    Engine::RegisterContentTypes();
    Engine::RegisterUITypes();
    Engine::RegisterRenderTypes();
    Engine::RegisterARTrackingTypes();
    MVC::RegisterFrameworkTypes();
    MVC::RegisterUIKitTypes();
    Examples::RegisterExampleTypes();
    RegisterCatalogueTypes();
    RegisterARTypes();
    RegisterStoresTypes();
    RegisterShellTypes();
    RegisterCaptureTypes();
    // The AR view builds on the catalogue, so the listing cannot name it: the app does.
    LinePage::SetViewer(MVC::App::Navigation::PageType::Of<ARPage>());
}
