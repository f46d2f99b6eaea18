/*
 * Builds one size option from a bundle: the view goes under the given parent, its toggle is
 * grouped and labelled, and the toggle's changes are forwarded to the option's own event.
 */
#include "stores/SizeOptionController.h"

#include "stores/BundleValue.h"

#include "catalogue/Device.h"

#include "engine/ui/ToggleGroup.h"

#include <fmt/format.h>

#include <memory>

using MVC::App::Navigation::Bundle;

SizeOptionController::SizeOptionController(const Bundle& args) {
    ViewResourcePath = "SizeOption";
    parent = BundleValueIfKind<Engine::Ref<Engine::RectTransform>>(args, ParentKey);
    CreateView(parent.Get());
    // Grouped before the subscription below, so a change caused by joining the group is not
    // forwarded.
    View->SizeOptionToggle->SetGroup(BundleValueIfKind<Engine::Ref<Engine::UI::ToggleGroup>>(args, GroupKey).Get());
    const auto device = BundleValueIfKind<std::shared_ptr<Device>>(args, SizeKey);
    View->SizeLabelText->SetText(device ? fmt::format("{}\"", device->Size()) : "\"");
    // The view may outlive the option until the end of its frame; the subscription goes first.
    toggleSubscription =
        View->SizeOptionToggle->OnValueChanged.Subscribe(this, &SizeOptionController::HandleToggleChanged);
}

void SizeOptionController::ManualSelect() {
    // A toggle that is on already would not change if set on again; going off first makes
    // listeners hear false, then true.
    View->SizeOptionToggle->SetIsOn(false);
    View->SizeOptionToggle->SetIsOn(true);
}

void SizeOptionController::HandleToggleChanged(bool isOn) { OnToggleChanged.Invoke(isOn); }
