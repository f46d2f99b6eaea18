#pragma once

#include "engine/content/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <string>

class DeviceManager;
class DeviceSizeButton;

// The AR view's size selector: one button per size of a model line, made from an authored
// template as children of its object. Vertical, it is a drop-down: closed, only the current size
// shows, with an arrow; open, the other sizes show above it, largest first. Horizontal, every
// size shows (in a column at the landscape view's left edge) with the current one highlighted.
// Each orientation's view has its own. Finds by search in the loaded scene: the DeviceManager.
class DeviceSelection : public Engine::Component {
public:
    // Model name as given to LoadOptions, and the size picked.
    using DeviceSelected = Engine::Event<const std::string&, int>;

    // Raised when a size other than the current one is picked; the AR page subscribes before it
    // loads the options.
    DeviceSelected OnDeviceSelected;

    // Rebuilds the buttons for the sizes of the line, smallest first. The AR page calls it on
    // every new view.
    void LoadOptions(const std::string& modelName);
    // The page's first choice: a new selector starts at size 0, so this always reports `size`.
    void SelectInitial(const std::string& modelName, int size);
    // Makes `size` current (reporting it when it changes) and opens or closes the drop-down. The
    // page and every size button call it.
    void Select(const std::string& modelName, int size);
    void AddButton(const std::string& modelName, int size);
    // Lays the buttons out for a drop-down that is open (`shouldShow`) or closed.
    void ShowSelection(bool shouldShow);
    // Destroys every child object (at the end of the frame) and forgets the buttons.
    void ClearButtons();

    int CurrentSize() const { return currentSize; }
    bool IsSelecting() const { return isSelecting; }

    // "buttonPrefab", "isVertical".
    void DescribeFields(Engine::FieldVisitor& visitor) override;

private:
    // The scene's catalogue, found on first use; null while the scene has none.
    DeviceManager* GetDeviceManager();
    void ShowVertical(DeviceSizeButton* current, bool shouldShow);

    std::shared_ptr<Engine::ObjectTemplate> buttonPrefab;
    bool isVertical = true;
    Engine::Ref<DeviceManager> deviceManager;
    std::map<int, Engine::Ref<DeviceSizeButton>> buttons;
    int currentSize = 0;
    bool isSelecting = false;
};
