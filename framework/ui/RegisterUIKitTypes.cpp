/*
 * Makes the UI kit's component classes known to the engine's component type registry.
 */
#include "framework/ui/RegisterUIKitTypes.h"

#include "framework/ui/ColorSwapToggle.h"
#include "framework/ui/DisableOnAwake.h"
#include "framework/ui/PlatormSpecificActive.h"
#include "framework/ui/SafeAreaFitter.h"
#include "framework/ui/SafeAreaFrame.h"
#include "framework/ui/VerticalSafeAreaFitter.h"

#include "engine/core/ComponentTypes.h"

namespace MVC {

// Registration goes by type, one call per class, so a component class added to the kit needs its
// own line here.
void RegisterUIKitTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<ColorSwapToggle>();
    ComponentTypes::Register<SafeAreaFitter>();
    ComponentTypes::Register<SafeAreaFrame>();
    ComponentTypes::Register<VerticalSafeAreaFitter>();
    ComponentTypes::Register<PlatormSpecificActive>();
    ComponentTypes::Register<DisableOnAwake>();
}

}  // namespace MVC
