/*
 * Runs a FrameLoop over a small scene and compares the log it leaves with the expected order of
 * steps. The fixture's HookLog is shared by the component probes in the scene and the system probe
 * in the loop, so hooks, routines and system calls land in one sequence. Tests set actions on a
 * probe, run whole frames, then read or take the entries. A frame advances game time by 1/60 s and
 * a fixed step covers 0.02 s; the expected counts rest on these two numbers.
 */
#include "engine/core/FrameLoop.h"

#include "engine/core/Destroy.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/core/HookProbe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace Engine {
namespace {

using Testing::At;
using ::testing::ElementsAre;
using Testing::HookLog;
using Testing::HookProbe;
using Testing::LogEvery;
using Testing::SystemProbe;

// Logs its teardown only, so that it can be destroyed in a frame without cluttering the log.
class TeardownProbe : public Component {
public:
    explicit TeardownProbe(HookLog& log) : log_(log) {}

protected:
    void OnDisable() override { log_.Add("doomed.OnDisable"); }
    void OnDestroy() override { log_.Add("doomed.OnDestroy"); }

private:
    HookLog& log_;
};

class FrameLoopTest : public ::testing::Test {
protected:
    FrameLoopTest() { loop.AddSystem(system); }

    // Probes in the scene and the system probe hold references to this log, so it is declared
    // first and destroyed last.
    HookLog log;
    Scene scene{"frames"};
    FrameLoop loop{scene};
    SystemProbe system{log};
};

TEST_F(FrameLoopTest, AFrameRunsEveryStepInOrder) {
    auto& probe = scene.CreateObject("Probe").AddComponent<HookProbe>(log, "p");
    auto& doomed = scene.CreateObject("Doomed").AddComponent<TeardownProbe>(log);
    probe.onStart = [&] {
        probe.StartRoutine(LogEvery(log, "routine.FixedStep", Wait::FixedStep{}));
        probe.StartRoutine(LogEvery(log, "routine.NextFrame", Wait::NextFrame{}));
        // Started in frame 1, a wait of one frame's length is due in frame 2.
        probe.StartRoutine(LogEvery(log, "routine.Seconds", Wait::Seconds{1.0 / 60.0}));
        probe.StartRoutine(LogEvery(log, "routine.EndOfFrame", Wait::EndOfFrame{}));
    };
    loop.RunFrame();  // frame 1 starts the probe; at 1/60 s it has no fixed step yet
    log.Take();

    // The entry reads queue@2 because the frame count has already advanced when queued work runs.
    MainThreadQueue::Instance().Post([&] { log.Add(At("queue")); });
    loop.QueueGuiEvent(GuiEvent::KeyboardEvent("escape"));
    // Destroying in LateUpdate shows the delay: both teardown entries come after
    // system.AfterEndOfFrame.
    probe.onLateUpdate = [&] { Destroy(doomed.GetGameObject()); };
    loop.RunFrame();

    EXPECT_THAT(log.Entries(),
                ElementsAre("queue@2", "system.ReadInput", "p.OnGUI(escape)", "p.FixedUpdate", "routine.FixedStep",
                            "system.DispatchPointer", "p.Update", "routine.NextFrame", "routine.Seconds",
                            "p.LateUpdate", "system.Draw", "routine.EndOfFrame", "system.AfterEndOfFrame",
                            "doomed.OnDisable", "doomed.OnDestroy"));
}

TEST_F(FrameLoopTest, StartRunsBeforeTheFirstUpdateAndAComponentAddedInUpdateStartsNextFrame) {
    auto& probe = scene.CreateObject("Probe").AddComponent<HookProbe>(log, "p");
    EXPECT_THAT(log.Take(), ElementsAre("p.Awake", "p.OnEnable"));
    probe.onUpdate = [&] {
        // Clears itself first, so a single late probe is added however many frames run.
        probe.onUpdate = nullptr;
        probe.GetGameObject().AddComponent<HookProbe>(log, "late");
    };

    // The late probe wakes inside AddComponent but has not started, so it gets no LateUpdate in
    // this frame.
    loop.RunFrame();
    EXPECT_THAT(log.Take(),
                ElementsAre("system.ReadInput", "system.DispatchPointer", "p.Start", "p.Update", "late.Awake",
                            "late.OnEnable", "p.LateUpdate", "system.Draw", "system.AfterEndOfFrame"));
    // Pending starts run before the updates, which puts late.Start ahead of p.Update. The fixed
    // step comes earlier still, so the late probe misses this frame's FixedUpdate.
    loop.RunFrame();
    EXPECT_THAT(log.Take(),
                ElementsAre("system.ReadInput", "p.FixedUpdate", "system.DispatchPointer", "late.Start", "p.Update",
                            "late.Update", "p.LateUpdate", "late.LateUpdate", "system.Draw", "system.AfterEndOfFrame"));
}

TEST_F(FrameLoopTest, StartRunsOnceEvenWhenTheComponentIsReenabledBeforeItsFirstFrame) {
    auto& probe = scene.CreateObject("Probe").AddComponent<HookProbe>(log, "p");
    // Enables the probe a second time while its Start is still pending; a second pending start
    // would show as a count of 2.
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    loop.RunFrames(2);
    EXPECT_EQ(std::count(log.Entries().begin(), log.Entries().end(), "p.Start"), 1);
}

TEST_F(FrameLoopTest, FixedStepsKeepPaceWithGameTime) {
    int fixedSteps = 0;
    auto& probe = scene.CreateObject("Probe").AddComponent<HookProbe>(log, "p");
    probe.onFixedUpdate = [&] { ++fixedSteps; };
    loop.RunFrame();  // Start; FixedUpdate waits for it
    ASSERT_EQ(fixedSteps, 0);

    // Frame 1 had no step; from then on every frame steps as often as 0.02 s fit into game time.
    for (int frame = 2; frame <= 600; ++frame) {
        const int before = fixedSteps;
        loop.RunFrame();
        // Five steps fall due per six frames: frame 2 gives floor(1.67) = 1, frame 6 gives 5 and
        // frame 7 gives floor(5.83) = 5, a frame without a step. The 1e-6 keeps a quotient that
        // rounds to just under a whole number from losing a step.
        const int due = static_cast<int>(std::floor(frame * (1.0 / 60.0) / 0.02 + 1e-6));
        ASSERT_LE(fixedSteps - before, 1) << "frame " << frame;
        ASSERT_EQ(fixedSteps, due) << "frame " << frame;
    }
    EXPECT_EQ(fixedSteps, 500);  // ten seconds
}

TEST_F(FrameLoopTest, DeltaTimeIsTheFixedStepInsideFixedUpdateAndTheFrameTimeElsewhere) {
    std::vector<float> fixed;
    std::vector<float> frame;
    auto& probe = scene.CreateObject("Probe").AddComponent<HookProbe>(log, "p");
    probe.onFixedUpdate = [&] { fixed.push_back(Time::DeltaTime()); };
    probe.onUpdate = [&] { frame.push_back(Time::DeltaTime()); };
    probe.onLateUpdate = [&] { frame.push_back(Time::DeltaTime()); };
    // Game time reaches 3/60 = 0.05 s, which holds two steps of 0.02 s, hence two fixed entries.
    loop.RunFrames(3);
    EXPECT_THAT(fixed, ElementsAre(Time::FixedDeltaTime(), Time::FixedDeltaTime()));
    for (float delta : frame) EXPECT_FLOAT_EQ(delta, 1.0f / 60.0f);
}

TEST_F(FrameLoopTest, GameTimeFollowsTheFrameCount) {
    loop.RunFor(1.0);
    EXPECT_EQ(Time::FrameCount(), 60);
    EXPECT_DOUBLE_EQ(Time::SinceStart(), 1.0);
    loop.RunFor(0.5);
    EXPECT_EQ(Time::FrameCount(), 90);
    EXPECT_DOUBLE_EQ(Time::SinceStart(), 1.5);
    loop.RunFor(0.01);  // less than a frame still runs one
    EXPECT_EQ(Time::FrameCount(), 91);
}

TEST_F(FrameLoopTest, WorkPostedFromAnotherThreadRunsInTheNextFrameAndWorkItPostsInTheOneAfter) {
    std::thread worker([&] {
        MainThreadQueue::Instance().Post([&] {
            log.Add(At("posted"));
            // The log is a fixture member, so [&] captures the fixture pointer and this action
            // stays valid after the outer one is gone.
            MainThreadQueue::Instance().Post([&] { log.Add(At("posted again")); });
        });
    });
    worker.join();
    EXPECT_FALSE(log.Contains("posted@1"));
    loop.RunFrames(2);
    EXPECT_TRUE(log.Contains("posted@1"));
    EXPECT_TRUE(log.Contains("posted again@2"));
}

TEST_F(FrameLoopTest, KeyEventsQueuedDuringOnGuiArriveInTheNextFrame) {
    auto& probe = scene.CreateObject("Probe").AddComponent<HookProbe>(log, "p");
    probe.onGui = [&](const GuiEvent&) {
        // Without this the return event would queue another one in its turn.
        probe.onGui = nullptr;
        loop.QueueGuiEvent(GuiEvent::KeyboardEvent("return"));
    };
    loop.QueueGuiEvent(GuiEvent::KeyboardEvent("escape"));
    loop.RunFrame();
    log.Add("--");
    loop.RunFrame();
    auto entries = log.Entries();
    auto first = std::find(entries.begin(), entries.end(), "p.OnGUI(escape)");
    auto second = std::find(entries.begin(), entries.end(), "p.OnGUI(return)");
    auto separator = std::find(entries.begin(), entries.end(), "--");
    EXPECT_LT(first, separator);
    EXPECT_GT(second, separator);
    // A missing entry is found as end(), which also lies past the separator, so the check above
    // needs this one.
    EXPECT_NE(second, entries.end());
}

TEST_F(FrameLoopTest, ASystemAddedDuringAFrameJoinsWithoutDisturbingTheOthers) {
    HookLog lateLog;
    SystemProbe late(lateLog, "late");
    system.onDraw = [&] {
        system.onDraw = nullptr;
        loop.AddSystem(late);
    };
    // Enough systems that the list reallocates when the late one joins.
    std::vector<std::unique_ptr<SystemProbe>> more;
    // With the fixture's system this makes eight, a full buffer if capacity doubles; the ninth
    // then moves the list while its Draw calls are under way.
    for (int i = 0; i < 7; ++i) {
        more.push_back(std::make_unique<SystemProbe>(log, "more"));
        loop.AddSystem(*more.back());
    }
    loop.RunFrame();
    loop.RunFrame();
    // Seven systems drawn in two frames: a skipped call gives fewer than 14, a repeated one more.
    EXPECT_EQ(std::count(log.Entries().begin(), log.Entries().end(), "more.Draw"), 14);
    // Joining in Draw is too late for the ReadInput of frame 1, so this entry comes from frame 2.
    EXPECT_TRUE(std::find(lateLog.Entries().begin(), lateLog.Entries().end(), "late.ReadInput") !=
                lateLog.Entries().end());
}

}  // namespace
}  // namespace Engine
