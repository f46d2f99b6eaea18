#pragma once

#include "ar/ARView.h"

#include "framework/navigation/Bundle.h"
#include "framework/page/OrientablePage.h"

#include "engine/core/Ref.h"

#include <memory>

class DeviceCollection;
class DeviceManager;

// The screen on which the chosen television is seen in the room. The listing opens it with the
// line's name and the size; arguments that are missing fall back to the catalogue's first line
// and the default size, with an error line saying so.
class ARPage : public OrientablePage<ARView> {
public:
    static constexpr const char* CollectionKey = "CollectionName";
    static constexpr const char* DeviceSizeKey = "DeviceSize";
    static constexpr int DefaultSize = 75;

    explicit ARPage(std::shared_ptr<MVC::App::Navigation::Bundle> args);

    // The line shown, or null for a name the catalogue does not hold.
    const std::shared_ptr<DeviceCollection>& Collection() const { return deviceCollection; }
    int CurrentSize() const { return currentSize; }

    // Opens the listing on top of this page.
    void HandleMenuClick();

protected:
    void OnViewCreated() override;

private:
    // The scene's catalogue, found on first use; null while the scene has none.
    DeviceManager* GetDeviceManager();

    std::shared_ptr<DeviceCollection> deviceCollection;
    Engine::Ref<DeviceManager> deviceManager;
    int currentSize = DefaultSize;
};
