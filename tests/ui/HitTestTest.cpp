#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"

#include <functional>

namespace Engine::UI {
namespace {

using Testing::UiWorld;

// A background over the whole screen, and two overlapping buttons A and B (B later, so on top).
class ButtonScreen : public UiWorld {
public:
    // The order of creation sets the sibling order, background 0, A 1 and B 2, and with it what
    // lies on top. The tables rely on these positions.
    ButtonScreen()
        : root(MakeCanvas()),
          background(MakeTarget(root, "Background", {0, 0, 1080, 2340})),
          a(MakeButton(root, "A", {100, 100, 200, 200})),
          b(MakeButton(root, "B", {200, 200, 200, 200})) {}

    static GameObject& MakeTarget(GameObject& parent, const std::string& name, Rect rect) {
        GameObject& object = MakeBox(parent, name, rect);
        object.AddComponent<Image>();
        return object;
    }

    GameObject& MakeButton(GameObject& parent, const std::string& name, Rect rect) {
        GameObject& object = MakeTarget(parent, name, rect);
        // The callback keeps `this` and a reference to the object, so a screen must stay where it
        // was built for as long as its buttons can be clicked.
        object.AddComponent<Button>().OnClick.Add([this, &object] { clicks.push_back(object.Name()); });
        return object;
    }

    // A miss gets a name of its own, so the tables can compare strings without treating null
    // apart.
    std::string HitName(glm::vec2 point) {
        GameObject* hit = events.Raycast(point);
        return hit ? hit->Name() : "nothing";
    }

    // A covers 100..300 on both axes and B 200..400, so (150, 150) is in A alone and (250, 250) is
    // in both.
    static constexpr glm::vec2 OnlyA{150, 150};
    static constexpr glm::vec2 Overlap{250, 250};
    static constexpr glm::vec2 OnlyBackground{900, 2000};

    // Members are initialized in this order: the background and the buttons are made under `root`,
    // so it has to come first. `clicks` is constructed after the buttons, which is fine because
    // their callbacks touch it only on a click.
    GameObject& root;
    GameObject& background;
    GameObject& a;
    GameObject& b;
    std::vector<std::string> clicks;
};

// ButtonScreen itself is no test fixture, so that table tests can build a new one for each case;
// this class joins it to gtest for the tests that need just one.
class HitTestTest : public ::testing::Test, public ButtonScreen {};

struct HitCase {
    const char* name;
    // Left empty when the untouched screen is what the case examines.
    std::function<void(ButtonScreen&)> change;
    glm::vec2 point;
    const char* expected;
};

TEST(HitTest, FindsTheTopMostTargetWhoseGroupsLetTouchesThrough) {
    using S = ButtonScreen;
    // clang-format off
    const HitCase cases[] = {
        {"later sibling on top", {}, S::Overlap, "B"},
        {"only the lower one there", {}, S::OnlyA, "A"},
        {"background elsewhere", {}, S::OnlyBackground, "Background"},
        {"off the screen", {}, {-5, -5}, "nothing"},
        {"B moved below A", [](S& s) { s.b.GetTransform().SetSiblingIndex(1); }, S::Overlap, "A"},
        {"B not a raycast target", [](S& s) { s.b.GetComponent<Image>()->SetRaycastTarget(false); }, S::Overlap, "A"},
        {"B's graphic disabled", [](S& s) { s.b.GetComponent<Image>()->SetEnabled(false); }, S::Overlap, "A"},
        {"B inactive", [](S& s) { s.b.SetActive(false); }, S::Overlap, "A"},
        {"B invisible but a target", [](S& s) { s.b.GetComponent<Image>()->SetColor(Color::Clear()); }, S::Overlap, "B"},
        {"B's group lets touches through", [](S& s) { s.b.AddComponent<CanvasGroup>().SetBlocksRaycasts(false); },
         S::Overlap, "A"},
        {"a group over the whole canvas lets touches through",
         [](S& s) { s.root.AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }, S::Overlap, "nothing"},
        {"a disabled group does not count",
         [](S& s) {
             auto& group = s.b.AddComponent<CanvasGroup>();
             group.SetBlocksRaycasts(false);
             group.SetEnabled(false);
         },
         S::Overlap, "B"},
        {"a group that is not interactable still blocks",
         [](S& s) { s.b.AddComponent<CanvasGroup>().SetInteractable(false); }, S::Overlap, "B"},
        {"a child is above its parent", [](S& s) { S::MakeTarget(s.a, "AChild", {0, 0, 50, 50}); }, {120, 120},
         "AChild"},
        {"a later canvas is above an earlier one",
         [](S& s) { S::MakeTarget(s.MakeCanvas("Overlay"), "Cover", {0, 0, 500, 500}); }, S::Overlap, "Cover"},
        {"graphics outside any canvas are not hit",
         [](S& s) { S::MakeTarget(s.scene.CreateObject("Loose", GameObject::Kind::UI), "Cover", {0, 0, 500, 500}); },
         S::Overlap, "B"},
        {"an object being destroyed is not hit", [](S& s) { s.scene.Destroy(s.b); }, S::Overlap, "A"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // A new world for each case, because the changes destroy objects or add components that
        // would otherwise affect the cases after it.
        ButtonScreen screen;
        if (c.change) c.change(screen);
        EXPECT_EQ(screen.HitName(c.point), c.expected) << c.name;
    }
}

TEST(HitTest, ControlsThatAreNotInteractableDoNotReactButStillCatchTheTouch) {
    // clang-format off
    const std::pair<const char*, std::function<void(ButtonScreen&)>> cases[] = {
        {"button flag off", [](ButtonScreen& s) { s.a.GetComponent<Button>()->SetInteractable(false); }},
        {"group above not interactable", [](ButtonScreen& s) { s.root.AddComponent<CanvasGroup>().SetInteractable(false); }},
        {"button component disabled", [](ButtonScreen& s) { s.a.GetComponent<Button>()->SetEnabled(false); }},
    };
    // clang-format on
    for (const auto& [name, makeInert] : cases) {
        ButtonScreen screen;
        // With a button behind A, a touch that wrongly fell through would show up as a
        // "Background" click instead of going unnoticed.
        screen.background.AddComponent<Button>().OnClick.Add([&] { screen.clicks.push_back("Background"); });
        makeInert(screen);
        screen.Tap(ButtonScreen::OnlyA);
        EXPECT_TRUE(screen.clicks.empty()) << name;
        EXPECT_EQ(screen.HitName(ButtonScreen::OnlyA), "A") << name;
    }
}

TEST_F(HitTestTest, ATapOnAButtonClicksItOnce) {
    Tap(OnlyA);
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});
    // Frames without a new press must not repeat the click.
    loop.RunFrames(3);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(HitTestTest, ATapOnTheOverlapClicksTheTopMostButtonOnly) {
    Tap(Overlap);
    EXPECT_EQ(clicks, std::vector<std::string>{"B"});
}

TEST_F(HitTestTest, AFingerThatLiftsElsewhereOrIsCancelledClicksNothing) {
    Touch(OnlyA, TouchPhase::Began);
    // (350, 350) is inside B but outside A, so neither the button pressed nor the button under the
    // lifting finger may react.
    Touch({350, 350}, TouchPhase::Moved);
    Touch({350, 350}, TouchPhase::Ended);
    Touch(OnlyA, TouchPhase::Began);
    // Cancelled while still over A, so the position alone would have allowed a click.
    Touch(OnlyA, TouchPhase::Canceled);
    fingers.touches.clear();
    loop.RunFrame();
    EXPECT_TRUE(clicks.empty());
}

TEST_F(HitTestTest, AFingerThatSlidesOffAndBackStillClicks) {
    Touch(OnlyA, TouchPhase::Began);
    // Leaving the button does not give up the press; the target is compared again when the finger
    // lifts.
    Touch(OnlyBackground, TouchPhase::Moved);
    Touch(OnlyA, TouchPhase::Ended);
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});
}

TEST_F(HitTestTest, AButtonReceivesTapsOnItsChildsGraphic) {
    GameObject& holder = MakeBox(root, "Holder", {500, 500, 100, 100});
    holder.AddComponent<Button>().OnClick.Add([&] { clicks.push_back("Holder"); });
    // The holder is given no graphic here, so the raycast can only find the label's text, and the
    // click has to travel up to the button on its parent.
    GameObject& label = MakeBox(holder, "Label", {0, 0, 100, 100});
    label.AddComponent<Text>().SetText("Go");
    TapOn(label);
    EXPECT_EQ(clicks, std::vector<std::string>{"Holder"});
}

TEST_F(HitTestTest, ATapIsReceivedByTheTargetUnderTheFingerWhenItWentDown) {
    Touch(Overlap, TouchPhase::Began);
    EXPECT_EQ(events.PressTarget(0), &b);
    EXPECT_EQ(events.PressTarget(1), nullptr);
}

TEST_F(HitTestTest, TellsWhetherAFingerIsOverUIAtItsPositionInThisFrame) {
    // The background covers the whole screen and would make each position count as being over UI.
    background.SetActive(false);
    EXPECT_FALSE(events.IsPointerOverUI(0)) << "no finger";
    Touch(OnlyA, TouchPhase::Began);
    EXPECT_TRUE(events.IsPointerOverUI(0));
    EXPECT_FALSE(events.IsPointerOverUI(1)) << "another finger";
    Touch(OnlyBackground, TouchPhase::Moved);
    EXPECT_FALSE(events.IsPointerOverUI(0)) << "slid off the controls";
    Touch(OnlyA, TouchPhase::Moved);
    // Added while the finger rests on A: the answer has to follow the present state of the UI, not
    // what was found at the press.
    a.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    Touch(OnlyA, TouchPhase::Stationary);
    EXPECT_FALSE(events.IsPointerOverUI(0)) << "group lets touches through";
    // A still lets touches through here, but B also covers this point and has no such group.
    Touch(Overlap, TouchPhase::Ended);
    EXPECT_TRUE(events.IsPointerOverUI(0)) << "the lifting frame still counts";
    fingers.touches.clear();
    loop.RunFrame();
    EXPECT_FALSE(events.IsPointerOverUI(0)) << "lifted";
}

TEST_F(HitTestTest, TwoFingersPressAndReleaseIndependently) {
    fingers.touches = {{1, OnlyA, {}, TouchPhase::Began}, {2, OnlyBackground, {}, TouchPhase::Began}};
    loop.RunFrame();
    // Finger 2 lifts where B is on top, but it went down on the background, so B gets no click.
    // Finger 1 stays pressed on A meanwhile and must keep its own target.
    fingers.touches = {{1, OnlyA, {}, TouchPhase::Stationary}, {2, {260, 260}, {}, TouchPhase::Ended}};
    loop.RunFrame();
    EXPECT_TRUE(clicks.empty()) << "finger 2 went down on the background";
    fingers.touches = {{1, OnlyA, {}, TouchPhase::Ended}};
    loop.RunFrame();
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});
}

}  // namespace
}  // namespace Engine::UI
