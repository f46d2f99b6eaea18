#include "examples/ExampleSplashPageController.h"

#include "examples/NestedPageController.h"

#include "framework/navigation/Bundle.h"
#include "framework/navigation/INavigatorExtensions.h"
#include "framework/navigation/PageType.h"

#include <memory>

namespace Examples::Pages {

using MVC::App::Navigation::Bundle;
using MVC::App::Navigation::INavigatorExtensions;
using MVC::App::Navigation::NavigationBehavior;
using MVC::App::Navigation::PageType;

ExampleSplashPageController::ExampleSplashPageController() { ViewResourcePath = "Example/SplashPage"; }

// The view keeps taking input during the splash: the base start, which would switch it off, is
// left out on purpose.
void ExampleSplashPageController::OnStart() {
    // The page may be gone (the back key ended the app) before the splash is over.
    std::weak_ptr<ExampleSplashPageController> self =
        std::static_pointer_cast<ExampleSplashPageController>(shared_from_this());
    View->ShowSplashAnimation([self] {
        if (auto page = self.lock()) page->ShowNextPage();
    });
}

void ExampleSplashPageController::ShowNextPage() {
    auto args = std::make_shared<Bundle>();
    args->Add(NestedPageController::PageValueKey, 0);
    args->Add(NestedPageController::NestValueKey, 0);
    INavigatorExtensions::NavigateFade(*Navigator(), PageType::Of<NestedPageController>(), std::move(args),
                                       NavigationBehavior::ClearThenAdd);
}

}  // namespace Examples::Pages
