/*
 * Enters three framework classes in the engine's component types under explicit strings, which
 * stay the same even if a C++ class or its namespace is renamed.
 */
#include "framework/app/RegisterFrameworkComponents.h"

#include "framework/app/Window.h"
#include "framework/page/InputOrientationService.h"
#include "framework/page/PageView.h"

#include "engine/core/ComponentTypes.h"

namespace MVC {

void RegisterFrameworkComponents() {
    Engine::ComponentTypes::Register<App::Window>("Window");
    Engine::ComponentTypes::Register<Examples::Services::InputOrientationService>("InputOrientationService");
    Engine::ComponentTypes::Register<App::Page::PageView>("PageView");
}

}  // namespace MVC
