#include "sim/SimAppHost.h"

#include "tests/content/TempFolder.h"

#include "engine/content/PersistentFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// What the host took for written: a file the app made, replaced or wrote over in this run, told
// apart from one that was there before and left alone however its time reads.
TEST(SimAppHostTest, AFileCountsAsWrittenWhenItIsNewOrAnotherOrHoldsOtherBytes) {
    TempFolder data;
    for (const char* name : {"kept", "replaced", "overwritten", "retimed"}) Write(data.Path() / name, "picture");
    const auto written = fs::last_write_time(data.Path() / "overwritten");
    const Sim::SimAppHost host(data.Path());

    ASSERT_FALSE(Engine::PersistentFile(data.Path(), "replaced").Replace("picture"));  // the same bytes, another file
    Write(data.Path() / "overwritten", "pixture");
    fs::last_write_time(data.Path() / "overwritten", written);  // as a write within one tick of the clock leaves it
    fs::last_write_time(data.Path() / "retimed", written + std::chrono::seconds(1));
    Write(data.Path() / "new", "");
    fs::create_directory(data.Path() / "folder");

    const struct {
        const char* name;
        bool written;
    } cases[] = {
        {"kept", false}, {"replaced", true}, {"overwritten", true}, {"retimed", true},
        {"new", true},   {"absent", false},  {"folder", false},
    };
    for (const auto& c : cases) EXPECT_EQ(host.WroteDataFile(c.name), c.written) << c.name;
}

}  // namespace
