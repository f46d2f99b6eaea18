#include "tests/allocation/CountingNew.h"
#include "tests/shell/ShellFixture.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "sim/Session.h"
#include "sim/SimulatedPhone.h"
#include "sim/SoakWalk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Engine::Testing::LiveBytes;
using Engine::Testing::PeakLiveBytes;
using Engine::Testing::RestartPeak;

constexpr std::size_t MiB = std::size_t{1} << 20;

std::string DemoScript() {
    std::ifstream in(fs::path(VANTORA_SOURCE_DIR) / "content" / "scenarios" / "demo.scn");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The heap's peak is what the app itself holds at most, whatever the allocator or the sanitizers
// keep besides, so the bounds below hold on any machine and in any build. What the demo and a walk
// may hold at most: two screens of colour and depth (the screen and the capture's texture), the
// camera's pictures of the room, the snapshots being written, the labels and pictures shown.
constexpr std::size_t AppBound = 120 * MiB;

class MemoryTest : public ShellTests::ShellFixture {};

TEST_F(MemoryTest, TheDemoHoldsAtMostTheAppsBound) {
    TempFolder out;
    RestartPeak();
    ASSERT_EQ(Play("room living-room\n" + DemoScript(), {.outDir = out.Path()}), Sim::RunStatus::Passed)
        << report_.str();
    const std::size_t peak = PeakLiveBytes();
    std::cout << "the demo's heap at its peak: " << peak / MiB << " MiB\n";
    EXPECT_LE(peak, AppBound);
}

// A random walk through the whole app, on a phone as it comes new, from an empty data folder.
class WalkMemoryTest : public testing::Test {
protected:
    WalkMemoryTest() {
        Engine::ProcessState::Relaunch();
        Engine::ContentFolder::Set(fs::path(VANTORA_SOURCE_DIR) / "content");
        RegisterAppTypes();
        Engine::Log::SetConsoleEnabled(false);
    }
    ~WalkMemoryTest() override {
        Engine::Log::SetConsoleEnabled(true);
        Engine::ProcessState::Relaunch();
        Engine::Resources::UnloadAll();
    }
};

// Caches bounded by bytes and pictures let go once unshown keep a long walk, which goes through
// every page, turns the phone and takes pictures, within the bound too.
TEST_F(WalkMemoryTest, AWalkHoldsAtMostTheAppsBound) {
    TempFolder data;
    Sim::SimulatedPhone phone({.dataDir = data.Path(), .outDir = {}});
    Sim::SoakWalk walk(phone, Sim::Session::ContentScenes(), nullptr, {.steps = 1000, .seed = 7});
    RestartPeak();
    const Sim::SoakReport report = walk.Run();
    EXPECT_FALSE(report.failure) << report.failure.value_or("");
    const std::size_t peak = PeakLiveBytes();
    std::cout << "the walk's heap at its peak: " << peak / MiB << " MiB\n";
    EXPECT_LE(peak, AppBound);
}

}  // namespace
