/*
 * Shows a layer and a page number and opens further pages that carry on from them. Next raises the
 * page number within the layer; NextLayer raises the layer and opens a
 * NestedNavigationPageController, which starts that layer at page 0. The numbers travel between
 * pages in Bundles, so each page holds its own copies, set in its constructor.
 */
#include "examples/NestedPageController.h"

#include "examples/NestedNavigationPageController.h"

#include "framework/navigation/PageType.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Examples::Pages {

using MVC::App::Navigation::Bundle;
using MVC::App::Navigation::PageType;

NestedPageController::NestedPageController(std::shared_ptr<Bundle> args) {
    ViewResourcePath = "Example/NestedPage";
    // Both keys are required: if one is missing the other is ignored too, and both numbers become
    // 0.
    if (args && args->ContainsKey(PageValueKey) && args->ContainsKey(NestValueKey)) {
        pageValue = args->Get<std::int32_t>(PageValueKey);
        nestValue = args->Get<std::int32_t>(NestValueKey);
    } else {
        Engine::Log::Error("NestedPageController initialized without argument Bundle. Setting default values.");
        pageValue = 0;
        nestValue = 0;
    }
}

void NestedPageController::OnStart() {
    Page::OnStart();
    // The layer comes first: nestValue 1 and pageValue 3 show as "1.3".
    View->CountText->SetText(fmt::format("{0}.{1}", nestValue, pageValue));
    View->BackButton->OnClick.Add(this, &NestedPageController::Back);
    View->NextButton->OnClick.Add(this, &NestedPageController::Next);
    View->NestButton->OnClick.Add(this, &NestedPageController::NextLayer);
}

void NestedPageController::Back() { Navigator()->Back(); }

void NestedPageController::Next() {
    auto args = std::make_shared<Bundle>();
    args->Add(PageValueKey, pageValue + 1);
    // The layer is passed on though it does not change, because the constructor would otherwise
    // fall back to 0 for both numbers.
    args->Add(NestValueKey, nestValue);
    // The final true overrides the same-type check, since a page of this type is opening another.
    Navigator()->Navigate(PageType::Of<NestedPageController>(), std::move(args), nullptr, nullptr, true);
}

void NestedPageController::NextLayer() {
    auto args = std::make_shared<Bundle>();
    // No page number is sent, as the hosting page supplies 0 itself: from "1.3" this leads to
    // "2.0".
    args->Add(NestValueKey, nestValue + 1);
    Navigator()->Navigate(PageType::Of<NestedNavigationPageController>(), std::move(args), nullptr, nullptr, true);
}

bool NestedPageController::HandleBackButtonPressed() {
    Engine::Log::Info(fmt::format("Page.Back: {0}.{1}", nestValue, pageValue));
    return Page::HandleBackButtonPressed();
}

}  // namespace Examples::Pages
