/*
 * Registers the application and four views as component types, then the four matching controllers
 * as page types. Both registries receive only the class as a template argument, so no name is
 * spelled out here. Nothing is created by the call.
 */
#include "examples/RegisterExampleTypes.h"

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

void RegisterExampleTypes() {
    using namespace Pages;
    using Engine::ComponentTypes;
    using MVC::App::Navigation::PageTypeRegistry;
    ComponentTypes::Register<DemoApplication>();
    ComponentTypes::Register<CountedPageView>();
    ComponentTypes::Register<ExampleSplashPageView>();
    ComponentTypes::Register<NestedNavigationPageView>();
    ComponentTypes::Register<NestedPageView>();
    // Each controller here pairs with a view registered above; a page added to one group needs its
    // counterpart in the other.
    PageTypeRegistry::Register<CountedPageController>();
    PageTypeRegistry::Register<ExampleSplashPageController>();
    PageTypeRegistry::Register<NestedNavigationPageController>();
    PageTypeRegistry::Register<NestedPageController>();
}

}  // namespace Examples
