/*
 * Checks that an exception thrown inside a frame is logged and does not stop the frame, and that
 * the frame number put before a fault's text can be taken off again. The first test lets a hook
 * and a frame system throw in the same frames and counts the records; the second feeds texts with
 * and without a valid prefix to the parser.
 */
#include "HookProbe.h"

#include "engine/core/EngineFaults.h"
#include "engine/core/Errors.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

struct FailingStep : FrameSystem {
    void DispatchPointer() override { throw InvalidOperationError("dispatch broke"); }
};

TEST(HookErrorTest, AFailingHookIsLoggedWithItsPathAndTheFrameGoesOn) {
    HookLog log;
    Scene scene;
    auto& first = scene.CreateObject("Root").CreateChild("Broken").AddComponent<HookProbe>(log, "broken");
    first.onUpdate = [] { throw InvalidOperationError("no page type"); };
    scene.CreateObject("Healthy").AddComponent<HookProbe>(log, "healthy");
    FrameLoop loop(scene);
    FailingStep failing;
    loop.AddSystem(failing);
    LogRecorder records;

    // The system throws before Update in the frame order, yet the Update fault is counted twice,
    // once per frame.
    loop.RunFrames(2);

    EXPECT_EQ(
        records.Count(LogLevel::Error, "Update of Engine::Testing::HookProbe on 'Root/Broken' failed: no page type"),
        2);
    EXPECT_EQ(records.Count(LogLevel::Error, "Frame 1: dispatch broke"), 1);
    EXPECT_TRUE(log.Contains("healthy.Update"));
    EXPECT_TRUE(log.Contains("healthy.LateUpdate"));
}

// Readers of the log (the runner's strict check) count a fault once however many frames caught it.
TEST(HookErrorTest, AFaultCaughtInAFrameReadsBackWithoutItsFrame) {
    EXPECT_EQ(EngineFaults::InFrame(12, "dispatch broke"), "Frame 12: dispatch broke");
    // A frame of -1 means no prefix was recognised and the text comes back whole. That holds for a
    // minus sign, missing digits, a missing colon and a number too large for 64 bits. Just the
    // outermost prefix is removed, so a nested one stays in the text.
    const struct {
        std::string_view text;
        std::string_view what;
        std::int64_t frame;
    } cases[] = {
        {"Frame 12: dispatch broke", "dispatch broke", 12},
        {"Frame 0: Frame 3: nested", "Frame 3: nested", 0},
        {"Frame 7: ", "", 7},
        {"Frame -1: minus", "Frame -1: minus", -1},
        {"Frame : none", "Frame : none", -1},
        {"Frame 12 no colon", "Frame 12 no colon", -1},
        {"Frame 99999999999999999999: too big", "Frame 99999999999999999999: too big", -1},
        {"Update of X on 'Root' failed: no page", "Update of X on 'Root' failed: no page", -1},
        {"", "", -1},
    };
    for (const auto& c : cases) {
        const EngineFaults::Unframed unframed = EngineFaults::WithoutFrame(c.text);
        EXPECT_EQ(unframed.what, c.what) << c.text;
        EXPECT_EQ(unframed.frame, c.frame) << c.text;
    }
}

}  // namespace
}  // namespace Engine::Testing
