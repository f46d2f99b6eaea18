#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace Engine::UI {

// A choice among text options. The caption shows the chosen option's text; a tap opens a list
// of all options on top of the canvas, where a tap on a row picks it and a tap elsewhere closes
// the list.
class Dropdown : public Selectable {
public:
    Engine::Event<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return options_; }
    // No options, value 0, an empty caption; raises nothing.
    void ClearOptions();
    // Appends; the caption follows; raises nothing.
    void AddOptions(const std::vector<std::string>& options);

    int Value() const { return value_; }
    // Held within the options; raises OnValueChanged when the value changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    Text* CaptionText() const { return captionText_.Get(); }
    void SetCaptionText(Text* text);
    // The caption shows the chosen option (empty when there are none).
    void RefreshShownValue();

    bool IsExpanded() const;
    // Opens the option list on top of the canvas; closes it again.
    void Show();
    void Hide();
    // The open list's root object, or nullptr.
    GameObject* List() const { return list_.Get(); }

    // The open list's look: each row's background, the chosen row's, and the rows' text.
    Engine::Color RowColor() const { return rowColor_; }
    Engine::Color ChosenRowColor() const { return chosenRowColor_; }
    Engine::Color RowTextColor() const { return rowTextColor_; }
    void SetRowColor(Engine::Color color) { rowColor_ = color; }
    void SetChosenRowColor(Engine::Color color) { chosenRowColor_ = color; }
    void SetRowTextColor(Engine::Color color) { rowTextColor_ = color; }

    void DescribeFields(FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnTap() override;

private:
    void Set(int value, bool notify);
    void Pick(int index);

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Text> captionText_;
    Ref<GameObject> list_;
    Engine::Color rowColor_{1, 1, 1, 1};
    Engine::Color chosenRowColor_{0.85f, 0.85f, 0.85f, 1};
    Engine::Color rowTextColor_{0.1f, 0.1f, 0.1f, 1};
};

}  // namespace Engine::UI
