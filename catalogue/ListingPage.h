#pragma once

#include "catalogue/ListingView.h"

#include "framework/navigation/Bundle.h"
#include "framework/page/OrientablePage.h"

#include "engine/core/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class DeviceCollection;
class DeviceManager;

// The catalogue browser: the model lines by their index, each with a main button that opens it in
// the AR view at 75 inches and a button per size for sale, narrowed by the filter panel to lines
// that come in a size and have a resolution label. The filter lives in the page, so it survives
// the view being built again when the screen turns; a new page starts unfiltered. Finds by search
// in the loaded scene: the DeviceManager.
class ListingPage : public OrientablePage<ListingView> {
public:
    // Height reserved per row of the list, in canvas units; the entry template is as tall.
    static constexpr int RowHeight = 175;

    // The arguments are ignored (the listing is always opened without any).
    explicit ListingPage(std::shared_ptr<MVC::App::Navigation::Bundle> args = nullptr);

    // The option values the filter panel offers, as built at construction.
    const std::vector<int>& SizeOptions() const { return sizeOptions; }
    const std::vector<std::string>& ResolutionOptions() const { return resolutionOptions; }
    const std::optional<int>& FilterSize() const { return filterSize; }
    const std::optional<std::string>& FilterResolution() const { return filterResolution; }

    // Rebuilds the list from the catalogue and the filter in force, and says above it what it holds.
    void LoadDevicesList();
    void ClearList();
    void AddItem(const DeviceCollection& deviceCollection);
    void AddNoResultsMessage();
    // Opens the line at that size in the page the app names for it (LinePage::Viewer, the AR page).
    void ViewDevice(const std::string& collectionName, int deviceSize);
    void OpenFilter();
    // Fills the filter panel, shows the filter in force on it and listens to it.
    void LoadFilter();
    void HandleFilterSize(std::optional<int> size);
    void HandleFilterResolution(std::optional<std::string> resolution);

    // Closes the filter panel when it is open; otherwise leaves the key to the navigator.
    bool HandleBackButtonPressed() override;

protected:
    void OnViewCreated() override;

private:
    // The scene's catalogue, found on first use; null while the scene has none.
    DeviceManager* GetDeviceManager();
    // The lines, or none without a catalogue.
    std::vector<std::shared_ptr<DeviceCollection>> Lines();
    // "All televisions", or the televisions the filter in force lets through ("8K televisions at 85\"").
    std::string RangeHeadingText() const;
    // The listed row's template instantiated as the list's last row, or null with an error line.
    Engine::GameObject* AddRow(const std::shared_ptr<Engine::ObjectTemplate>& prefab, const char* field);

    Engine::Ref<DeviceManager> deviceManager;
    std::vector<int> sizeOptions;
    std::vector<std::string> resolutionOptions;
    std::optional<int> filterSize;
    std::optional<std::string> filterResolution;
};
