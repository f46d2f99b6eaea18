#pragma once

#include "stores/LocationController.h"
#include "stores/SizeOptionController.h"
#include "stores/StoreSearchStatus.h"
#include "stores/WhereToBuyPageView.h"

#include "framework/navigation/Bundle.h"
#include "framework/page/OrientablePage.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Device;
class DeviceCollection;
class DeviceManager;
class ILocationService;
class PermissionsComponent;

// The product and store finder for one model line: the line's picture, the chosen size's texts,
// a size chooser of the sizes for sale, and a search that lists the stores nearest to the phone
// that sell the line's series, each opening a prompt that leads to the store's directions. A line
// under the search button says where the search stands and what the shopper can do when it
// cannot go on. The line, the size, the search and the stores it found live in the page and
// survive a turn of the screen: the new view shows them, and a search still waiting goes on.
// Finds by search in the loaded scene: the DeviceManager and the PermissionsComponent.
class WhereToBuyPageController : public OrientablePage<WhereToBuyPageView> {
public:
    static constexpr std::int32_t DefaultSize = 75;
    // Stores listed by a search, nearest first.
    static constexpr std::size_t ListedStores = 8;
    // When a search first reads the phone's position, and how long it waits for one at most.
    static constexpr double PositionWaitSeconds = 1;
    static constexpr double PositionTimeoutSeconds = 10;

    // The arguments are a LinePage's; either key may be missing and `args` may be null. A line
    // name naming no line takes the catalogue's first line, a size that is not above 75 or that
    // the line lacks its 75-inch size, each with an information line in the log. A size of the
    // line too small for the stores is named on the page, beside the size shown instead.
    explicit WhereToBuyPageController(std::shared_ptr<MVC::App::Navigation::Bundle> args);
    // Stops the phone's location service that a search started.
    ~WhereToBuyPageController() override;

    void LoadDeviceData();
    void PopulateSizeOptions();
    void OnSizeChange(bool isOn, const std::shared_ptr<Device>& size);
    // The search button: asks for the location permission, then searches.
    void CheckPermissionsThenPopulateSearchResults();
    // Starts a search, stopping one still waiting: two would list the stores twice.
    void PopulateSearchResultsStart();
    // Waits for the phone's position from the search's start, reading it first after
    // PositionWaitSeconds and then every frame up to PositionTimeoutSeconds, and lists the
    // stores nearest to it, or says why there is none. Runs on the view, and again on each new
    // view while the search waits.
    Engine::Routine PopulateSearchResults();
    // The prompt for `store`, whose directions `link` is.
    void LoadNavigationModal(const std::string& link, const Location& store);
    // `listener` is the proceed action that the prompt being closed subscribed.
    void CloseNavigationModal(Engine::Event<>::Token listener);
    void Close();
    void NavigateToListing();
    // Closes the open prompt, else the page; always consumes the key.
    bool HandleBackButtonPressed() override;

protected:
    void OnViewCreated() override;

private:
    // What a prompt subscribed: its proceed action and the close action paired with it.
    struct PromptActions {
        Engine::Event<>::Token proceed;
        Engine::Event<>::Token close;
    };

    // A store the last search listed, with its distance in whole kilometres.
    struct ListedStore {
        std::shared_ptr<const Location> store;
        std::int32_t distance;
    };

    // Takes the open prompt's actions off its buttons.
    void DropPromptActions();

    // The line the arguments name, else the catalogue's first, with an info line; null without a catalogue.
    static std::shared_ptr<DeviceCollection> ChooseLine(const DeviceManager* catalogue,
                                                        const MVC::App::Navigation::Bundle* args);
    static std::shared_ptr<Device> ChooseDevice(const DeviceCollection* line, const MVC::App::Navigation::Bundle* args);
    // What the page says of an asked size of the line that the stores do not sell; empty for others.
    static std::string SizeNotice(const DeviceCollection* line, const Device* shown,
                                  const MVC::App::Navigation::Bundle* args);

    // Found in the scene on first use; null while the scene has none.
    DeviceManager* GetDeviceManager();
    PermissionsComponent* GetPermissionsComponent();
    // From the application's registry at each use, which logs a missing one.
    static ILocationService* GetLocationService();
    void ClearLocations();

    // The search as it stands, shown on the current view: the status line, the stores found and
    // the routine a waiting search needs.
    void ShowSearch();
    void SetStatus(StoreSearchStatus status);
    void ShowStatus();
    void ShowSizeNotice();
    void ListStores();
    // Lists the stores nearest to the phone's position, or says what keeps the search from it;
    // nothing while a position may still come.
    std::optional<StoreSearchStatus> TryToList();
    // Why there is no position: location switched off, the phone's service failed, or none came
    // in time; nothing while one may still come.
    std::optional<StoreSearchStatus> WhyNoPosition() const;
    // Waits while the system's dialog asks for the location permission, then says so when the
    // user refused it.
    Engine::Routine AwaitPermissionAnswer();
    // One routine at a time moves the search on, on the view it was started on.
    void StartSearchRoutine(Engine::Routine routine);
    void StopSearchRoutine();

    std::shared_ptr<DeviceCollection> deviceCollection;
    std::shared_ptr<Device> device;
    std::vector<std::unique_ptr<SizeOptionController>> sizeOptions;
    std::vector<std::unique_ptr<LocationController>> locationOptions;
    Engine::Ref<DeviceManager> deviceManager;
    Engine::Ref<PermissionsComponent> permissionsComponent;
    std::optional<PromptActions> promptActions;  // the open prompt's
    std::string sizeNotice;
    StoreSearchStatus searchStatus = StoreSearchStatus::Idle;
    double searchStartedAt = 0;  // game time
    std::vector<ListedStore> listedStores;
    Engine::RoutineHandle searchRoutine;
    Engine::Ref<WhereToBuyPageView> searchRoutineView;
};
