/*
 * Keeps a chosen index into a list of texts, mirrors it into a caption and builds the pop-up out
 * of plain UI objects whenever it opens. A tap toggles between Show and Hide. Show hangs a blocker
 * and one button per option under the outermost canvas, and a row's click comes back through Pick
 * to SetValue. The rows hold indexes into options_, so both methods that change the options close
 * the list first.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Destroy.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Engine::UI {
namespace {

constexpr float RowTextInset = 20;

// The outermost canvas object above `object`: the list goes on top of everything in it.
GameObject* OutermostCanvas(GameObject& object) {
    GameObject* found = nullptr;
    // The walk goes on past the first match, so the last one found is the outermost. Requiring a
    // rect transform lets Show dereference it unchecked.
    for (GameObject* o = &object; o; o = o->Parent()) {
        if (auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->Enabled() && o->GetRectTransform()) found = o;
    }
    return found;
}

// Anchors on opposite corners with a zero size delta make the rectangle equal to its parent's.
// Needs a UI object, as the rect transform is not checked.
RectTransform& Stretch(GameObject& object) {
    RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({0, 0});
    return rect;
}

}  // namespace

void Dropdown::ClearOptions() {
    Hide();
    options_.clear();
    // Written directly rather than through Set, so no event is raised.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    Hide();
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::SetValue(int value) { Set(value, true); }

void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool notify) {
    // With no options this is 0, so the value rests at 0. With three options, 7 is held to 2.
    int last = std::max(static_cast<int>(options_.size()) - 1, 0);
    value = std::clamp(value, 0, last);
    if (value == value_) return;
    value_ = value;
    // The caption is brought up to date before the event, so listeners see the new state.
    RefreshShownValue();
    if (notify) OnValueChanged.Invoke(value_);
}

void Dropdown::SetCaptionText(Text* text) {
    captionText_ = text;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (!captionText_) return;
    // Value 0 is out of range while there are no options, which gives the empty caption.
    bool inRange = value_ >= 0 && value_ < static_cast<int>(options_.size());
    captionText_->SetText(inRange ? options_[static_cast<std::size_t>(value_)] : std::string());
}

bool Dropdown::IsExpanded() const { return static_cast<bool>(list_); }

void Dropdown::Show() {
    if (IsExpanded()) return;
    GameObject* canvasObject = OutermostCanvas(GetGameObject());
    RectTransform* own = GetRectTransform();
    if (!canvasObject || !own || !GetGameObject().GetScene()) {
        Log::Warning("Dropdown '" + GetGameObject().Path() +
                     "' is not under a canvas in the scene; its list cannot open");
        return;
    }
    RectTransform& canvasRect = *canvasObject->GetRectTransform();

    // The list covers the canvas, so its local units are the canvas's and (0, 0) is its corner.
    GameObject& list = canvasObject->CreateChild("Dropdown List", GameObject::Kind::UI);
    list_ = &list;
    Stretch(list);

    // The list hangs under the canvas, not under the dropdown, so its handlers hold a Ref and test
    // it instead of relying on `this`.
    Ref<Dropdown> self(this);
    // Created before the rows: later siblings are hit first, so the blocker gets only the touches
    // that miss them.
    GameObject& blocker = list.CreateChild("Blocker", GameObject::Kind::UI);
    Stretch(blocker);
    blocker.AddComponent<Image>().SetColor(Engine::Color::Clear());
    blocker.AddComponent<Button>().OnClick.Add([self] {
        if (self) self->Hide();
    });

    Rect world = own->WorldRect();
    glm::vec2 min(canvasRect.InverseTransformPoint({world.XMin(), world.YMin(), 0}));
    glm::vec2 max(canvasRect.InverseTransformPoint({world.XMax(), world.YMax(), 0}));
    float rowHeight = max.y - min.y;
    float listHeight = rowHeight * static_cast<float>(options_.size());
    float canvasHeight = canvasRect.LocalRect().height;
    // Below the dropdown when it fits, else above it, else from the bottom of the canvas up.
    float top = min.y;
    // With the dropdown from 300 to 380 and five rows of 80, 300 - 400 is negative, so the top
    // becomes 780 in a canvas 1920 high and the rows end at 380.
    if (min.y - listHeight < 0)
        top = max.y + listHeight <= canvasHeight ? max.y + listHeight : std::min(listHeight, canvasHeight);

    int fontSize = captionText_ ? captionText_->FontSize() : Text::DefaultFontSize;
    for (std::size_t i = 0; i < options_.size(); ++i) {
        GameObject& row = list.CreateChild("Option " + std::to_string(i), GameObject::Kind::UI);
        RectTransform& rect = *row.GetRectTransform();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({max.x - min.x, rowHeight});
        // The pivot is the bottom-left corner, hence i + 1: with the top at 780 and rows of 80,
        // option 0 starts at 700.
        rect.SetAnchoredPosition({min.x, top - rowHeight * static_cast<float>(i + 1)});
        int index = static_cast<int>(i);
        row.AddComponent<Image>().SetColor(index == value_ ? chosenRowColor_ : rowColor_);
        row.AddComponent<Button>().OnClick.Add([self, index] {
            if (self) self->Pick(index);
        });

        GameObject& label = row.CreateChild("Label", GameObject::Kind::UI);
        Stretch(label).SetOffsetMin({RowTextInset, 0});
        auto& text = label.AddComponent<Text>();
        text.SetText(options_[i]);
        text.SetFontSize(fontSize);
        text.SetColor(rowTextColor_);
        text.SetAlignment(TextAlignment::MiddleLeft);
        text.SetWrap(false);
        text.SetRaycastTarget(false);
    }
}

void Dropdown::Hide() {
    GameObject* list = list_.Get();
    // Cleared first, so IsExpanded is false from here on and a repeated call does nothing.
    list_ = nullptr;
    if (!list) return;
    // Off at once, so that no later touch of this frame lands on a row that is going away.
    list->SetActive(false);
    Destroy(*list);
}

// Closes before setting, so OnValueChanged listeners find the list shut. Picking the current
// option just closes it.
void Dropdown::Pick(int index) {
    Hide();
    SetValue(index);
}

void Dropdown::Awake() {
    // A value filled in through DescribeFields has not passed Set, so it is clamped here without
    // an event. Set returns early when nothing changes, hence the separate refresh.
    Set(value_, false);
    RefreshShownValue();
}

// The list is not a descendant of the dropdown, so it has to be closed explicitly.
void Dropdown::OnDisable() { Hide(); }

void Dropdown::OnTap() {
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::DescribeFields(FieldVisitor& visitor) {
    Selectable::DescribeFields(visitor);
    visitor.Field("options", options_);
    visitor.Field("value", value_);
    visitor.Field("captionText", captionText_);
    visitor.Field("rowColor", rowColor_);
    visitor.Field("chosenRowColor", chosenRowColor_);
    visitor.Field("rowTextColor", rowTextColor_);
}

}  // namespace Engine::UI
