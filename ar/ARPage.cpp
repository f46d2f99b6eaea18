/*
 * Connects the AR view's controls to the placement switch, the TV holder and the size swap, and
 * keeps the state that must survive a change of view. The constructor picks the line and size and
 * subscribes to scene events; OnViewCreated then wires each new view and reapplies the stored
 * mode, size and help state. In plane placement two routines run on the view: one shows the manual
 * modal after a delay, the other starts listening for found planes again. Scene events can arrive
 * while no view is loaded, so their handlers check for one before touching controls.
 */
#include "ar/ARPage.h"

#include "ar/ARPlacement.h"
#include "ar/AnchorDirection.h"
#include "ar/DeviceSelection.h"
#include "ar/HelpOverlayView.h"
#include "ar/ManualButton.h"
#include "ar/ModalView.h"
#include "ar/SwapController.h"
#include "ar/TVHolderController.h"
#include "ar/TrackingHint.h"

#include "capture/SharePanel.h"
#include "catalogue/DeviceCollection.h"
#include "catalogue/DeviceManager.h"
#include "catalogue/LinePage.h"
#include "catalogue/ListingPage.h"
#include "stores/WhereToBuyPageController.h"

#include "analytics/Analytics.h"
#include "framework/navigation/INavigatorExtensions.h"

#include "engine/ar/ARSession.h"
#include "engine/content/Settings.h"
#include "engine/core/FindFirstActive.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <string>

using MVC::App::Navigation::Bundle;
using MVC::App::Navigation::INavigatorExtensions;

ARPage::ARPage(std::shared_ptr<Bundle> args) {
    ViewResources = {{Engine::ScreenOrientation::Portrait, "ARPagePortrait"},
                     {Engine::ScreenOrientation::LandscapeLeft, "ARPageLandscape"}};
    Analytics::Screen("AR");
    ReadArguments(args);
    // Also after a fallback: without these, manual placement would never show its button.
    if (ARPlacement* placement = GetARPlacement()) {
        sceneSubscriptions.push_back(
            placement->OnShowTapToPlaceMessage.Subscribe(this, &ARPage::ShowTapToPlaceMessage));
        sceneSubscriptions.push_back(
            placement->OnHideTapToPlaceMessage.Subscribe(this, &ARPage::HideTapToPlaceMessage));
    }
    if (TVHolderController* holder = GetHolderController()) {
        sceneSubscriptions.push_back(holder->OnAnchorUpdated.Subscribe(this, &ARPage::HandleAnchorUpdated));
    }
}

// The size starts at DefaultSize, so each early return leaves a usable one. The size key is read
// only once the named line is found: a bundle with an unknown line and size 55 shows the first
// line at 75, not at 55.
void ARPage::ReadArguments(const std::shared_ptr<Bundle>& args) {
    currentSize = DefaultSize;
    if (!args || !args->ContainsKey(LinePage::LineKey)) {
        Engine::Log::Error("ARPage initialized without argument Bundle. Getting Default");
        deviceCollection = FirstCollection();
        return;
    }
    const std::string name = args->Get<std::string>(LinePage::LineKey);
    const DeviceManager* catalogue = GetDeviceManager();
    deviceCollection = catalogue ? catalogue->FindLine(name) : nullptr;
    if (!deviceCollection) {
        Engine::Log::Error("ARPage initialized with collection \"" + name +
                           "\", which the catalogue does not hold. Getting Default");
        deviceCollection = FirstCollection();
        return;
    }
    if (!args->ContainsKey(LinePage::SizeKey)) {
        Engine::Log::Error("ARPage initialized without size key. Getting Default");
        return;
    }
    currentSize = args->Get<std::int32_t>(LinePage::SizeKey);
}

std::shared_ptr<DeviceCollection> ARPage::FirstCollection() {
    if (!GetDeviceManager() || GetDeviceManager()->DeviceCollections().empty()) return nullptr;
    return GetDeviceManager()->DeviceCollections().front();
}

ARPage::~ARPage() {
    // The view can outlive the page until the end of the frame: nothing of it may call back in.
    frameUpdate.Reset();
    if (View) {
        // The routines run on the view, so they can be stopped only while it is still there.
        StopRoutine(coroutine);
        StopRoutine(reAddRoutine);
    }
    // Nor may anything the placement raises while it resets.
    sceneSubscriptions.clear();
    foundPlane.Reset();
    // A destructor cannot pass a failure on; the base destruction runs after this all the same.
    try {
        // Uses the reference already held instead of GetARPlacement, so leaving the page starts no
        // search of the scene.
        if (ARPlacement* placement = arPlacement.Get()) placement->Reset();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("ARPage: resetting the placement on leaving failed: ") + error.what());
    }
}

// Runs for each new view, whose controls have no handlers yet. What the user had chosen comes from
// the page's fields: after a turn in manual placement, inManualPlacement is still true and
// SetManualMode sets the new view up for it.
void ARPage::OnViewCreated() {
    OrientablePage::OnViewCreated();
    View->MenuButton->OnClick.Add(this, &ARPage::HandleMenuClick);
    View->ResetButton->OnClick.Add(this, &ARPage::HandleResetClick);
    View->StandModeButton->OnClick.Add([this] { HandleModeClick(false); });
    View->WallModeButton->OnClick.Add([this] { HandleModeClick(true); });
    View->DetailsButton->OnClick.Add(this, &ARPage::HandleDetailsClick);
    View->DeviceSelection->OnDeviceSelected.Add(this, &ARPage::HandleDeviceSelected);
    View->ManualPlacement->button->OnClick.Add(this, &ARPage::ManualPlacementToggl);
    View->HelpButton->OnClick.Add(this, &ARPage::HandleHelpClick);
    View->HelpView->CloseButton->OnClick.Add(this, &ARPage::HandleCloseHelpClick);
    View->HelpView->DoneButton->OnClick.Add(this, &ARPage::HandleCloseHelpClick);
    View->PlaceTvButton->OnClick.Add(this, &ARPage::HandleTapToPlaceClick);
    View->ManualModal->NegativeButton->OnClick.Add(this, &ARPage::HideManualModal);
    frameUpdate = View->updateAction.Subscribe(this, &ARPage::UpdateFrame);

    if (View->ModelNameText && deviceCollection) View->ModelNameText->SetText(deviceCollection->ModelName());
    ShowAnchoring();
    if (deviceCollection) {
        View->DetailsButtonImage->SetSprite(deviceCollection->Sprite());
        View->DeviceSelection->LoadOptions(deviceCollection->ModelName());
        View->DeviceSelection->SelectInitial(deviceCollection->ModelName(), currentSize);
    }
    // Only the page's first view starts the placement over; a view created by a turn must leave a
    // placed TV where it stands.
    if (isFirstViewCreated) {
        if (ARPlacement* placement = GetARPlacement()) placement->Reset();
        isFirstViewCreated = false;
    }
    // Must come before SetManualMode, which in plane placement starts the timer that may show the
    // modal again.
    HideManualModal();
    SetManualMode(inManualPlacement);
    ShowHelpMessageOnLaunch();
}

void ARPage::OnPause() {
    OrientablePage::OnPause();
    if (SharePanel* offer = GetSharePanel()) offer->Dismiss();
}

void ARPage::HandleMenuClick() {
    Analytics::Click("OpenListing");
    INavigatorExtensions::NavigateFade(*Navigator(), MVC::App::Navigation::PageType::Of<ListingPage>());
}

void ARPage::HandleDetailsClick() {
    Analytics::Click("OpenProductDetails");
    INavigatorExtensions::NavigateFade(
        *Navigator(), MVC::App::Navigation::PageType::Of<WhereToBuyPageController>(),
        LinePage::Arguments(deviceCollection ? deviceCollection->ModelName() : std::string(), currentSize));
}

// The swap gets the chosen size, the line's largest size (0 without a line) and the anchoring.
// Picking 55 in wall mode from a line that goes up to 85 passes 55, 85 and Vertical. The size is
// stored even when the scene has no swap controller, because the details page and the next view
// read it.
void ARPage::HandleDeviceSelected(const std::string& deviceName, int size) {
    Analytics::Click("SelectSize", "modelName", deviceName, "size", fmt::format("{0}", size));
    const int upsell = deviceCollection ? deviceCollection->LargestSize() : 0;
    if (SwapController* swap = GetSwapController()) {
        swap->SetupWith(deviceName, size, upsell, inWallMode ? AnchorDirection::Vertical : AnchorDirection::Horizontal);
    }
    currentSize = size;
}

void ARPage::HandleModeClick(bool isWallMode) {
    Analytics::Click("ToggleMode");
    inWallMode = isWallMode;
    // The holder has the last word: ShowAnchoring reads the direction back from it, so the
    // indicator follows what the holder did with the click. The value set above counts only when
    // there is no holder.
    if (TVHolderController* holder = GetHolderController()) holder->TogglePlacement(isWallMode, inManualPlacement);
    ShowAnchoring();
}

void ARPage::HandleAnchorUpdated() {
    // The anchor can change while the page has no view; the next OnViewCreated calls ShowAnchoring
    // and catches up.
    if (IsViewLoaded()) ShowAnchoring();
}

void ARPage::ShowAnchoring() {
    // However the set came to be anchored (the mode buttons, or a plane placement before a switch to
    // manual placement); without a holder, the mode last chosen.
    if (TVHolderController* holder = GetHolderController()) {
        inWallMode = holder->GetCurrentAnchorDirection() == AnchorDirection::Vertical;
    }
    UpdateModeText(inWallMode);
}

void ARPage::UpdateModeText(bool isWallMode) {
    inWallMode = isWallMode;
    const auto& place = isWallMode ? View->ModeSelectionWall : View->ModeSelectionStand;
    // Returns only after inWallMode is stored, so a view without the indicator or its marker still
    // keeps the mode for later size changes.
    if (!View->ModeSelectionImage || !place) return;
    if (auto* indicator = View->ModeSelectionImage->GetRectTransform())
        indicator->SetAnchoredPosition(place->AnchoredPosition());
}

// The listener goes first, so that found-plane notices raised around the placement's reset do not
// count. The timer then begins a new wait for the modal.
void ARPage::HandleResetClick() {
    Analytics::Click("Reset");
    ResetPlaneFoundListener();
    if (ARPlacement* placement = GetARPlacement()) placement->Reset();
    StartManualModalTimer();
}

void ARPage::HandleHelpClick() {
    SetHelpVisible(true);
    helpMenuVisible = true;
}

void ARPage::HandleCloseHelpClick() {
    SetHelpVisible(false);
    helpMenuVisible = false;
}

void ARPage::HandleTapToPlaceClick() {
    if (ARPlacement* placement = GetARPlacement()) placement->PlaceTV();
}

void ARPage::ManualPlacementToggl() {
    // Called on every toggle; the stored key limits the automatic showing to the first one.
    ShowHelpMessageOnFirstManual();
    inManualPlacement = !inManualPlacement;
    SetManualMode(inManualPlacement);
}

// Repeats in every frame in which the mode wants the button. Once the TV can be placed there is no
// need to offer manual placement, so the modal's timer is cancelled; later repeats find the handle
// already cleared.
void ARPage::ShowTapToPlaceMessage() {
    if (!IsViewLoaded()) return;
    View->PlaceTvButton->GetGameObject().SetActive(true);
    StopManualModalTimer();
}

// Does not start the timer again: that happens only through the reset button and SetManualMode.
void ARPage::HideTapToPlaceMessage() {
    if (!IsViewLoaded()) return;
    View->PlaceTvButton->GetGameObject().SetActive(false);
}

// The notice repeats in each frame with a tracked plane, so it also hides a modal that the timer
// shows while the plane is still tracked.
void ARPage::FoundPlane() {
    if (!canFindPlane) return;
    scanShouldBeVisible = false;
    HideManualModal();
}

// Accepts the mode already in force, as OnViewCreated passes the stored one for each view. Manual
// placement needs neither the plane listener nor the modal's timer, so both are stopped; plane
// placement starts them again.
void ARPage::SetManualMode(bool isManual) {
    inManualPlacement = isManual;
    View->ManualPlacement->SetupForManual(isManual);
    ARPlacement* placement = GetARPlacement();
    if (isManual) {
        foundPlane.Reset();
        // A wait still running from plane placement must not listen again in manual placement.
        StopRoutine(reAddRoutine);
        if (placement) placement->SetupForManualPlacement();
        StopManualModalTimer();
    } else {
        SubscribeFoundPlane();
        if (placement) placement->SetupForPlanePlacement();
        StartManualModalTimer();
        canFindPlane = true;
    }
    // The two button groups exclude each other: stand and wall can be chosen only in manual
    // placement, the reset button shows only in plane placement.
    View->StandModeButtons->SetActive(isManual);
    View->ResetButton->GetGameObject().SetActive(!isManual);
}

// A start at second 10 lets found planes count from 10.5 and shows the modal at 13. Another start
// at 12 cancels both waits, moving them to 12.5 and 15.
void ARPage::StartManualModalTimer() {
    ResetPlaneFoundListener();
    // Only the latest timer may show the modal: an earlier one still waiting would show it later,
    // also in manual placement.
    StopRoutine(coroutine);
    coroutine = View->StartRoutine(ShowManualModal(ManualModalDelay));
    scanShouldBeVisible = true;
}

Engine::Routine ARPage::ShowManualModal(double time) {
    co_yield Engine::Wait::Seconds{time};
    SetManualModalVisible(true);
}

void ARPage::StopManualModalTimer() {
    StopRoutine(coroutine);
    scanShouldBeVisible = false;
    HideManualModal();
}

// The flag and the subscription both go down at once, and only the delayed routine raises them
// together again. The delay keeps a plane still reported just after a reset from ending the new
// scan.
void ARPage::ResetPlaneFoundListener() {
    canFindPlane = false;
    foundPlane.Reset();
    // The notices count again FoundPlaneDelay after the latest reset, not after an earlier one.
    StopRoutine(reAddRoutine);
    reAddRoutine = View->StartRoutine(ReAddPlaneFoundListener());
}

Engine::Routine ARPage::ReAddPlaneFoundListener() {
    co_yield Engine::Wait::Seconds{FoundPlaneDelay};
    Engine::Log::Info("AddedFoundPlane Message");
    SubscribeFoundPlane();
    canFindPlane = true;
}

void ARPage::SubscribeFoundPlane() {
    foundPlane.Reset();
    if (ARPlacement* placement = GetARPlacement()) {
        foundPlane = placement->OnFoundPlaneMessage.Subscribe(this, &ARPage::FoundPlane);
    }
}

// Clears the caller's handle even when the view is gone, so a second stop does nothing.
void ARPage::StopRoutine(Engine::RoutineHandle& routine) {
    if (routine && View) View->StopRoutine(routine);
    routine = {};
}

void ARPage::UpdateFrame() {
    if (!View) return;
    const Engine::TrackingStatus tracking = Engine::ARSession::Status();
    if (View->TrackingHint) View->TrackingHint->Show(tracking);
    // The hint takes the scan animation's place: what to do first is get tracking back.
    const bool tracked = tracking.state == Engine::TrackingState::Normal;
    // The flag itself is left alone: when tracking is lost during a scan the animation disappears,
    // and it returns in the first frame with normal tracking.
    if (View->ScanAnimation) View->ScanAnimation->SetActive(scanShouldBeVisible && tracked);
}

// With the key already at 1, the overlay takes the state in helpMenuVisible instead of being
// closed, so help that was open before a turn is open in the new view too. The key is written on
// showing, not on closing.
void ARPage::ShowHelpMessageOnce(const char* key) {
    if (Engine::Settings::GetInt(key, 0) == 1) {
        SetHelpVisible(helpMenuVisible);
        return;
    }
    SetHelpVisible(true);
    helpMenuVisible = true;
    Engine::Settings::SetInt(key, 1);
}

void ARPage::SetHelpVisible(bool visible) { View->HelpView->GetGameObject().SetActive(visible); }

// Checks for a view because a scene event can lead here without one. SetHelpVisible has no such
// check: its callers are the view's own clicks and OnViewCreated.
void ARPage::SetManualModalVisible(bool visible) {
    if (IsViewLoaded()) View->ManualModal->GetGameObject().SetActive(visible);
}

// Each getter may return null, so callers test the result at every use and do not keep the
// pointer.
DeviceManager* ARPage::GetDeviceManager() { return Engine::FindFirstActive(deviceManager); }
ARPlacement* ARPage::GetARPlacement() { return Engine::FindFirstActive(arPlacement); }
TVHolderController* ARPage::GetHolderController() { return Engine::FindFirstActive(holderController); }
SwapController* ARPage::GetSwapController() { return Engine::FindFirstActive(swapController); }
SharePanel* ARPage::GetSharePanel() { return Engine::FindFirstActive(sharePanel); }
