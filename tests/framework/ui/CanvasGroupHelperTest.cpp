/*
 * Runs canvas group fades as routines on a hand-driven frame loop and checks the alpha, the touch
 * flags and the time they take. The fixture supplies a group and records its state after each
 * frame until the fade ends. Starting a routine already runs its first step, so some results are
 * checked before a frame has passed. Other tests cover a missing group and one destroyed in
 * mid-fade.
 */
#include "tests/framework/ui/UiHelperBed.h"

#include "framework/ui/CanvasGroupHelper.h"

#include "engine/core/Destroy.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

#include <memory>
#include <vector>

namespace UIKitTests {
namespace {

using Engine::UI::CanvasGroup;

// A canvas group on its own object, with the fades started on the group itself.
class CanvasGroupHelperTest : public UiHelperBed {
protected:
    // The body runs after the member initializers, so the group already exists when this first
    // frame runs.
    CanvasGroupHelperTest() { loop.RunFrame(); }

    CanvasGroup& group = scene.CreateObject("Panel", Engine::GameObject::Kind::UI).AddComponent<CanvasGroup>();

    // What the group showed after each frame, until the routine ended.
    struct Step {
        float alpha;
        bool interactable;
        bool blocksRaycasts;
    };
    // The limit of 120 frames keeps a fade that does not end from hanging the run; the caller can
    // still see it through the handle. A fade that is already over gives an empty list.
    std::vector<Step> RunToTheEnd(const Engine::RoutineHandle& fade) {
        std::vector<Step> steps;
        for (int frame = 0; frame < 120 && fade.IsRunning(); ++frame) {
            loop.RunFrame();
            steps.push_back({group.Alpha(), group.Interactable(), group.BlocksRaycasts()});
        }
        return steps;
    }
};

TEST_F(CanvasGroupHelperTest, AFadeOutTakesAQuarterSecondAndStopsTouchesOnlyAtItsEnd) {
    const double start = Engine::Time::SinceStart();
    const auto fade = group.StartRoutine(CanvasGroupHelper::FadeOut(&group));
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    const std::vector<Step> steps = RunToTheEnd(fade);
    ASSERT_FALSE(fade.IsRunning());
    // The fade can end only on a frame, so the time may miss 0.25 seconds by up to one frame of
    // 1/60; the tiny extra absorbs rounding.
    EXPECT_NEAR(Engine::Time::SinceStart() - start, 0.25, 1.0 / 60 + 1e-9);
    ASSERT_GE(steps.size(), 2u);
    // Leaves out the last step, where the flags change. Writing i + 1 avoids subtracting from an
    // unsigned size.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        EXPECT_TRUE(steps[i].interactable && steps[i].blocksRaycasts) << "step " << i;
        // Each alpha must be strictly below the one before it, and the first is compared with the
        // full alpha of 1.
        EXPECT_LT(steps[i].alpha, i == 0 ? 1 : steps[i - 1].alpha) << "step " << i;
    }
    EXPECT_FLOAT_EQ(steps.back().alpha, 0);
    EXPECT_FALSE(steps.back().interactable);
    EXPECT_FALSE(steps.back().blocksRaycasts);
}

TEST_F(CanvasGroupHelperTest, AFadeInTakesTouchesOnlyOnceItIsOver) {
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    // A start value other than 0 or 1 makes it visible that the fade does not continue from the
    // current alpha.
    group.SetAlpha(0.7f);
    const auto fade = group.StartRoutine(CanvasGroupHelper::FadeIn(&group));
    EXPECT_FLOAT_EQ(group.Alpha(), 0) << "the alpha starts at 0 whatever it was";
    const std::vector<Step> steps = RunToTheEnd(fade);
    ASSERT_FALSE(steps.empty());
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) EXPECT_FALSE(steps[i].interactable) << "step " << i;
    EXPECT_FLOAT_EQ(steps.back().alpha, 1);
    EXPECT_TRUE(steps.back().interactable && steps.back().blocksRaycasts);
}

// `duration` is the time of a whole fade from 0 to 1; the event carries the group.
struct FadeCase {
    const char* name;
    float from, to, duration;
    double seconds;  // until the event
};

void PrintTo(const FadeCase& c, std::ostream* out) { *out << c.name; }

// The fixture already is a GoogleTest test, so the parameter comes from the interface alone;
// TestWithParam would bring in a second test base.
class FadeAlphaTest : public CanvasGroupHelperTest, public testing::WithParamInterface<FadeCase> {};

TEST_P(FadeAlphaTest, EndsAtItsTargetAfterTheDistanceTimesTheDuration) {
    const FadeCase& c = GetParam();
    auto done = std::make_shared<CanvasGroupHelper::FadeEvent>();
    // Collecting every time the event is raised lets the size check prove that it happened exactly
    // once.
    std::vector<double> raisedAt;
    done->Add([&](CanvasGroup& faded) {
        EXPECT_EQ(&faded, &group);
        raisedAt.push_back(Engine::Time::SinceStart());
    });
    const double start = Engine::Time::SinceStart();
    const auto fade = group.StartRoutine(CanvasGroupHelper::FadeAlpha(&group, c.from, c.to, c.duration, done));
    RunToTheEnd(fade);
    ASSERT_EQ(raisedAt.size(), 1u);
    EXPECT_NEAR(raisedAt[0] - start, c.seconds, 1.0 / 60 + 1e-9);
    EXPECT_FLOAT_EQ(group.Alpha(), c.to);
}

// The expected seconds are the distance times the duration: Down goes from 1 to 0.25 in 0.75 * 2 =
// 1.5. Either factor being 0 makes the fade immediate, as in Nowhere and NoDuration.
INSTANTIATE_TEST_SUITE_P(Fades, FadeAlphaTest,
                         testing::Values(FadeCase{"Whole", 0, 1, 1, 1.0}, FadeCase{"Half", 0.5f, 1, 1, 0.5},
                                         FadeCase{"Down", 1, 0.25f, 2, 1.5}, FadeCase{"Nowhere", 0.4f, 0.4f, 1, 0},
                                         FadeCase{"NoDuration", 1, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasGroupHelperTest, AFadeWithNothingToGoSetsTheAlphaAndEndsInItsFirstStep) {
    bool raised = false;
    auto done = std::make_shared<CanvasGroupHelper::FadeEvent>();
    // The handler must be added before the routine starts, because the event is raised within the
    // start itself.
    done->Add([&](CanvasGroup&) { raised = true; });
    const auto fade = group.StartRoutine(CanvasGroupHelper::FadeAlpha(&group, 0.3f, 0.3f, 5, done));
    EXPECT_TRUE(raised);
    EXPECT_FALSE(fade.IsRunning());
    EXPECT_FLOAT_EQ(group.Alpha(), 0.3f);
}

TEST_F(CanvasGroupHelperTest, FadingAGroupThatDoesNotExistEndsAtOnce) {
    // The fixture's group only runs the routine here; the group to fade is the null one.
    EXPECT_FALSE(group.StartRoutine(CanvasGroupHelper::FadeIn(nullptr)).IsRunning());
    EXPECT_FALSE(group.StartRoutine(CanvasGroupHelper::FadeOut(nullptr)).IsRunning());
}

// The fade runs on another object, so it outlives the group it fades.
TEST_F(CanvasGroupHelperTest, AGroupDestroyedWhileFadingEndsTheFade) {
    auto& runner = scene.CreateObject("Runner").AddComponent<CanvasGroup>();
    const auto fade = runner.StartRoutine(CanvasGroupHelper::FadeOut(&group));
    // One frame leaves the quarter-second fade well under way when its group goes.
    loop.RunFrame();
    // The fixture's reference must not be used from here on.
    Engine::Destroy(group.GetGameObject());
    loop.RunFrame();
    loop.RunFrame();
    // Three frames are far too few for a whole fade, so it is the loss of the group that ended it.
    EXPECT_FALSE(fade.IsRunning());
}

}  // namespace
}  // namespace UIKitTests
