/*
 * Takes a layer number from its Bundle and, on start, opens page 0 of that layer in a navigator of
 * its own. The layer number passes through unchanged; NestedPageController::NextLayer is where it
 * was raised. The sub-navigator must be built, given its container and installed before the first
 * page is opened through it.
 */
#include "examples/NestedNavigationPageController.h"

#include "examples/NestedPageController.h"

#include "framework/navigation/PageType.h"
#include "framework/navigation/StackSubNavigator.h"
#include "framework/page/IPage.h"

#include "engine/core/Log.h"

namespace Examples::Pages {

using MVC::App::Navigation::Bundle;
using MVC::App::Navigation::PageType;
using MVC::App::Navigation::StackSubNavigator;

NestedNavigationPageController::NestedNavigationPageController(std::shared_ptr<Bundle> args) {
    ViewResourcePath = "Example/Nested Navigation Page";
    // Only the layer number is expected here. Without it an error is logged and the layer is 0.
    if (args && args->ContainsKey(NestedPageController::NestValueKey)) {
        nestValue = args->Get<std::int32_t>(NestedPageController::NestValueKey);
    } else {
        Engine::Log::Error(
            "NestedNavigationPageController initialized without argument Bundle. Setting default values.");
        nestValue = 0;
    }
}

void NestedNavigationPageController::OnStart() {
    NavigationPage::OnStart();
    auto subNavigator = std::make_unique<StackSubNavigator<MVC::App::Page::IPage>>(Navigator());
    subNavigator->SetContainer(View->GetRectTransform());
    // The move leaves the local pointer null, so from here on the navigator is reached through
    // SubNavigator().
    SetSubNavigator(std::move(subNavigator));

    auto args = std::make_shared<Bundle>();
    args->Add(NestedPageController::PageValueKey, 0);
    // With nestValue 2 the first page shows "2.0".
    args->Add(NestedPageController::NestValueKey, nestValue);
    SubNavigator()->Navigate(PageType::Of<NestedPageController>(), std::move(args));
}

}  // namespace Examples::Pages
