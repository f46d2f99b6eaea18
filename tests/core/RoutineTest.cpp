/*
 * Checks when routines run and when they end. A routine is a coroutine started through a
 * component; it takes its first step inside StartRoutine and is then resumed by the FrameLoop at
 * the point its co_yield asked for. The probe's hooks and the routines write to one log, so the
 * tests read order and timing from its entries. A frame goes through FixedUpdate, Update, waiting
 * routines, LateUpdate, end-of-frame routines and last the destruction of objects. The later tests
 * end routines by stopping, deactivating, destroying or throwing, and check that nothing behind
 * the pending wait runs.
 */
#include "engine/core/Routine.h"

#include "engine/core/Destroy.h"
#include "engine/core/Errors.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/core/HookProbe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

using Testing::At;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::HookLog;
using Testing::HookProbe;
using Testing::LogAround;
using Testing::LogEvery;

class RoutineTest : public ::testing::Test {
protected:
    // Runs `start` once, inside the probe's Update of frame 1.
    void StartInFirstUpdate(std::function<void()> start) {
        probe.onUpdate = [this, start] {
            probe.onUpdate = nullptr;
            start();
        };
    }

    // Where `entry` sits in the log: the entries just before and after it.
    std::pair<std::string, std::string> Neighbours(const std::string& entry) const {
        // Finds the first match only, so the entry should be unique in the log, which the frame
        // number after the @ takes care of. A missing entry shows up as such in the caller's
        // comparison.
        const auto& entries = log.Entries();
        auto it = std::find(entries.begin(), entries.end(), entry);
        if (it == entries.end()) return {"(missing)", "(missing)"};
        return {it == entries.begin() ? "(first)" : *(it - 1), it + 1 == entries.end() ? "(last)" : *(it + 1)};
    }

    // Declaration order matters: members are destroyed in reverse, so the loop goes before the
    // scene it refers to, and the scene with its probe before the log that the probe was given.
    HookLog log;
    Scene scene{"routines"};
    FrameLoop loop{scene};
    GameObject& host = scene.CreateObject("Host");
    HookProbe& probe = host.AddComponent<HookProbe>(log, "p");
};

TEST_F(RoutineTest, EachWaitResumesAtItsPointOfTheFrame) {
    struct Case {
        const char* name;
        YieldValue wait;
        std::int64_t frame;     // of the resume, started in Update of frame 1
        const char* previous;   // the entry just before the resume
        const char* following;  // the entry just after the routine's end
    };
    // Frames last 1/60 s, so three seconds end 180 frames after frame 1. The fixed steps of frame
    // 1 are over before its Update, hence that wait resumes in frame 2, ahead of Update. A handle
    // that never ran counts as ended, so the routine goes on without waiting at all.
    const Case cases[] = {
        {"next frame", Wait::NextFrame{}, 2, "p.Update", "p.LateUpdate"},
        {"zero seconds", Wait::Seconds{0}, 2, "p.Update", "p.LateUpdate"},
        {"one frame of seconds", Wait::Seconds{1.0 / 60.0}, 2, "p.Update", "p.LateUpdate"},
        {"three seconds", Wait::Seconds{3}, 181, "p.Update", "p.LateUpdate"},
        {"end of frame", Wait::EndOfFrame{}, 1, "p.LateUpdate", "(last)"},
        {"fixed step", Wait::FixedStep{}, 2, "p.FixedUpdate", "p.Update"},
        {"any other value", std::any(42), 2, "p.Update", "p.LateUpdate"},
        {"a handle that never ran", RoutineHandle{}, 1, "r.start@1", "p.LateUpdate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HookLog fresh;
        // Empties the member log instead of using a separate one, because Neighbours reads the
        // member.
        std::swap(log, fresh);
        Scene caseScene{"case"};
        FrameLoop caseLoop{caseScene};
        auto& caseProbe = caseScene.CreateObject("Host").AddComponent<HookProbe>(log, "p");
        caseProbe.onUpdate = [&] {
            caseProbe.onUpdate = nullptr;
            caseProbe.StartRoutine(LogAround(log, "r", {c.wait}));
        };
        // Runs no further than the expected frame, so a late resume is caught as missing and
        // "(last)" means the last entry of that very frame.
        caseLoop.RunFrames(static_cast<int>(c.frame));
        const std::string resumed = "r.resumed@" + std::to_string(c.frame);
        ASSERT_TRUE(log.Contains(resumed)) << "not resumed by frame " << c.frame;
        for (std::int64_t earlier = 1; earlier < c.frame; ++earlier) {
            EXPECT_FALSE(log.Contains("r.resumed@" + std::to_string(earlier))) << "resumed early at " << earlier;
        }
        const std::string end = "r.end@" + std::to_string(c.frame);
        // The end directly after the resume shows that the rest of the routine ran in the same
        // step.
        EXPECT_EQ(Neighbours(resumed), std::make_pair(std::string(c.previous), end));
        EXPECT_EQ(Neighbours(end).second, c.following);
    }
}

TEST_F(RoutineTest, ThreeSecondsFromBeforeTheFirstFrameResumeAtFrame180) {
    // Started at time 0 rather than in frame 1, so the wait ends at 3 * 60 = 180 and not at 181.
    probe.StartRoutine(LogAround(log, "r", {Wait::Seconds{3}}));
    loop.RunFrames(179);
    EXPECT_FALSE(log.Contains("r.resumed@179"));
    loop.RunFrame();
    EXPECT_TRUE(log.Contains("r.resumed@180"));
}

TEST_F(RoutineTest, TheFirstStepRunsInsideStartRoutine) {
    auto handle = probe.StartRoutine(LogAround(log, "r", {Wait::NextFrame{}}));
    EXPECT_TRUE(log.Contains("r.start@0"));
    EXPECT_FALSE(log.Contains("r.resumed@0"));
    EXPECT_TRUE(handle.IsRunning());
}

TEST_F(RoutineTest, ARoutineThatNeverWaitsHasEndedWhenStartRoutineReturns) {
    auto handle = probe.StartRoutine(LogAround(log, "r", {}));
    EXPECT_TRUE(log.Contains("r.end@0"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, FixedStepRoutinesResumeOncePerFixedStep) {
    int resumes = 0;
    // The counter is a parameter, not a capture: a coroutine keeps its parameters in its own
    // frame, while captures stay in the lambda object, which is gone once this statement ends.
    probe.StartRoutine([](int& count) -> Routine {
        for (;;) {
            co_yield Wait::FixedStep{};
            ++count;
        }
    }(resumes));
    loop.RunFor(1.0);
    // A second holds 50 fixed steps but 60 frames, so a wait served once per frame would give 60.
    EXPECT_EQ(resumes, 50);
}

TEST_F(RoutineTest, AWaiterResumesInTheFrameTheAwaitedRoutineEndsRightAfterIt) {
    StartInFirstUpdate([this] {
        auto awaited = probe.StartRoutine(LogAround(log, "awaited", {Wait::Seconds{0.5}}));
        probe.StartRoutine(LogAround(log, "waiter", {awaited}));
    });
    loop.RunFrames(40);
    // Started at 1/60 s, the half second is over at frame 31.
    auto [after, before] = Neighbours("waiter.resumed@31");
    EXPECT_EQ(after, "awaited.end@31");
    EXPECT_EQ(before, "waiter.end@31");
}

TEST_F(RoutineTest, WaitingOnRoutinesThatAlreadyEndedGoesOnInTheSameStep) {
    auto done = probe.StartRoutine(LogAround(log, "done", {}));
    ASSERT_FALSE(done.IsRunning());
    // Many in a row: a wrapper waiting on a long list of finished children must not recurse per child.
    int passed = 0;
    probe.StartRoutine([](RoutineHandle finished, int& count) -> Routine {
        for (int i = 0; i < 100000; ++i) {
            co_yield finished;
            ++count;
        }
    }(done, passed));
    // No frame has run yet, so all the waits were passed inside StartRoutine.
    EXPECT_EQ(passed, 100000);
}

TEST_F(RoutineTest, AnyOtherValueWaitsOneFrameAndIsVisibleThroughCurrent) {
    std::vector<std::string> seen;
    auto producer = []() -> Routine {
        co_yield 42;
        co_yield std::string("done");
    };
    // Relays the inner routine's values, as a routine that returns data to its starter does.
    auto relay = [](Routine inner, std::vector<std::string>& out) -> Routine {
        // The relay steps the inner routine itself and owns it as a by-value parameter; the inner
        // one is not started on its own. Yielding the value again makes the relay wait one frame
        // for each: 42 at frame 0, "done" at frame 1, the end at frame 2.
        while (inner.MoveNext()) {
            const auto& value = std::get<std::any>(inner.Current());
            out.push_back(value.type() == typeid(int) ? At(std::to_string(std::any_cast<int>(value)))
                                                      : At(std::any_cast<std::string>(value)));
            co_yield inner.Current();
        }
    };
    auto handle = probe.StartRoutine(relay(producer(), seen));
    EXPECT_THAT(seen, ElementsAre("42@0"));
    loop.RunFrame();
    EXPECT_THAT(seen, ElementsAre("42@0", "done@1"));
    EXPECT_TRUE(handle.IsRunning());
    loop.RunFrame();
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, AStoppedRoutineNeverRunsWhatFollowsItsWait) {
    auto handle = probe.StartRoutine(LogAround(log, "r", {Wait::Seconds{1}}));
    loop.RunFrames(10);
    // Stopped at frame 10 of a wait due at frame 60; the run on to frame 110 goes well past it.
    probe.StopRoutine(handle);
    EXPECT_FALSE(handle.IsRunning());
    loop.RunFrames(100);
    EXPECT_FALSE(log.Contains("r.resumed@60"));
    EXPECT_EQ(scene.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StopAllRoutinesEndsOnlyTheComponentsOwn) {
    // Both components sit on the same object, so this shows that a routine belongs to the
    // component that started it, not to the object.
    auto& other = host.AddComponent<HookProbe>(log, "other");
    auto mine = probe.StartRoutine(LogEvery(log, "mine", Wait::NextFrame{}));
    auto theirs = other.StartRoutine(LogEvery(log, "theirs", Wait::NextFrame{}));
    probe.StopAllRoutines();
    EXPECT_FALSE(mine.IsRunning());
    EXPECT_TRUE(theirs.IsRunning());
}

TEST_F(RoutineTest, ARoutineCanStopItselfMidStep) {
    // Passed by reference because the handle is assigned only when StartRoutine returns. The first
    // step runs before that, so the routine has to wait once before it can use it.
    RoutineHandle self;
    self = probe.StartRoutine([](Component& owner, RoutineHandle& me, HookLog& out) -> Routine {
        co_yield Wait::NextFrame{};
        // Stopping does not cut the running step short: the code goes on to its next co_yield and
        // is not resumed from there.
        owner.StopRoutine(me);
        out.Add("rest of the step");
        co_yield Wait::NextFrame{};
        out.Add("after the wait");
    }(probe, self, log));
    loop.RunFrames(3);
    EXPECT_TRUE(log.Contains("rest of the step"));
    EXPECT_FALSE(log.Contains("after the wait"));
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(RoutineTest, RoutinesEndWhenTheirOwnerIsDestroyedAtTheEndOfTheFrame) {
    auto frames = probe.StartRoutine(LogEvery(log, "frame", Wait::NextFrame{}));
    auto endOfFrame = probe.StartRoutine(LogEvery(log, "endOfFrame", Wait::EndOfFrame{}));
    loop.RunFrames(4);
    probe.onUpdate = [&] {
        probe.onUpdate = nullptr;
        log.Add(At("destroy"));
        Destroy(host);
    };
    loop.RunFrame();
    // Both still run in frame 5: the object goes at its end.
    auto entries = log.Take();
    auto destroyAt = std::find(entries.begin(), entries.end(), "destroy@5");
    ASSERT_NE(destroyAt, entries.end());
    EXPECT_THAT(std::vector<std::string>(destroyAt, entries.end()),
                ElementsAre("destroy@5", "frame", "p.LateUpdate", "endOfFrame", "p.OnDisable", "p.OnDestroy"));
    EXPECT_FALSE(frames.IsRunning());
    EXPECT_FALSE(endOfFrame.IsRunning());
    loop.RunFrames(3);
    // Take emptied the log above, so this shows that nothing was written after the teardown.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(RoutineTest, DeactivatingTheObjectEndsItsRoutinesForGood) {
    // The two waits lie on either side of the deactivation: the first ends in frame 1, the second
    // would end in frame 2.
    auto handle = probe.StartRoutine(LogAround(log, "r", {Wait::NextFrame{}, Wait::NextFrame{}}));
    loop.RunFrame();
    host.SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    host.SetActive(true);
    loop.RunFrames(3);
    EXPECT_TRUE(log.Contains("r.resumed@1"));
    EXPECT_FALSE(log.Contains("r.end@2"));
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutinesRunning) {
    auto handle = probe.StartRoutine(LogAround(log, "r", {Wait::NextFrame{}}));
    // Unlike deactivating the object, this leaves the component's routines alone, and the wait
    // still ends in the next frame.
    probe.SetEnabled(false);
    loop.RunFrame();
    EXPECT_TRUE(log.Contains("r.end@1"));
}

TEST_F(RoutineTest, RoutinesEndingTogetherDoNotWakeEachOtherButOutsideWaitersWake) {
    auto& survivor = scene.CreateObject("Survivor").AddComponent<HookProbe>(log, "s");
    // Ten seconds is far beyond this run, so the outsider can wake in frame 2 only because the
    // awaited routine is ended together with its object.
    auto awaited = probe.StartRoutine(LogAround(log, "awaited", {Wait::Seconds{10}}));
    probe.StartRoutine(LogAround(log, "sibling", {awaited}));
    survivor.StartRoutine(LogAround(log, "outsider", {awaited}));
    loop.RunFrame();
    Destroy(host);
    loop.RunFrame();
    EXPECT_FALSE(log.Contains("sibling.resumed@2"));
    EXPECT_TRUE(log.Contains("outsider.resumed@2"));
    loop.RunFrames(2);
    EXPECT_FALSE(log.Contains("sibling.resumed@3"));
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectMidStepIsSafe) {
    auto handle = probe.StartRoutine([](GameObject& object, HookLog& out) -> Routine {
        co_yield Wait::NextFrame{};
        // This ends the very routine that is running, so its coroutine frame has to stay alive
        // until the next co_yield.
        object.SetActive(false);
        out.Add("rest of the step");
        co_yield Wait::NextFrame{};
        out.Add("after the wait");
    }(host, log));
    loop.RunFrames(3);
    EXPECT_TRUE(log.Contains("rest of the step"));
    EXPECT_FALSE(log.Contains("after the wait"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, StartingARoutineNeedsAnActiveObjectInAScene) {
    host.SetActive(false);
    try {
        probe.StartRoutine(LogAround(log, "r", {}));
        FAIL() << "started on an inactive object";
    } catch (const InvalidOperationError& error) {
        EXPECT_THAT(error.what(), HasSubstr("'Host'"));
    }
    // The refusal comes before the first step, so none of the routine's code has run.
    EXPECT_FALSE(log.Contains("r.start@0"));
}

TEST_F(RoutineTest, AnErrorInTheFirstStepPassesToTheStarterAndEndsTheRoutine) {
    auto failing = []() -> Routine {
        throw ArgumentError("bad first step");
        // Not reached, but without a co_ keyword the lambda would be a plain function that throws
        // before StartRoutine is even called.
        co_return;
    };
    EXPECT_THROW(probe.StartRoutine(failing()), ArgumentError);
    auto throwingAnything = []() -> Routine {
        throw 7;
        co_return;
    };
    // An int has no std::exception base, so this shows that the error reaches the starter with its
    // own type.
    EXPECT_THROW(probe.StartRoutine(throwingAnything()), int);
    loop.RunFrame();
    EXPECT_EQ(scene.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, AnErrorInALaterStepIsLoggedWithTheObjectAndEndsTheRoutine) {
    LogRecorder recorder;
    // Keeps the expected errors out of the test's output. The switch is not tied to this test, so
    // it is turned on again below.
    Log::SetConsoleEnabled(false);
    auto failing = [](bool standard) -> Routine {
        co_yield Wait::NextFrame{};
        if (standard) throw ArgumentError("bad later step");
        throw 7;
    };
    auto standard = probe.StartRoutine(failing(true));
    auto other = probe.StartRoutine(failing(false));
    // Both routines fail in this one frame, so the first error must not keep the second from
    // running.
    EXPECT_NO_THROW(loop.RunFrame());
    Log::SetConsoleEnabled(true);
    EXPECT_FALSE(standard.IsRunning());
    EXPECT_FALSE(other.IsRunning());
    ASSERT_EQ(recorder.Records().size(), 2u);
    EXPECT_THAT(recorder.Records()[0].text, HasSubstr("'Host'"));
    EXPECT_THAT(recorder.Records()[0].text, HasSubstr("bad later step"));
    EXPECT_EQ(recorder.Records()[1].level, LogLevel::Error);
    EXPECT_THAT(recorder.Records()[1].text, HasSubstr("'Host'"));
    loop.RunFrame();
    EXPECT_EQ(recorder.Records().size(), 2u);
}

// OnDestroy still sees an active object, so it may start a routine; that routine must not
// outlive the component it belongs to.
TEST_F(RoutineTest, ARoutineStartedWhileTheOwnerIsTornDownNeverResumesIntoIt) {
    struct Counter : Component {
        int resumes = 0;
        RoutineHandle started;
        void OnDestroy() override {
            started = StartRoutine([](Counter& self) -> Routine {
                for (;;) {
                    co_yield Wait::NextFrame{};
                    ++self.resumes;  // the component is gone by now
                }
            }(*this));
        }
    };
    auto& counter = scene.CreateObject("Counter").AddComponent<Counter>();
    Destroy(counter.GetGameObject());
    loop.RunFrame();
    // The frame before destroyed the counter at its end, so a routine still kept would resume in
    // these. The scene's count is checked because the counter's own fields went with it.
    loop.RunFrames(2);
    EXPECT_EQ(scene.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, ARoutineOfAComponentAddedToAnObjectMidTeardownDiesWithIt) {
    // The child's OnDestroy adds a component to its parent after the parent's own components
    // were torn down; that component's routine must end with the parent's memory.
    struct Looper : Component {
        // Read only after the routine's first wait, so setting it once AddComponent has returned
        // is early enough.
        int* resumes = nullptr;
        void Awake() override {
            StartRoutine([](Looper& self) -> Routine {
                for (;;) {
                    co_yield Wait::NextFrame{};
                    ++*self.resumes;
                }
            }(*this));
        }
    };
    // Lives in the test, so it can still be read when the Looper is gone.
    int resumes = 0;
    auto& parent = scene.CreateObject("Parent");
    auto& child = parent.CreateChild("Child").AddComponent<HookProbe>(log, "child");
    child.onDestroy = [&] { parent.AddComponent<Looper>().resumes = &resumes; };
    Destroy(parent);
    loop.RunFrames(3);
    EXPECT_EQ(resumes, 0);
    EXPECT_EQ(scene.Routines().RunningCount(), 0u);
}

}  // namespace
}  // namespace Engine
