#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/PictureRevision.h"
#include "shell/RegisterAppTypes.h"
#include "sim/ScenarioParser.h"
#include "sim/ScenarioRunner.h"
#include "sim/Session.h"
#include "sim/SimulatedPhone.h"
#include "tests/content/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every scenario of the tests and the demo.
std::vector<fs::path> Scenarios() {
    const fs::path source(VANTORA_SOURCE_DIR);
    std::vector<fs::path> scripts{source / "content" / "scenarios" / "demo.scn"};
    for (const auto& entry : fs::recursive_directory_iterator(source / "tests" / "scenarios")) {
        if (entry.path().extension() == ".scn") scripts.push_back(entry.path());
    }
    std::sort(scripts.begin() + 1, scripts.end());
    return scripts;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The play window draws again only when the PictureRevision has moved, so any change to what the
// screen shows that does not move it would leave the window showing a stale picture. Each
// scenario is played drawing every frame, on a small phone to keep it quick (a script's taps at
// fixed pixels may then miss, which only changes what is checked), and then for half a second at
// rest: a frame drawn without the revision having moved since the last one must look exactly like
// it.
class StillPictureTest : public testing::TestWithParam<fs::path> {
protected:
    StillPictureTest() {
        RegisterAppTypes();
        Engine::ContentFolder::Set(fs::path(VANTORA_SOURCE_DIR) / "content");
        Engine::Log::SetConsoleEnabled(false);
    }
    ~StillPictureTest() override { Engine::Log::SetConsoleEnabled(true); }

    TempFolder data_, out_;
};

TEST_P(StillPictureTest, AFrameWhoseRevisionDidNotMoveLooksLikeTheLastOne) {
    Sim::SimulatedPhone phone({.width = 270, .height = 585, .dataDir = data_.Path(), .outDir = out_.Path()});
    Sim::Session session(phone, Sim::Session::ContentScenes());
    std::optional<std::uint64_t> revision;
    Engine::Picture last;
    int stillFrames = 0;
    int changedFrames = 0;
    std::optional<std::int64_t> staleFrame;  // the first
    session.OnFrame.Add([&] {
        const Engine::Picture& picture = session.Renderer().Snapshot();
        const bool sameSize = picture.Width() == last.Width() && picture.Height() == last.Height();
        if (revision == Engine::PictureRevision::Current() && sameSize) {
            ++stillFrames;
            if (!staleFrame && !(picture == last)) staleFrame = session.FramesRun();
        } else {
            ++changedFrames;
            last = picture;
        }
        revision = Engine::PictureRevision::Current();
    });
    std::ostringstream report;
    Sim::ScenarioRunner runner(session, {.outDir = out_.Path()}, report);
    // Half a second more at the end, where the app comes to rest, with exact tracking: a phone's
    // tracked pose shakes in every frame.
    runner.Run(Sim::ScenarioParser::Parse(Read(GetParam()) + "\ntracking exact\nframes 30\n"));
    EXPECT_EQ(staleFrame, std::nullopt) << "the picture changed without the revision moving";
    EXPECT_GT(stillFrames, 0) << "nothing was checked";
    EXPECT_GT(changedFrames, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, StillPictureTest, testing::ValuesIn(Scenarios()), [](const auto& info) {
    std::string name = fs::relative(info.param, VANTORA_SOURCE_DIR).replace_extension().string();
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

}  // namespace
