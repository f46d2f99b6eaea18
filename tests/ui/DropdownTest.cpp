/*
 * Drives a dropdown through its setters and through simulated taps, and checks its value, caption,
 * change events and the list it opens. The fixture builds one dropdown with three options and
 * records each raised value, so a test can tell a silent change from an announced one. Opening
 * creates a list object with one row per option; picking a row, tapping elsewhere or deactivating
 * the dropdown takes it away again. Tests hold the list through a Ref, which reads as null once
 * the object is destroyed. The last tests clone the dropdown to check what a copy carries over.
 */
#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterUITypes.h"
#include "tests/ui/UiFixture.h"

namespace Engine::UI {
namespace {

using Testing::ExpectRectNear;

// A size dropdown 400 x 100 units in the upper half of the screen, with a caption.
class DropdownTest : public Testing::UiFixture {
protected:
    // The listener is added after the options, so values holds only what a test itself causes.
    DropdownTest() : root(MakeCanvas()), dropdown(MakeDropdown(root, {300, 1500, 400, 100})) {
        dropdown.AddOptions({"Any Size", "75\"", "85\""});
        dropdown.OnValueChanged.Add([this](int value) { values.push_back(value); });
    }

    // Static because it runs in the constructor's initialiser list, while the dropdown member is
    // still being set up.
    static Dropdown& MakeDropdown(GameObject& parent, Rect rect) {
        GameObject& object = MakeBox(parent, "SizeDropdown", rect);
        object.AddComponent<Image>();
        auto& dropdown = object.AddComponent<Dropdown>();
        GameObject& label = MakeBox(object, "Label", {0, 0, rect.width, rect.height});
        dropdown.SetCaptionText(&label.AddComponent<Text>());
        return dropdown;
    }

    std::string Caption() const { return dropdown.CaptionText()->GetText(); }

    // Needs an open list. A missing row throws and fails the test instead of dereferencing null.
    GameObject& Row(int index) const {
        GameObject* row = dropdown.List()->Find("Option " + std::to_string(index));
        if (!row) throw std::runtime_error("no row " + std::to_string(index));
        return *row;
    }

    // Must stay declared before dropdown: members are initialised in declaration order, and the
    // dropdown is built as a child of root.
    GameObject& root;
    Dropdown& dropdown;
    std::vector<int> values;
};

TEST_F(DropdownTest, ShowsTheChosenOptionAndRaisesOnlyOnAChange) {
    EXPECT_EQ(Caption(), "Any Size");
    struct Step {
        int set;
        bool notify;
        int value;
        const char* caption;
        std::vector<int> raised;
    };
    // Each step starts from the value the previous one left. Out-of-range values are clamped to
    // the three options: 9 becomes 2 and raises because the value was 1, and -3 becomes 0. Setting
    // 2 a second time raises nothing.
    const Step steps[] = {
        {2, true, 2, "85\"", {2}}, {2, true, 2, "85\"", {}},       {1, false, 1, "75\"", {}},
        {9, true, 2, "85\"", {2}}, {-3, true, 0, "Any Size", {0}},
    };
    for (const auto& step : steps) {
        values.clear();
        if (step.notify) {
            dropdown.SetValue(step.set);
        } else {
            dropdown.SetValueWithoutNotify(step.set);
        }
        std::string what = (step.notify ? "SetValue(" : "SetValueWithoutNotify(") + std::to_string(step.set) + ")";
        EXPECT_EQ(dropdown.Value(), step.value) << what;
        EXPECT_EQ(Caption(), step.caption) << what;
        EXPECT_EQ(values, step.raised) << what;
    }
}

TEST_F(DropdownTest, ClearingAndAddingOptionsRaisesNothing) {
    dropdown.SetValue(2);
    values.clear();
    // The value drops from 2 to 0 here, yet no event may follow. The caption empties and then
    // takes the first of the new options, since the value stays 0.
    dropdown.ClearOptions();
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(Caption(), "");
    dropdown.AddOptions({"Any Resolution", "4K"});
    // A second call appends to the options instead of replacing them.
    dropdown.AddOptions({"8K"});
    EXPECT_EQ(dropdown.Options(), (std::vector<std::string>{"Any Resolution", "4K", "8K"}));
    EXPECT_EQ(Caption(), "Any Resolution");
    EXPECT_TRUE(values.empty());
}

TEST_F(DropdownTest, ATapOpensTheListAndATapOnARowPicksIt) {
    TapOn(dropdown.GetGameObject());
    ASSERT_TRUE(dropdown.IsExpanded());
    EXPECT_EQ(Row(1).Find("Label")->GetComponent<Text>()->GetText(), "75\"");
    // Taken while the list is open, because the check after the pick needs a handle that notices
    // the destruction.
    Ref<GameObject> list = dropdown.List();

    TapOn(Row(1));
    EXPECT_EQ(values, std::vector<int>{1});
    EXPECT_EQ(Caption(), "75\"");
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_FALSE(list) << "the list is gone at the end of the frame";
}

TEST_F(DropdownTest, PickingTheChosenOptionOrTappingOutsideClosesWithoutAChange) {
    TapOn(dropdown.GetGameObject());
    TapOn(Row(0));
    EXPECT_FALSE(dropdown.IsExpanded());

    TapOn(dropdown.GetGameObject());
    // Clear of both the dropdown, which spans x 300 to 700, and its rows, which reach down to y
    // 1200.
    Tap({1000, 100});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_TRUE(values.empty());
}

TEST_F(DropdownTest, ATapOnTheDropdownAgainClosesIt) {
    TapOn(dropdown.GetGameObject());
    ASSERT_TRUE(dropdown.IsExpanded());
    // The list's blocker covers the dropdown too; either way the list closes.
    TapOn(dropdown.GetGameObject());
    EXPECT_FALSE(dropdown.IsExpanded());
    dropdown.Show();
    // Calls the control directly, so the blocker plays no part and the dropdown's own toggle has
    // to close the list.
    dropdown.Tap();
    EXPECT_FALSE(dropdown.IsExpanded()) << "a tap on the control itself toggles";
}

// Rows hang below the dropdown, first option at the top, each as tall and wide as it.
TEST_F(DropdownTest, RowsHangBelowTheDropdown) {
    TapOn(dropdown.GetGameObject());
    ExpectRectNear(Row(0).GetRectTransform()->WorldRect(), {300, 1400, 400, 100}, "row 0");
    ExpectRectNear(Row(2).GetRectTransform()->WorldRect(), {300, 1200, 400, 100}, "row 2");
}

TEST_F(DropdownTest, ARowCoversTheControlsBeneathIt) {
    // Exactly the rectangle where row 2 will hang, so a tap there falls on both the button and the
    // row, and only the row may react.
    GameObject& beneath = MakeBox(root, "Beneath", {300, 1200, 400, 100});
    beneath.AddComponent<Image>();
    int beneathClicks = 0;
    beneath.AddComponent<Button>().OnClick.Add([&] { ++beneathClicks; });
    TapOn(dropdown.GetGameObject());
    TapOn(Row(2));
    EXPECT_EQ(beneathClicks, 0);
    EXPECT_EQ(values, std::vector<int>{2});
}

TEST_F(DropdownTest, OpensAboveWhenThereIsNoRoomBelow) {
    // Three rows of 100 below y 150 would reach -150, off the screen. The list stacks up from the
    // dropdown's top edge at 250 instead, still with the first option on top: row 2 at 250, row 1
    // at 350, row 0 at 450.
    dropdown.GetRectTransform()->SetAnchoredPosition({300, 150});
    TapOn(dropdown.GetGameObject());
    ExpectRectNear(Row(0).GetRectTransform()->WorldRect(), {300, 450, 400, 100}, "row 0");
    ExpectRectNear(Row(2).GetRectTransform()->WorldRect(), {300, 250, 400, 100}, "row 2");
}

TEST_F(DropdownTest, ADropdownThatIsNotInteractableDoesNotOpen) {
    // The group sits on the root, so the dropdown has to take the setting from its ancestor.
    root.AddComponent<CanvasGroup>().SetInteractable(false);
    TapOn(dropdown.GetGameObject());
    EXPECT_FALSE(dropdown.IsExpanded());
}

TEST_F(DropdownTest, TheListClosesWhenTheDropdownGoes) {
    dropdown.Show();
    Ref<GameObject> list = dropdown.List();
    dropdown.GetGameObject().SetActive(false);
    // The list is destroyed as the frame ends, so the Ref is checked only after one has run.
    loop.RunFrame();
    EXPECT_FALSE(list);
}

TEST_F(DropdownTest, TheOpenListUsesTheAuthoredColours) {
    RegisterUITypes();
    const Color row{0.1f, 0.2f, 0.3f, 1};
    const Color chosen{0.2f, 0.7f, 0.6f, 1};
    const Color text{0.9f, 0.95f, 1, 1};
    dropdown.SetRowColor(row);
    dropdown.SetChosenRowColor(chosen);
    dropdown.SetRowTextColor(text);
    // Makes row 1 the chosen one, in the copy as well, since the copy is made after this and keeps
    // the value.
    dropdown.SetValue(1);
    // A copy shows that the colours are fields content can set, not only code.
    auto& copy = *Instantiate(dropdown.GetGameObject(), &root).GetComponent<Dropdown>();
    for (Dropdown* shown : {&dropdown, &copy}) {
        shown->Show();
        for (int i = 0; i < 3; ++i) {
            GameObject* option = shown->List()->Find("Option " + std::to_string(i));
            ASSERT_TRUE(option);
            EXPECT_EQ(option->GetComponent<Image>()->Color(), i == 1 ? chosen : row) << "row " << i;
            EXPECT_EQ(option->Find("Label")->GetComponent<Text>()->Color(), text) << "row " << i;
        }
        // The copy has the same place under the same root, so the first list is closed before the
        // second opens.
        shown->Hide();
    }
}

TEST_F(DropdownTest, ClonedDropdownsKeepOptionsValueAndTheirOwnCaption) {
    RegisterUITypes();
    dropdown.SetValue(2);
    GameObject& copy = Instantiate(dropdown.GetGameObject(), &root);
    auto& cloned = *copy.GetComponent<Dropdown>();
    EXPECT_EQ(cloned.Options(), dropdown.Options());
    EXPECT_EQ(cloned.Value(), 2);
    // The caption reference has to be redirected to the copy's own label. If it still pointed at
    // the original's, a choice in the copy would rewrite the original's caption.
    EXPECT_EQ(cloned.CaptionText(), copy.Find("Label")->GetComponent<Text>());
    EXPECT_EQ(cloned.CaptionText()->GetText(), "85\"");
}

}  // namespace
}  // namespace Engine::UI
