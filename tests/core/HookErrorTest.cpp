/*
 * Checks that an exception from a component hook or a frame system is logged as an error while the
 * rest of the frame still runs.
 */
#include "HookProbe.h"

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
    // Nested under Root so that the message has to show the full path.
    auto& first = scene.CreateObject("Root").CreateChild("Broken").AddComponent<HookProbe>(log, "broken");
    first.onUpdate = [] { throw InvalidOperationError("no page type"); };
    scene.CreateObject("Healthy").AddComponent<HookProbe>(log, "healthy");
    FrameLoop loop(scene);
    FailingStep failing;
    loop.AddSystem(failing);
    LogRecorder records;

    loop.RunFrames(2);

    // The hook throws in both frames, which also shows that a failing component goes on being
    // called.
    EXPECT_EQ(records.Count(LogLevel::Error, "Update of Engine::Testing::HookProbe on 'Root/Broken' failed: no page type"), 2);
    // This message carries the frame number, so it matches once.
    EXPECT_EQ(records.Count(LogLevel::Error, "Frame 1: dispatch broke"), 1);
    EXPECT_TRUE(log.Contains("healthy.Update"));
    EXPECT_TRUE(log.Contains("healthy.LateUpdate"));
}

}  // namespace
}  // namespace Engine::Testing
