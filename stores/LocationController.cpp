#include "stores/LocationController.h"

#include "stores/BundleValue.h"

#include <fmt/format.h>

#include <cstdint>

using MVC::App::Navigation::Bundle;

LocationController::LocationController(const Bundle& args) {
    ViewResourcePath = "Location";
    parent = BundleValueIfKind<Engine::Ref<Engine::RectTransform>>(args, ParentKey);
    CreateView(parent.Get());
    store = args.Get<std::shared_ptr<const Location>>(DataKey);
    View->AddressText->SetText(store->Address);
    View->DistanceText->SetText(fmt::format("{} km", args.Get<std::int32_t>(DistanceKey)));
    View->StorenameText->SetText(store->Name);
    // The row may outlive its controller until the end of its frame; the subscription goes first.
    clickSubscription = View->LocationButton->OnClick.Subscribe(this, &LocationController::HandleClick);
}

// The link is made at the time of the tap.
void LocationController::HandleClick() { OnClick.Invoke(store->DirectionsLink()); }
