#pragma once

#include "stores/LocationController.h"
#include "stores/SizeOptionController.h"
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
// that sell the line's series, each opening a prompt that leads to the store's directions. The
// line and the size live in the page and survive a turn of the screen; the store list lives in
// the view and starts empty with each new one.
class WhereToBuyPageController : public OrientablePage<WhereToBuyPageView> {
public:
    static constexpr const char* CollectionKey = "TVDATA";  // the line's modelName
    static constexpr const char* DeviceSizeKey = "SIZE";    // inches (std::int32_t)
    static constexpr std::int32_t DefaultSize = 75;
    // Stores listed by a search, nearest first.
    static constexpr std::size_t ListedStores = 8;
    // How long a search waits for the phone's position.
    static constexpr double PositionWaitSeconds = 1;

    // Either key may be missing and `args` may be null. A TVDATA naming no line takes the
    // catalogue's first line, a SIZE that is not above 75 or that the line lacks its 75-inch
    // size, each with an information line in the log.
    explicit WhereToBuyPageController(std::shared_ptr<MVC::App::Navigation::Bundle> args);
    // Stops the phone's location service that a search started.
    ~WhereToBuyPageController() override;

    void LoadDeviceData();
    void PopulateSizeOptions();
    void OnSizeChange(bool isOn, const std::shared_ptr<Device>& size);
    // The search button: asks for the location permission, then searches.
    void CheckPermissionsThenPopulateSearchResults();
    // Starts a search on the view, stopping one still waiting: two would list the stores twice.
    void PopulateSearchResultsStart();
    Engine::Routine PopulateSearchResults();
    void LoadNavigationModal(const std::string& link);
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

    // Takes the open prompt's actions off its buttons.
    void DropPromptActions();

    static std::shared_ptr<DeviceCollection> ChooseLine(const std::vector<std::shared_ptr<DeviceCollection>>& lines,
                                                        const MVC::App::Navigation::Bundle* args);
    static std::shared_ptr<Device> ChooseDevice(const DeviceCollection* line, const MVC::App::Navigation::Bundle* args);

    // Found in the scene on first use; null while the scene has none.
    DeviceManager* GetDeviceManager();
    PermissionsComponent* GetPermissionsComponent();
    // From the application's registry, which logs a missing one.
    static ILocationService* GetLocationService();
    void ClearLocations();

    std::shared_ptr<DeviceCollection> deviceCollection;
    std::shared_ptr<Device> device;
    std::vector<std::unique_ptr<SizeOptionController>> sizeOptions;
    std::vector<std::unique_ptr<LocationController>> locationOptions;
    Engine::Ref<DeviceManager> deviceManager;
    Engine::Ref<PermissionsComponent> permissionsComponent;
    Engine::RoutineHandle searchRoutine;
    std::optional<PromptActions> promptActions;  // the open prompt's
};
