/*
 * Chooses the splash as the initial page before the base Awake runs, so the base finds it already
 * set.
 */
#include "examples/DemoApplication.h"

#include "examples/ExampleSplashPageController.h"

namespace Examples::Pages {

void DemoApplication::Awake() {
    InitialPage = MVC::App::Navigation::PageType::Of<ExampleSplashPageController>();
    DefaultApplication::Awake();
}

}  // namespace Examples::Pages
