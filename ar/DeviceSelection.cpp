/*
 * Builds the size buttons of a model line and keeps the choice of size. LoadOptions looks the line
 * up, sorts its sizes and has AddButton make the buttons; a click then goes through Select, which
 * reports a changed size, flips the open state and lays the buttons out again. Rebuilding empties
 * the map of buttons but leaves the current size and the open state as they were.
 */
#include "ar/DeviceSelection.h"

#include "ar/DeviceSizeButton.h"

#include "catalogue/DeviceManager.h"

#include "engine/core/Destroy.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/FindFirstActive.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

void DeviceSelection::LoadOptions(const std::string& modelName) {
    // Comes before the lookup, so an unknown model leaves the selector empty instead of offering
    // the previous line's sizes.
    ClearButtons();
    const DeviceManager* manager = GetDeviceManager();
    const std::shared_ptr<DeviceCollection> line = manager ? manager->FindLine(modelName) : nullptr;
    if (!line) {
        Engine::Log::Error("Collection \"" + modelName + "\" does not exist");
        return;
    }
    std::vector<int> sizes;
    for (const auto& device : line->Devices()) sizes.push_back(device->Size());
    std::stable_sort(sizes.begin(), sizes.end());
    for (const int size : sizes) AddButton(modelName, size);
}

void DeviceSelection::SelectInitial(const std::string& modelName, int size) { Select(modelName, size); }

void DeviceSelection::Select(const std::string& modelName, int size) {
    if (size != currentSize) {
        // Listeners run before currentSize moves on, so CurrentSize() still gives them the old
        // size.
        OnDeviceSelected.Invoke(modelName, size);
        currentSize = size;
    }
    // Flips on every call, changed size or not. With the list open at 55, picking 65 reports 65
    // and closes it; clicking 65 again reports nothing and opens it.
    isSelecting = !isSelecting;
    ShowSelection(isSelecting);
}

void DeviceSelection::AddButton(const std::string& modelName, int size) {
    if (!buttonPrefab) {
        Engine::Log::Error("DeviceSelection '" + GetGameObject().Path() +
                           "' has no buttonPrefab to make size buttons of");
        return;
    }
    Engine::GameObject& instance = Engine::Instantiate(buttonPrefab->Root(), &GetGameObject());
    auto* button = instance.GetComponent<DeviceSizeButton>();
    if (!button) {
        Engine::Log::Error("Button prefab lacks DeviceSizeButton component");
        return;
    }
    if (!button->Button) {
        Engine::Log::Error("Button prefab lacks Button component");
        return;
    }
    if (!button->SizeText) {
        Engine::Log::Error("Button prefab lacks Text component");
        return;
    }
    buttons[size] = button;
    // Takes the model name by value, since the reference passed in need not outlive this call
    // while the click comes much later.
    button->Button->OnClick.Add([this, modelName, size] { Select(modelName, size); });
    button->SetIsToggle(false);
    button->SizeText->SetText(fmt::format("{0}\"", size));
}

void DeviceSelection::ShowSelection(bool shouldShow) {
    // Without a button for the current size (a size the line does not offer) the others are laid
    // out all the same.
    const auto found = buttons.find(currentSize);
    DeviceSizeButton* current = found != buttons.end() ? found->second.Get() : nullptr;
    if (isVertical) {
        ShowVertical(current, shouldShow);
        return;
    }
    for (const auto& [size, button] : buttons) {
        if (button) button->SetSelected(size == currentSize);
    }
}

void DeviceSelection::ShowVertical(DeviceSizeButton* current, bool shouldShow) {
    if (current) {
        current->GetGameObject().SetActive(true);
        current->GetGameObject().SetSiblingIndex(0);
    }
    // Each one goes first, so the open list runs from the largest down to the current size last.
    for (const auto& [size, button] : buttons) {
        if (!button || size == currentSize) continue;
        button->GetGameObject().SetActive(shouldShow);
        if (!shouldShow) continue;
        // With sizes 43, 55 and 65 and 55 current, the order grows from 55 to 43, 55 and then to
        // 65, 43, 55.
        button->GetGameObject().SetSiblingIndex(0);
        button->SetIsToggle(false);
        button->SetSelected(false);
    }
    if (current) {
        current->SetIsToggle(true);
        current->SetSelected(shouldShow);
    }
}

void DeviceSelection::ClearButtons() {
    // Goes by the children rather than the map, so an instance that AddButton made but did not
    // enter in the map goes too.
    for (const auto& child : GetGameObject().Children()) Engine::Destroy(*child);
    buttons.clear();
}

DeviceManager* DeviceSelection::GetDeviceManager() { return Engine::FindFirstActive(deviceManager); }

void DeviceSelection::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("buttonPrefab", buttonPrefab);
    visitor.Field("isVertical", isVertical);
}
