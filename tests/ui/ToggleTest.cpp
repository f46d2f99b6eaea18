/*
 * Drives three toggles on a canvas, through code and through simulated taps, and checks their
 * states and the order in which they report changes. Each toggle's listener appends to one shared
 * list, so a test clears that list when earlier steps would blur what it checks. The toggles start
 * outside the group, and a test that wants them to exclude each other calls Join first. A tap runs
 * whole frames of the loop, while SetIsOn takes effect at once. The last test builds a template of
 * its own and checks a clone of it.
 */
#include "engine/core/Destroy.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterUITypes.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/ui/UiFixture.h"

#include <array>

namespace Engine::UI {
namespace {

// Three toggles side by side in one group, each with a check mark; every change is recorded as
// "name:on" or "name:off".
class ToggleTest : public Testing::UiFixture {
protected:
    // The body runs after the members are initialised, so MakeToggle can use root and its
    // listeners can hold on to this. The group exists from here on but has no toggles until a test
    // adds them.
    ToggleTest() : root(MakeCanvas()), group(root.AddComponent<ToggleGroup>()) {
        for (int i = 0; i < 3; ++i) toggles[static_cast<std::size_t>(i)] = &MakeToggle("T" + std::to_string(i), i);
    }

    // Columns are 200 apart and boxes 150 wide, so column 2 spans x 400 to 550 and its centre,
    // 475, lies in no other toggle. The check mark covers just a 50 by 50 corner of the box, away
    // from the centre that TapOn aims at.
    Toggle& MakeToggle(const std::string& name, int column) {
        GameObject& object = MakeBox(root, name, {static_cast<float>(200 * column), 0, 150, 150});
        object.AddComponent<Image>();
        auto& toggle = object.AddComponent<Toggle>();
        GameObject& check = MakeBox(object, "Check", {0, 0, 50, 50});
        toggle.SetCheckGraphic(&check.AddComponent<Image>());
        // The name is captured by value, because the listener outlives the string passed in.
        toggle.OnValueChanged.Add([this, name](bool on) { changes.push_back(name + (on ? ":on" : ":off")); });
        return toggle;
    }

    Toggle& T(int i) { return *toggles[static_cast<std::size_t>(i)]; }

    // The tests call this while the toggles are still off, so joining itself records no change.
    void Join() {
        for (Toggle* toggle : toggles) toggle->SetGroup(&group);
    }

    // One digit for each toggle, T0 first: "010" means that T1 alone is on.
    std::string States() {
        std::string states;
        for (Toggle* toggle : toggles) states += toggle->IsOn() ? '1' : '0';
        return states;
    }

    // Must stay declared before group: members are initialised in declaration order, and group is
    // built from root.
    GameObject& root;
    ToggleGroup& group;
    std::array<Toggle*, 3> toggles{};
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, RaisesValueChangedOnlyOnAChange) {
    struct Step {
        bool set;
        std::vector<std::string> expected;
    };
    // Setting false on a fresh toggle and setting true a second time change nothing, so both
    // expect an empty list.
    const Step steps[] = {{false, {}}, {true, {"T0:on"}}, {true, {}}, {false, {"T0:off"}}};
    for (const auto& step : steps) {
        changes.clear();
        T(0).SetIsOn(step.set);
        EXPECT_EQ(changes, step.expected) << "SetIsOn(" << step.set << ")";
        EXPECT_EQ(T(0).IsOn(), step.set);
    }
}

TEST_F(ToggleTest, SetsWithoutNotifyingButShowsTheState) {
    Image& check = *T(0).GetGameObject().Find("Check")->GetComponent<Image>();
    EXPECT_FALSE(check.Enabled()) << "off at first";
    T(0).SetIsOnWithoutNotify(true);
    EXPECT_TRUE(T(0).IsOn());
    EXPECT_TRUE(check.Enabled());
    T(0).SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check.Enabled());
    EXPECT_TRUE(changes.empty());
}

TEST_F(ToggleTest, TurningOneOnTurnsTheOthersOffFirstEachRaisingItsChange) {
    Join();
    T(0).SetIsOn(true);
    T(1).SetIsOn(true);
    EXPECT_EQ(States(), "010");
    // T0 is told that it went off before T1 is told that it went on, so a listener to T1:on never
    // finds two toggles on.
    EXPECT_EQ(changes, (std::vector<std::string>{"T0:on", "T0:off", "T1:on"}));
    EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{&T(1)});
}

TEST_F(ToggleTest, WithoutNotifyTheGroupStillSwitchesButNobodyHears) {
    Join();
    T(0).SetIsOnWithoutNotify(true);
    T(2).SetIsOnWithoutNotify(true);
    EXPECT_EQ(States(), "001");
    // The silence also covers T0, which the group turned off and not the test.
    EXPECT_TRUE(changes.empty());
}

// What a size option's manual select does: off, then on, so that listeners hear "on" again.
TEST_F(ToggleTest, CodeMayTurnTheOnlyOnToggleOffAndOnAgain) {
    Join();
    T(0).SetIsOn(true);
    changes.clear();
    // Obeyed although the group has not been told to allow switching off: that rule holds back
    // taps, not code.
    T(0).SetIsOn(false);
    T(0).SetIsOn(true);
    EXPECT_EQ(changes, (std::vector<std::string>{"T0:off", "T0:on"}));
}

TEST_F(ToggleTest, JoiningAGroupWhileOnTurnsTheOthersOff) {
    T(0).SetIsOn(true);
    T(1).SetIsOn(true);
    changes.clear();
    // T0 finds the group empty and stays on. T1 then joins while on, and the newcomer wins, so T0
    // goes off and the states read "010".
    T(0).SetGroup(&group);
    T(1).SetGroup(&group);
    EXPECT_EQ(States(), "010");
    EXPECT_EQ(changes, std::vector<std::string>{"T0:off"});
    T(1).SetGroup(nullptr);
    T(0).SetIsOn(true);
    EXPECT_EQ(States(), "110") << "T1 has left the group";
    EXPECT_EQ(group.Toggles(), std::vector<Toggle*>{&T(0)});
}

TEST_F(ToggleTest, ATapFlipsAToggle) {
    TapOn(T(0).GetGameObject());
    EXPECT_EQ(changes, std::vector<std::string>{"T0:on"});
    TapOn(T(0).GetGameObject());
    EXPECT_EQ(changes, (std::vector<std::string>{"T0:on", "T0:off"}));
}

TEST_F(ToggleTest, ATapInAGroupTurnsTheOthersOffAndCannotSwitchOffUnlessAllowed) {
    Join();
    TapOn(T(0).GetGameObject());
    TapOn(T(2).GetGameObject());
    EXPECT_EQ(States(), "001");
    EXPECT_EQ(changes, (std::vector<std::string>{"T0:on", "T0:off", "T2:on"}));
    changes.clear();
    // A tap on the toggle that is already on would leave the group with none on, so it is ignored
    // without a report.
    TapOn(T(2).GetGameObject());
    EXPECT_EQ(States(), "001");
    EXPECT_TRUE(changes.empty());

    group.SetAllowSwitchOff(true);
    TapOn(T(2).GetGameObject());
    EXPECT_EQ(States(), "000");
    EXPECT_EQ(changes, std::vector<std::string>{"T2:off"});
}

TEST_F(ToggleTest, AToggleThatIsNotInteractableIgnoresTaps) {
    T(0).SetInteractable(false);
    TapOn(T(0).GetGameObject());
    EXPECT_FALSE(T(0).IsOn());
    EXPECT_TRUE(changes.empty());
}

TEST_F(ToggleTest, ADestroyedToggleLeavesItsGroup) {
    Join();
    Destroy(T(1).GetGameObject());
    loop.RunFrame();
    EXPECT_EQ(group.Toggles(), (std::vector<Toggle*>{&T(0), &T(2)}));
}

// A view template with a group and two toggles: the clone's toggles belong to the clone's group.
TEST_F(ToggleTest, AClonedTemplateKeepsItsTogglesInItsOwnGroup) {
    RegisterUITypes();
    auto authored = std::make_unique<GameObject>("Options", GameObject::Kind::UI);
    auto& templateGroup = authored->AddComponent<ToggleGroup>();
    for (const char* name : {"Small", "Large"}) {
        GameObject& option = authored->CreateChild(name, GameObject::Kind::UI);
        option.AddComponent<Image>();
        auto& toggle = option.AddComponent<Toggle>();
        toggle.SetGroup(&templateGroup);
        toggle.SetCheckGraphic(&option.CreateChild("Check", GameObject::Kind::UI).AddComponent<Image>());
    }
    authored->Find("Large")->GetComponent<Toggle>()->SetIsOn(true);

    GameObject& view = Instantiate(*authored, &root);
    auto* small = view.Find("Small")->GetComponent<Toggle>();
    auto* large = view.Find("Large")->GetComponent<Toggle>();
    auto* viewGroup = view.GetComponent<ToggleGroup>();
    EXPECT_EQ(small->Group(), viewGroup);
    EXPECT_TRUE(large->IsOn());
    EXPECT_TRUE(view.Find("Large/Check")->GetComponent<Image>()->Enabled());
    EXPECT_FALSE(view.Find("Small/Check")->GetComponent<Image>()->Enabled());

    // If the clone's toggles were still tied to the template's group, this would turn off the
    // template's Large and leave the clone's on.
    small->SetIsOn(true);
    EXPECT_FALSE(large->IsOn());
    EXPECT_TRUE(authored->Find("Large")->GetComponent<Toggle>()->IsOn()) << "the template is untouched";
    EXPECT_EQ(viewGroup->Toggles().size(), 2u);
}

}  // namespace
}  // namespace Engine::UI
