/*
 * Builds one size option from the bundle's values and relays its toggle's changes to
 * OnToggleChanged until it is destroyed.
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
    // The group is set before the listener is added, so a change caused by joining it is not
    // passed on.
    View->SizeOptionToggle->SetGroup(BundleValueIfKind<Engine::Ref<Engine::UI::ToggleGroup>>(args, GroupKey).Get());
    const auto device = BundleValueIfKind<std::shared_ptr<Device>>(args, SizeKey);
    // A size of 55 reads 55".
    View->SizeLabelText->SetText(device ? fmt::format("{}\"", device->Size()) : "\"");
    View->SizeOptionToggle->OnValueChanged.Add(this, &SizeOptionController::HandleToggleChanged);
}

SizeOptionController::~SizeOptionController() {
    // The view may outlive the option until the end of its frame.
    if (View && View->SizeOptionToggle) {
        // The event holds this object's address, so the listener must go before the object does.
        View->SizeOptionToggle->OnValueChanged.Remove(this, &SizeOptionController::HandleToggleChanged);
    }
}

void SizeOptionController::ManualSelect() {
    // Turning on a toggle that is already on is no change and would raise nothing, hence off
    // first.
    View->SizeOptionToggle->SetIsOn(false);
    View->SizeOptionToggle->SetIsOn(true);
}

void SizeOptionController::HandleToggleChanged(bool isOn) { OnToggleChanged.Invoke(isOn); }
