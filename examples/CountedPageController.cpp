/*
 * Reads a number from the argument Bundle, shows it, and passes it on raised by one when Next
 * opens another page of the same class. The constructor only stores the number and the view path;
 * View is first used in OnStart, once the base start has run.
 */
#include "examples/CountedPageController.h"

#include "framework/navigation/PageType.h"

#include "engine/core/Log.h"

#include <string>

namespace Examples::Pages {

using MVC::App::Navigation::Bundle;
using MVC::App::Navigation::PageType;

CountedPageController::CountedPageController(std::shared_ptr<Bundle> args) {
    ViewResourcePath = "Example/CountedPage";
    // A null Bundle and one without the key are treated alike: an error is logged and the count is
    // 0.
    if (args && args->ContainsKey(ValueKey)) {
        value = args->Get<std::int32_t>(ValueKey);
    } else {
        Engine::Log::Error("CountedPageController initialized without argument Bundle. Setting default values.");
        value = 0;
    }
}

void CountedPageController::OnStart() {
    Page::OnStart();
    View->CountText->SetText(std::to_string(value));
    View->BackButton->OnClick.Add(this, &CountedPageController::Back);
    View->NextButton->OnClick.Add(this, &CountedPageController::Next);
}

void CountedPageController::Back() { Navigator()->Back(); }

void CountedPageController::Next() {
    auto args = std::make_shared<Bundle>();
    // A page showing 4 opens one showing 5, while its own value stays 4.
    args->Add(ValueKey, value + 1);
    // A counted page is on top, so the same-type check must be overridden.
    Navigator()->Navigate(PageType::Of<CountedPageController>(), std::move(args), nullptr, nullptr, true);
}

}  // namespace Examples::Pages
