/*
 * Enters the shell's classes in two registries: entry objects and tutorial views as components,
 * tutorial pages as page types.
 */
#include "shell/RegisterShellTypes.h"

#include "shell/OnboardPage.h"
#include "shell/OnboardPage1.h"
#include "shell/OnboardView.h"
#include "shell/OnboardView1.h"
#include "shell/VantoraApp.h"
#include "shell/VantoraDevApp.h"

#include "framework/navigation/PageTypeRegistry.h"

#include "engine/core/ComponentTypes.h"

void RegisterShellTypes() {
    using Engine::ComponentTypes;
    using MVC::App::Navigation::PageTypeRegistry;
    ComponentTypes::Register<VantoraApp>();
    ComponentTypes::Register<VantoraDevApp>();
    // Both views add nothing to OnboardStepView, but registration goes by concrete type, so each
    // needs its own call.
    ComponentTypes::Register<OnboardView>();
    ComponentTypes::Register<OnboardView1>();
    PageTypeRegistry::Register<OnboardPage>();
    PageTypeRegistry::Register<OnboardPage1>();
}
