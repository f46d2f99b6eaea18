// The four transitions on a live view, in game time.
#include "tests/framework/FrameworkTestBed.h"
#include "tests/framework/ProbePages.h"

#include "framework/transition/DefaultTransitions.h"
#include "framework/transition/FadeTransition.h"
#include "framework/transition/InstantTransition.h"
#include "framework/transition/SlideInTransition.h"
#include "framework/transition/SlideOutTransition.h"

#include "engine/core/Destroy.h"
#include "engine/core/Errors.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextureImage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace FrameworkTests {
namespace {

using namespace MVC::App::Page::Transition;
using Engine::UI::CanvasGroup;

// Runs transitions on bare views without a page or navigator, so a test sees exactly what the
// transition does to alpha, position, sibling order and texture images.
class TransitionTest : public FrameworkTestBed {
protected:
    TransitionTest() {
        // The ProbeView type has to be registered before a template that names it is instantiated.
        RegisterProbes();
        WriteResource("Probe/View", ProbeViewJson);
        container = &CreateContainer();
        loop->RunFrame();
    }

    // A view in the container, as a page would build it (at anchored position (0, 0)).
    ProbeView& MakeView(std::string name = "View") {
        auto prefab = Engine::Resources::Load<Engine::ObjectTemplate>("Probe/View");
        auto& object = Engine::Instantiate(prefab->Root(), &container->GetGameObject());
        object.SetName(std::move(name));
        // The template places the view at (7, 9). Starting from zero lets the slide tests compare
        // positions exactly.
        object.GetRectTransform()->SetAnchoredPosition({0, 0});
        return *object.GetComponent<ProbeView>();
    }

    // Needs a canvas group on the view; the test with a bare view asserts that there is one before
    // it calls this.
    static float Alpha(ProbeView& view) { return view.GetComponent<CanvasGroup>()->Alpha(); }
    static bool PictureOn(ProbeView& view) {
        return view.GetGameObject().GetComponentInChildren<Engine::UI::TextureImage>()->Enabled();
    }
    static glm::vec2 Position(ProbeView& view) { return view.GetRectTransform()->AnchoredPosition(); }

    // Runs frames until `done` or two seconds; the game time it took.
    double RunUntil(const std::function<bool()>& done) {
        const double start = Engine::Time::SinceStart();
        // The condition is asked before a frame runs, so one that already holds takes no time, and
        // callers can put per-frame checks inside it. Reaching the limit is not reported here; a
        // caller has to check its own flag afterwards.
        for (int frame = 0; frame < 120 && !done(); ++frame) loop->RunFrame();
        return Engine::Time::SinceStart() - start;
    }

    Engine::RectTransform* container = nullptr;
};

TEST_F(TransitionTest, AnInstantTransitionRunsItsCallbackBeforeReturningAndLeavesTheViewAlone) {
    auto& view = MakeView();
    auto instant = DefaultTransitions::Instant();
    int calls = 0;
    instant->Intro(view, [&] { ++calls; });
    // Counted straight after the call, with no frame between, so a delayed callback would fail
    // here.
    EXPECT_EQ(calls, 1);
    instant->Outro(view, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Alpha(view), 1.0f);
    EXPECT_EQ(Position(view), glm::vec2(0, 0));
}

// A fade of no time sets the alpha at once and reports the end no earlier than the next frame.
struct ZeroFadeCase {
    std::string role;
    float alphaAtOnce;
};

// Lets GoogleTest print the role in its messages.
void PrintTo(const ZeroFadeCase& c, std::ostream* os) { *os << c.role; }

class ZeroFadeTest : public TransitionTest, public ::testing::WithParamInterface<ZeroFadeCase> {};

INSTANTIATE_TEST_SUITE_P(Roles, ZeroFadeTest, ::testing::Values(ZeroFadeCase{"Intro", 1}, ZeroFadeCase{"Outro", 0}),
                         [](const auto& info) { return info.param.role; });

TEST_P(ZeroFadeTest, SetsAlphaAtOnceAndCallsBackInTheNextFrame) {
    auto& view = MakeView();
    // A half-way alpha differs from both expected results, 1 and 0, so the check below cannot pass
    // unless the fade sets the value itself.
    view.GetComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto fade = std::make_shared<FadeTransition>(0.0f);
    bool called = false;
    if (GetParam().role == "Intro") {
        fade->Intro(view, [&] { called = true; });
    } else {
        fade->Outro(view, [&] { called = true; });
    }
    EXPECT_EQ(Alpha(view), GetParam().alphaAtOnce);
    // Callers can rely on Intro and Outro returning before the callback runs, even for a fade that
    // takes no time.
    EXPECT_FALSE(called);
    loop->RunFrame();
    EXPECT_TRUE(called);
}

TEST_F(TransitionTest, AFadeInStartsAtOnceAndSwitchesTextureImagesBackOnlyWhenOpaque) {
    auto& view = MakeView();
    auto fade = std::make_shared<FadeTransition>(0.5f);
    bool called = false;
    fade->Intro(view, [&] { called = true; });
    // Alpha 0, then the first step within the call.
    EXPECT_NEAR(Alpha(view), Engine::Time::DeltaTime() / 0.5f, 1e-6);
    EXPECT_FALSE(PictureOn(view));

    // The inner check runs before each frame. With a step of DeltaTime / 0.5, a sixtieth of a
    // second adds about 0.033, so the picture is looked at some thirty times on the way up.
    const double took = RunUntil([&] {
        if (Alpha(view) < 1.0f) {
            EXPECT_FALSE(PictureOn(view)) << "alpha " << Alpha(view);
        }
        return called;
    });
    EXPECT_TRUE(called);
    EXPECT_TRUE(PictureOn(view));
    EXPECT_EQ(Alpha(view), 1.0f);
    // Time moves in whole frames, so the end may fall a frame or so beside the exact half second.
    EXPECT_NEAR(took, 0.5, 2 * loop->FrameTime());
}

TEST_F(TransitionTest, AFadeOutLeavesTheTextureImagesOff) {
    auto& view = MakeView();
    auto fade = std::make_shared<FadeTransition>(0.3f);
    bool called = false;
    fade->Outro(view, [&] { called = true; });
    EXPECT_FALSE(PictureOn(view));
    const double took = RunUntil([&] { return called; });
    EXPECT_TRUE(called);
    EXPECT_EQ(Alpha(view), 0.0f);
    // A finished outro does not switch the images on again; putting them back is the work of
    // CancelOutro, which is tested further down.
    EXPECT_FALSE(PictureOn(view));
    EXPECT_NEAR(took, 0.3, 2 * loop->FrameTime());
}

// A page left while it still fades in: the arriving fade raises the alpha by as much as the
// leaving one lowers it, and the outro, with the page and its view, used to last for ever.
TEST_F(TransitionTest, AFadeOutEndsInItsTimeWhileAnotherFadeStillFadesTheViewIn) {
    auto& view = MakeView();
    auto arriving = std::make_shared<FadeTransition>(0.5f);
    // Two separate objects are needed here, so that neither can know of the other's animation on
    // the same view.
    auto leaving = std::make_shared<FadeTransition>(0.5f);
    arriving->Intro(view);
    loop->RunFor(0.1);
    bool left = false;
    leaving->Outro(view, [&] { left = true; });
    // RunUntil gives up after its frame limit, so an outro that does not end shows up as left
    // being false and not as a hanging test.
    const double took = RunUntil([&] { return left; });
    EXPECT_TRUE(left);
    EXPECT_EQ(Alpha(view), 0.0f);
    // The intro ran 0.1 s of its 0.5 s and reached an alpha of about 0.2. Falling by 1 / 0.5 = 2
    // per second, that takes 0.1 s, which is 0.5 * 0.2, and not the full half second.
    EXPECT_NEAR(took, 0.5 * 0.2, 3 * loop->FrameTime()) << "the alpha the intro had reached, faded at its pace";
}

TEST_F(TransitionTest, AFadeGivesAViewWithoutACanvasGroupOne) {
    WriteResource("Probe/NoGroup", R"({"name": "Bare", "ui": true, "components": [{"type": "ProbeView"}]})");
    auto prefab = Engine::Resources::Load<Engine::ObjectTemplate>("Probe/NoGroup");
    auto& view = *Engine::Instantiate(prefab->Root(), &container->GetGameObject()).GetComponent<ProbeView>();
    std::make_shared<FadeTransition>()->Intro(view);
    // An assert, because Alpha below dereferences the group.
    ASSERT_NE(view.GetComponent<CanvasGroup>(), nullptr);
    // No frame is needed: the fade starts from 0 and takes just its first step within Intro.
    EXPECT_LT(Alpha(view), 1.0f);
}

TEST_F(TransitionTest, ASecondIntroOnTheSameFadeStopsTheFirstSoItsCallbackNeverRuns) {
    auto& first = MakeView("First");
    auto& second = MakeView("Second");
    auto fade = std::make_shared<FadeTransition>(0.3f);
    int firstCalls = 0;
    int secondCalls = 0;
    fade->Intro(first, [&] { ++firstCalls; });
    loop->RunFor(0.1);
    // A fade runs one intro at a time, so this call ends the one on the first view although the
    // views differ.
    fade->Intro(second, [&] { ++secondCalls; });
    // Far longer than the 0.3 s of the fade, so the missing first callback cannot simply be late.
    loop->RunFor(1.0);
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(secondCalls, 1);
}

TEST_F(TransitionTest, OneFadeCrossFadesTheLeavingAndTheArrivingView) {
    auto& leaving = MakeView("Leaving");
    auto& arriving = MakeView("Arriving");
    auto fade = DefaultTransitions::Fade();
    // An outro and an intro on the same fade do not stop each other, unlike two intros, so one
    // object can serve both sides of a page change.
    fade->Outro(leaving);
    fade->Intro(arriving);
    loop->RunFor(0.25);
    // A quarter of a second is half of the fade time, so both alphas meet near 0.5. The margin of
    // 0.05 allows for one step of about 0.033.
    EXPECT_NEAR(Alpha(leaving), 0.5f, 0.05f);
    EXPECT_NEAR(Alpha(arriving), 0.5f, 0.05f);
}

TEST_F(TransitionTest, TheDefaultSlideInComesFromOneScreenWidthToTheRightToZero) {
    auto& view = MakeView();
    bool called = false;
    DefaultTransitions::SlideIn()->Intro(view, [&] { called = true; });
    // Checked before a frame runs: the view must already be off the screen when Intro returns, or
    // it would show in its final place first.
    EXPECT_EQ(Position(view), glm::vec2(1080, 0));
    loop->RunFor(0.25);
    // Half the time gives half of 1080. A frame at sixty per second moves the view 1080 / 30 = 36,
    // which the margin of 40 covers.
    EXPECT_NEAR(Position(view).x, 540, 40);
    const double took = RunUntil([&] { return called; });
    EXPECT_EQ(Position(view), glm::vec2(0, 0));
    // The 0.25 s already run is added, as RunUntil measures from its own start.
    EXPECT_NEAR(0.25 + took, 0.5, 2 * loop->FrameTime());
}

TEST_F(TransitionTest, ASlideInOutroKeepsTheViewStillForTheSlideTime) {
    auto& view = MakeView();
    bool called = false;
    // The view does not move, yet the callback waits for the full slide. A page destroys its view
    // when its outro completes, so an early callback would take the old view away while the new
    // one is still sliding in.
    DefaultTransitions::SlideIn()->Outro(view, [&] { called = true; });
    const double took = RunUntil([&] {
        // Sits inside the condition so that the position is checked before each frame, not just at
        // the end.
        EXPECT_EQ(Position(view), glm::vec2(0, 0));
        return called;
    });
    EXPECT_NEAR(took, 0.5, 2 * loop->FrameTime());
}

TEST_F(TransitionTest, ASlideOutPutsTheLeavingViewOnTopAndTheArrivingOneAtTheBack) {
    auto& arriving = MakeView("Arriving");
    auto& leaving = MakeView("Leaving");
    MakeView("Other");
    auto slide = DefaultTransitions::SlideOut();
    bool left = false;
    bool arrived = false;
    slide->Outro(leaving, [&] { left = true; });
    slide->Intro(arriving, [&] { arrived = true; });
    // The siblings begin as Arriving, Leaving, Other. Later siblings are drawn over earlier ones,
    // so the leaving view moves from 1 to 2, past Other.
    EXPECT_EQ(leaving.GetTransform().GetSiblingIndex(), 2);
    EXPECT_EQ(arriving.GetTransform().GetSiblingIndex(), 0);

    RunUntil([&] { return left && arrived; });
    // The leaving view ends one screen width to the right, while the arriving one lies in its
    // place.
    EXPECT_EQ(Position(leaving), glm::vec2(1080, 0));
    EXPECT_EQ(Position(arriving), glm::vec2(0, 0));
}

// Where a slide starts (slide-in) for a direction, on a 1080 x 2340 screen.
struct DirectionCase {
    std::string name;
    glm::vec2 direction;
    // The anchored position expected right after Intro, from which the view slides back to zero.
    glm::vec2 offscreen;
};

void PrintTo(const DirectionCase& c, std::ostream* os) { *os << c.name; }

class SlideDirectionTest : public TransitionTest, public ::testing::WithParamInterface<DirectionCase> {};

// The distance grows with the length of the direction: (1, 0) gives 1080 and (2, 0) gives 2160.
// The diagonal (1, 1) has length sqrt(2), about 1.414, and so starts at about (1527, 3309).
INSTANTIATE_TEST_SUITE_P(
    Directions, SlideDirectionTest,
    ::testing::Values(DirectionCase{"Right", {1, 0}, {1080, 0}}, DirectionCase{"Up", {0, 1}, {0, 2340}},
                      DirectionCase{"TwiceRight", {2, 0}, {2160, 0}},
                      DirectionCase{"Diagonal", {1, 1}, {1080 * std::sqrt(2.0f), 2340 * std::sqrt(2.0f)}},
                      // No positive component: as far off the screen on its own side.
                      DirectionCase{"Left", {-1, 0}, {-1080, 0}}, DirectionCase{"Down", {0, -1}, {0, -2340}}),
    [](const auto& info) { return info.param.name; });

TEST_P(SlideDirectionTest, ASlideInStartsOneScreenAwayInItsDirection) {
    auto& view = MakeView();
    std::make_shared<SlideInTransition>(GetParam().direction)->Intro(view);
    // No frame has run, so this is the starting point. The small margin is for the square root in
    // the diagonal case.
    EXPECT_NEAR(Position(view).x, GetParam().offscreen.x, 0.01f);
    EXPECT_NEAR(Position(view).y, GetParam().offscreen.y, 0.01f);
}

TEST_F(TransitionTest, ASlideWithoutADirectionFailsBeforeAnythingMovesOrRuns) {
    auto& view = MakeView("First");
    // A second sibling makes a change of order visible: had the slide-out put the view on top
    // before throwing, its index would be 1 and not 0.
    MakeView("Second");
    bool called = false;
    EXPECT_THROW(std::make_shared<SlideInTransition>(glm::vec2(0, 0))->Intro(view, [&] { called = true; }),
                 Engine::DivideByZeroError);
    EXPECT_THROW(std::make_shared<SlideOutTransition>(glm::vec2(0, 0))->Outro(view, [&] { called = true; }),
                 Engine::DivideByZeroError);
    // Time passes after the errors to show that neither call left an animation behind.
    loop->RunFor(1.0);
    EXPECT_FALSE(called);
    EXPECT_EQ(view.GetTransform().GetSiblingIndex(), 0);
    EXPECT_EQ(Position(view), glm::vec2(0, 0));
}

// Each animation runs on its view and ends with it: its callback never comes.
struct EndsWithViewCase {
    std::string name;
    // Starts one animation on the given view and passes it the callback, so that a single test
    // body covers intros and outros alike.
    std::function<void(ProbeView&, ITransition::Callback)> start;
};

void PrintTo(const EndsWithViewCase& c, std::ostream* os) { *os << c.name; }

class EndsWithViewTest : public TransitionTest, public ::testing::WithParamInterface<EndsWithViewCase> {};

// "Stay" is the outro of the slide-in, which moves nothing but still waits, and so has to end with
// its view too.
INSTANTIATE_TEST_SUITE_P(
    Animations, EndsWithViewTest,
    ::testing::Values(
        EndsWithViewCase{"FadeIn", [](ProbeView& v, auto cb) { DefaultTransitions::Fade()->Intro(v, cb); }},
        EndsWithViewCase{"FadeOut", [](ProbeView& v, auto cb) { DefaultTransitions::Fade()->Outro(v, cb); }},
        EndsWithViewCase{"SlideIn", [](ProbeView& v, auto cb) { DefaultTransitions::SlideIn()->Intro(v, cb); }},
        EndsWithViewCase{"Stay", [](ProbeView& v, auto cb) { DefaultTransitions::SlideIn()->Outro(v, cb); }},
        EndsWithViewCase{"SlideOut", [](ProbeView& v, auto cb) { DefaultTransitions::SlideOut()->Outro(v, cb); }}),
    [](const auto& info) { return info.param.name; });

TEST_P(EndsWithViewTest, DestroyingTheViewEndsTheAnimationWithoutItsCallback) {
    auto& view = MakeView();
    bool called = false;
    GetParam().start(view, [&] { called = true; });
    // Long enough to be under way and well short of the half second these animations take, so the
    // view goes in mid-animation.
    loop->RunFor(0.1);
    Engine::Destroy(view.GetGameObject());
    loop->RunFor(1.0);
    EXPECT_FALSE(called);
}

// Cancelling an outro stops it without its callback and gives the view back what it took.
struct CancelCase {
    std::string name;
    // A factory, so that the transition is made inside the test, with the test bed in place.
    std::function<std::shared_ptr<ITransition>()> make;
};

void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

class CancelOutroTest : public TransitionTest, public ::testing::WithParamInterface<CancelCase> {};

INSTANTIATE_TEST_SUITE_P(Transitions, CancelOutroTest,
                         ::testing::Values(CancelCase{"Fade", [] { return DefaultTransitions::Fade(); }},
                                           CancelCase{"SlideOut", [] { return DefaultTransitions::SlideOut(); }},
                                           CancelCase{"SlideIn", [] { return DefaultTransitions::SlideIn(); }}),
                         [](const auto& info) { return info.param.name; });

TEST_P(CancelOutroTest, PutsTheViewBackAndDropsTheCallback) {
    auto& view = MakeView();
    auto& other = MakeView("Other");
    auto transition = GetParam().make();
    bool called = false;
    bool otherCalled = false;
    transition->Outro(view, [&] { called = true; });
    // A second outro on the same transition shows whether the cancel is limited to the view it
    // names.
    transition->Outro(other, [&] { otherCalled = true; });
    loop->RunFor(0.2);
    // For the fade, the outro on the other view has already stopped this one and left its picture
    // off. The cancel must restore the view even though no animation is running on it any more.
    transition->CancelOutro(view);
    // Gives the other outro time to finish, and a callback that was not dropped time to show
    // itself.
    loop->RunFor(1.0);

    EXPECT_FALSE(called);
    EXPECT_EQ(Alpha(view), 1.0f);
    EXPECT_TRUE(PictureOn(view));
    EXPECT_EQ(Position(view), glm::vec2(0, 0));
    // Only the outro on that view is cancelled. (A fade's second outro stops its first one.)
    EXPECT_TRUE(otherCalled);
}

}  // namespace
}  // namespace FrameworkTests
