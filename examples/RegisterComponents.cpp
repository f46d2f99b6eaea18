/*
 * Fills two registries in one pass: the application and the views go into the engine's component
 * types under explicit strings, the page controllers into the page type registry without one.
 * Nothing is created here.
 */
#include "examples/RegisterComponents.h"

#include "examples/CountedPageController.h"
#include "examples/CountedPageView.h"
#include "examples/DemoApplication.h"
#include "examples/ExampleSplashPageController.h"
#include "examples/ExampleSplashPageView.h"
#include "examples/NestedNavigationPageController.h"
#include "examples/NestedNavigationPageView.h"
#include "examples/NestedPageController.h"
#include "examples/NestedPageView.h"

#include "framework/navigation/PageTypeRegistry.h"

#include "engine/core/ComponentTypes.h"

namespace Examples {

void RegisterComponents() {
    using namespace Pages;
    // The string is independent of the class name: renaming the class in C++ leaves the registered
    // name as it was until the literal changes too.
    Engine::ComponentTypes::Register<DemoApplication>("DemoApplication");
    Engine::ComponentTypes::Register<CountedPageView>("CountedPageView");
    Engine::ComponentTypes::Register<ExampleSplashPageView>("ExampleSplashPageView");
    Engine::ComponentTypes::Register<NestedNavigationPageView>("NestedNavigationPageView");
    Engine::ComponentTypes::Register<NestedPageView>("NestedPageView");

    using MVC::App::Navigation::PageTypeRegistry;
    // Controllers are page types, not components, so each page needs one line here and one for its
    // view above.
    PageTypeRegistry::Register<CountedPageController>();
    PageTypeRegistry::Register<ExampleSplashPageController>();
    PageTypeRegistry::Register<NestedNavigationPageController>();
    PageTypeRegistry::Register<NestedPageController>();
}

}  // namespace Examples
