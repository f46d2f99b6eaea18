/*
 * Enters three framework classes in the engine's component types, passing only the class and
 * leaving the name to the registry.
 */
#include "framework/app/RegisterFrameworkTypes.h"

#include "framework/app/Window.h"
#include "framework/page/InputOrientationService.h"
#include "framework/page/PageView.h"

#include "engine/core/ComponentTypes.h"

namespace MVC {

void RegisterFrameworkTypes() {
    Engine::ComponentTypes::Register<App::Window>();
    Engine::ComponentTypes::Register<Examples::Services::InputOrientationService>();
    Engine::ComponentTypes::Register<App::Page::PageView>();
}

}  // namespace MVC
