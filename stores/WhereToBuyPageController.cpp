/*
 * Runs the where-to-buy page: picks a line and size from the arguments, fills the view and drives
 * the store search. A tap on the search button passes through the permission request to
 * PopulateSearchResultsStart, whose routine polls TryToList until it gives an outcome. The
 * search's state lives in the controller while its routines run on a view, so OnViewCreated ends
 * by showing that state and restarting the routine a waiting search needs. The map prompt keeps
 * its current pair of button actions in promptActions.
 */
#include "stores/WhereToBuyPageController.h"

#include "stores/ILocationService.h"
#include "stores/PermissionsComponent.h"

#include "catalogue/DeviceCollection.h"
#include "catalogue/DeviceConstants.h"
#include "catalogue/DeviceManager.h"
#include "catalogue/LinePage.h"
#include "catalogue/ListingPage.h"

#include "analytics/Analytics.h"

#include "framework/app/DefaultApplication.h"
#include "framework/navigation/INavigatorExtensions.h"
#include "framework/transition/DefaultTransitions.h"
#include "framework/ui/CanvasGroupHelper.h"

#include "engine/core/Destroy.h"
#include "engine/core/FindFirstActive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/LocationDevice.h"
#include "engine/device/PermissionsDevice.h"
#include "engine/device/Platform.h"

#include <fmt/format.h>

#include <algorithm>

using MVC::App::Navigation::Bundle;

WhereToBuyPageController::WhereToBuyPageController(std::shared_ptr<Bundle> args) {
    Analytics::Screen("ProductDetails");
    ViewResources = {{Engine::ScreenOrientation::Portrait, "WhereToBuyPagePortrait"},
                     {Engine::ScreenOrientation::LandscapeLeft, "WhereToBuyPageLandscape"}};
    // The order matters: the size is looked up in the chosen line, and the notice compares the
    // size asked for with the one chosen.
    deviceCollection = ChooseLine(GetDeviceManager(), args.get());
    device = ChooseDevice(deviceCollection.get(), args.get());
    sizeNotice = SizeNotice(deviceCollection.get(), device.get(), args.get());
}

WhereToBuyPageController::~WhereToBuyPageController() {
    // The view can outlive the page to the end of the frame; its search must not resume into it.
    StopSearchRoutine();
    if (auto* location = Engine::Platform::Find<Engine::LocationDevice>()) location->Stop();
}

std::shared_ptr<DeviceCollection> WhereToBuyPageController::ChooseLine(const DeviceManager* catalogue,
                                                                       const Bundle* args) {
    if (catalogue && args && args->ContainsKey(LinePage::LineKey)) {
        if (auto named = catalogue->FindLine(args->Get<std::string>(LinePage::LineKey))) return named;
    }
    Engine::Log::Info("WhereToBuy initialized without argument Bundle. Getting Default");
    if (!catalogue || catalogue->DeviceCollections().empty()) return nullptr;
    return catalogue->DeviceCollections().front();
}

std::shared_ptr<Device> WhereToBuyPageController::ChooseDevice(const DeviceCollection* line, const Bundle* args) {
    if (!line) return nullptr;
    if (args && args->ContainsKey(LinePage::SizeKey)) {
        const std::int32_t size = args->Get<std::int32_t>(LinePage::SizeKey);
        if (size > DefaultSize) {
            if (auto sized = line->DeviceOfSize(size)) return sized;
        }
    }
    Engine::Log::Info("WhereToBuy initialized without size key or valid size. Getting Default");
    // Gives null when the line has no 75-inch size either; LoadDeviceData, PopulateSizeOptions and
    // SizeNotice allow for that.
    return line->DeviceOfSize(DefaultSize);
}

std::string WhereToBuyPageController::SizeNotice(const DeviceCollection* line, const Device* shown,
                                                 const Bundle* args) {
    if (!line || !shown || !args || !args->ContainsKey(LinePage::SizeKey)) return "";
    const std::int32_t asked = args->Get<std::int32_t>(LinePage::SizeKey);
    // A size the line does not have gets no notice, only ChooseDevice's log line. If the line has
    // a 55-inch size below SizeToSellMin and 75 is shown, the notice names 55 as sold online only
    // and 75 as the size in stores.
    if (asked >= DeviceConstants::SizeToSellMin || !line->DeviceOfSize(asked)) return "";
    return fmt::format("{0}\" is sold online only. Nearest size in stores: {1}\".", asked, shown->Size());
}

DeviceManager* WhereToBuyPageController::GetDeviceManager() { return Engine::FindFirstActive(deviceManager); }

PermissionsComponent* WhereToBuyPageController::GetPermissionsComponent() {
    return Engine::FindFirstActive(permissionsComponent);
}

ILocationService* WhereToBuyPageController::GetLocationService() {
    return MVC::App::DefaultApplication::FindService<ILocationService>();
}

void WhereToBuyPageController::OnViewCreated() {
    OrientablePage::OnViewCreated();
    // The prompt of an earlier view went with it.
    promptActions.reset();
    LoadDeviceData();
    View->CloseButton->OnClick.Add(this, &WhereToBuyPageController::Close);
    // The view may lack this button; the other controls used here must be present.
    if (View->HamburgerButton) View->HamburgerButton->OnClick.Add(this, &WhereToBuyPageController::NavigateToListing);
    View->TVImage->SetSprite(deviceCollection ? deviceCollection->Sprite() : nullptr);
    View->SearchButton->OnClick.Add(this, &WhereToBuyPageController::CheckPermissionsThenPopulateSearchResults);
    PopulateSizeOptions();
    ShowSizeNotice();
    ShowSearch();
}

void WhereToBuyPageController::ShowSizeNotice() {
    View->SizeNoticeText->SetText(sizeNotice);
    View->SizeNoticeText->GetGameObject().SetActive(!sizeNotice.empty());
}

void WhereToBuyPageController::ShowSearch() {
    // The routine of the view this one replaces runs until that view goes at the end of the frame.
    StopSearchRoutine();
    ShowStatus();
    ListStores();
    // These two states wait for something and need a routine on the new view; for the others,
    // showing the status and the stores is enough. A waiting search resumes with
    // PopulateSearchResults, since PopulateSearchResultsStart would set searchStartedAt anew and
    // so restart the timeout.
    if (searchStatus == StoreSearchStatus::AskingPermission) StartSearchRoutine(AwaitPermissionAnswer());
    if (searchStatus == StoreSearchStatus::FindingLocation) StartSearchRoutine(PopulateSearchResults());
}

void WhereToBuyPageController::SetStatus(StoreSearchStatus status) {
    // Kept even when no view is loaded; ShowSearch puts it on the next one.
    searchStatus = status;
    if (IsViewLoaded()) ShowStatus();
}

void WhereToBuyPageController::ShowStatus() {
    Engine::UI::Text& line = *View->SearchStatusText;
    const std::string_view message = StatusMessage(searchStatus);
    line.SetText(std::string(message));
    line.SetColor(IsWarning(searchStatus) ? View->WarningColor : View->StatusColor);
    line.GetGameObject().SetActive(!message.empty());
}

void WhereToBuyPageController::StartSearchRoutine(Engine::Routine routine) {
    StopSearchRoutine();
    // Remembered beside the handle, because the routine has to be stopped on the view that started
    // it, and after a turn of the screen `View` is another one.
    searchRoutineView = View;
    searchRoutine = View->StartRoutine(std::move(routine));
}

void WhereToBuyPageController::StopSearchRoutine() {
    if (searchRoutine && searchRoutineView) searchRoutineView->StopRoutine(searchRoutine);
    searchRoutine = {};
}

void WhereToBuyPageController::LoadDeviceData() {
    if (!device) return;
    View->ProductIDText->SetText(device->ModelNumber());
    View->ProductNameText->SetText(device->ModelName());
    View->ProductDescriptionText->SetText(device->Description());
}

void WhereToBuyPageController::PopulateSizeOptions() {
    sizeOptions.clear();
    if (!deviceCollection) return;
    std::vector<std::shared_ptr<Device>> forSale;
    for (const auto& size : deviceCollection->Devices()) {
        if (size->Size() >= DeviceConstants::SizeToSellMin) forSale.push_back(size);
    }
    // Smallest size first; devices of equal size keep their order in the line. Only the local list
    // is sorted, not the line's own.
    std::stable_sort(forSale.begin(), forSale.end(),
                     [](const auto& a, const auto& b) { return a->Size() < b->Size(); });
    SizeOptionController* current = nullptr;
    for (const auto& size : forSale) {
        Bundle args;
        args.Add(SizeOptionController::GroupKey, View->SizeChooserToggleGroup);
        args.Add(SizeOptionController::SizeKey, size);
        args.Add(SizeOptionController::ParentKey, View->SizeChooserLayout->GetRectTransform());
        auto option = std::make_unique<SizeOptionController>(args);
        option->OnToggleChanged.Add([this, size](bool state) { OnSizeChange(state, size); });
        // `device` holds the shopper's latest choice, so a view built after a turn of the screen
        // selects that size again.
        if (device && size->Size() == device->Size()) current = option.get();
        sizeOptions.push_back(std::move(option));
    }
    // Selected only once the loop has built every option. Nothing is selected when there is no
    // device or its size is not for sale.
    if (current) current->ManualSelect();
}

void WhereToBuyPageController::OnSizeChange(bool isOn, const std::shared_ptr<Device>& size) {
    Analytics::Click("ChangeSize", "Size", fmt::format("{0}", size->Size()));
    // A toggle going off is logged too, but only one going on changes the device shown.
    if (!isOn) return;
    device = size;
    LoadDeviceData();
}

void WhereToBuyPageController::CheckPermissionsThenPopulateSearchResults() {
    Analytics::Click("CheckNearbyStores");
    PermissionsComponent* permissions = GetPermissionsComponent();
    if (!permissions) return;
    // The grant may come after the page has gone.
    auto page = std::weak_ptr(weak_from_this());
    const bool granted = permissions->GetPermission(PermissionsComponent::LocationPermission, [this, page] {
        if (page.lock()) PopulateSearchResultsStart();
    });
    // Without a grant at hand, the page shows that it is asking and watches the dialog.
    // AwaitPermissionAnswer only reports a refusal; the callback above is what starts the search
    // after a grant.
    if (!granted && IsViewLoaded()) {
        SetStatus(StoreSearchStatus::AskingPermission);
        StartSearchRoutine(AwaitPermissionAnswer());
    }
}

Engine::Routine WhereToBuyPageController::AwaitPermissionAnswer() {
    const auto* permissions = Engine::Platform::Find<Engine::PermissionsDevice>();
    if (!permissions) co_return;
    while (permissions->IsRequestOpen(PermissionsComponent::LocationPermission)) co_yield Engine::Wait::NextFrame{};
    // A grant starts the search through the permission's continuation.
    if (!permissions->HasUserAuthorizedPermission(PermissionsComponent::LocationPermission)) {
        SetStatus(StoreSearchStatus::PermissionRefused);
    }
}

void WhereToBuyPageController::PopulateSearchResultsStart() {
    // The permission callback can come while the page has no view to search on; no search starts
    // then.
    if (!IsViewLoaded()) return;
    ClearLocations();
    // Emptied along with the rows: TryToList appends to this list, and a view created during the
    // search would otherwise show the previous search's stores.
    listedStores.clear();
    // A missing service does not stop the search here; TryToList reports it as NoPosition.
    if (ILocationService* service = GetLocationService()) service->GetPosition();
    // Set before the routine starts, because PopulateSearchResults and WhyNoPosition measure their
    // waits from it.
    searchStartedAt = Engine::Time::SinceStart();
    SetStatus(StoreSearchStatus::FindingLocation);
    StartSearchRoutine(PopulateSearchResults());
}

void WhereToBuyPageController::ClearLocations() {
    for (const auto& row : View->LocationsLayout->GetGameObject().Children()) Engine::Destroy(*row);
    locationOptions.clear();
}

Engine::Routine WhereToBuyPageController::PopulateSearchResults() {
    // Counts from the search's start, not the routine's. A search started at 20.0 first looks at
    // 21.0; resumed on a new view at 20.4 it waits the remaining 0.6 seconds, and resumed at 23.0
    // it skips this wait.
    const double firstLook = searchStartedAt + PositionWaitSeconds - Engine::Time::SinceStart();
    if (firstLook > 0) co_yield Engine::Wait::Seconds{firstLook};
    for (;;) {
        // The service's own wait may end in this same frame, after this one: the position is read
        // once that frame's routines have run.
        co_yield Engine::Wait::EndOfFrame{};
        // No outcome means that a position may still come, so the loop looks again in the next
        // frame. WhyNoPosition stops answering that way once PositionTimeoutSeconds have passed,
        // which bounds the loop.
        if (const std::optional<StoreSearchStatus> outcome = TryToList()) {
            SetStatus(*outcome);
            co_return;
        }
        co_yield Engine::Wait::NextFrame{};
    }
}

std::optional<StoreSearchStatus> WhereToBuyPageController::TryToList() {
    if (!deviceCollection) return StoreSearchStatus::NoStores;
    ILocationService* service = GetLocationService();
    if (!service) return StoreSearchStatus::NoPosition;
    const glm::vec2 latLon = service->ReturnLocation();
    // (0, 0) is no position.
    if (latLon == glm::vec2(0, 0)) return WhyNoPosition();
    for (const auto& store : service->GetNearestLocationsWithSeries(deviceCollection->Series(), latLon, ListedStores)) {
        // The cast drops the fraction: 3.9 km is kept as 3, and anything under 1 km as 0.
        listedStores.push_back({store, static_cast<std::int32_t>(store->DistanceFromInKilometers(latLon.x, latLon.y))});
    }
    ListStores();
    return listedStores.empty() ? StoreSearchStatus::NoStores : StoreSearchStatus::Listed;
}

std::optional<StoreSearchStatus> WhereToBuyPageController::WhyNoPosition() const {
    using Engine::LocationServiceStatus;
    const auto* location = Engine::Platform::Find<Engine::LocationDevice>();
    const LocationServiceStatus status = location ? location->Status() : LocationServiceStatus::Stopped;
    // A phone without a location device counts as stopped too. This is reported at once, without
    // waiting for the timeout.
    if (status == LocationServiceStatus::Stopped) return StoreSearchStatus::LocationOff;
    // A running service's fix reaches the store location service at its next look.
    const bool mayCome = status == LocationServiceStatus::Initializing || status == LocationServiceStatus::Running;
    // For a search started at 20.0, a service still initializing at 29.9 gives nothing yet, and at
    // 30.0 NoPosition. Any status other than these two ends the search without that wait.
    if (mayCome && Engine::Time::SinceStart() < searchStartedAt + PositionTimeoutSeconds) return std::nullopt;
    return StoreSearchStatus::NoPosition;
}

void WhereToBuyPageController::ListStores() {
    // Runs both after a search and for each new view, so the row controllers of the earlier
    // listing are dropped before new ones are made from listedStores.
    locationOptions.clear();
    Engine::RectTransform* list = View->LocationsLayout->GetRectTransform();
    for (const auto& [store, distance] : listedStores) {
        Bundle args;
        args.Add(LocationController::DataKey, store);
        args.Add(LocationController::ParentKey, list);
        args.Add(LocationController::DistanceKey, distance);
        auto row = std::make_unique<LocationController>(args);
        // The capture copies the shared pointer, so the row's action still has its store after
        // listedStores is cleared.
        row->OnClick.Add([this, store = store](const std::string& link) { LoadNavigationModal(link, *store); });
        locationOptions.push_back(std::move(row));
        list->SetSizeDelta({0, 0});
    }
}

void WhereToBuyPageController::LoadNavigationModal(const std::string& link, const Location& store) {
    Analytics::Click("MapPromptOpen");
    // One prompt at a time: a store tapped while another's prompt is open or still fading in takes
    // the prompt over, so that Proceed opens that store's directions alone.
    DropPromptActions();
    View->NavigationModalStoreText->SetText(store.Name);
    View->NavigationModalAddressText->SetText(store.Address);
    // `link` is captured by copy, because the tap comes after this call has returned and the
    // reference may no longer be valid.
    const auto proceed = View->ProceedButton->OnClick.Add([link] { Engine::Application::OpenURL(link); });
    // The close action carries the token of its own prompt's proceed action, which lets
    // CloseNavigationModal tell whether that prompt is still the current one.
    const auto close = View->NavigationModalClose->OnClick.Add([this, proceed] { CloseNavigationModal(proceed); });
    promptActions = PromptActions{proceed, close};
    View->StartRoutine(CanvasGroupHelper::FadeIn(View->NavigationModal.Get()));
}

void WhereToBuyPageController::CloseNavigationModal(Engine::Event<>::Token listener) {
    Analytics::Click("MapPromptClose");
    View->ProceedButton->OnClick.Remove(listener);
    // A token that does not match belongs to an earlier prompt, and the actions of the current one
    // must then stay on the buttons.
    if (promptActions && promptActions->proceed == listener) DropPromptActions();
    View->StartRoutine(CanvasGroupHelper::FadeOut(View->NavigationModal.Get()));
}

void WhereToBuyPageController::DropPromptActions() {
    if (!promptActions) return;
    View->ProceedButton->OnClick.Remove(promptActions->proceed);
    View->NavigationModalClose->OnClick.Remove(promptActions->close);
    // Empty means that no actions are subscribed, so a second call returns early instead of
    // removing the same tokens again.
    promptActions.reset();
}

void WhereToBuyPageController::Close() {
    Analytics::Click("CloseProduct");
    Navigator()->Back(MVC::App::Page::Transition::DefaultTransitions::Fade());
}

void WhereToBuyPageController::NavigateToListing() {
    Analytics::Click("ProductMenu");
    MVC::App::Navigation::INavigatorExtensions::NavigateFade(*Navigator(),
                                                             MVC::App::Navigation::PageType::Of<ListingPage>());
}

bool WhereToBuyPageController::HandleBackButtonPressed() {
    // An interactable modal counts as an open prompt. Tapping its close button runs the subscribed
    // close action, so the back key logs, unsubscribes and fades out just as a tap does. Without a
    // view the page itself closes.
    if (View && View->NavigationModal->Interactable()) {
        View->NavigationModalClose->Tap();
    } else {
        Close();
    }
    return true;
}
