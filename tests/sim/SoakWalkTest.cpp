/*
 * Tests the random user, which writes script lines from a seed and the current screen, and the
 * soak walk, which plays such lines for a number of steps and reports what happened. Some tests
 * only collect lines from a user on a still scene; others run whole walks over scenes built here,
 * with components that throw or abort at a set frame. Failures are checked through the replay
 * script, which must lead back to the same fault, and through the replay file left on disk.
 */
#include "tests/sim/SimFixture.h"

#include "engine/content/ContentFolder.h"
#include "sim/RandomUser.h"
#include "sim/SoakWalk.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>

namespace Sim::Testing {
namespace {

// Throws from Update once the walk has gone on for a while.
class FailsAtFrame : public Engine::Component {
public:
    // The scene's builder sets this after adding the component. It is compared for equality, so
    // the walk has to reach exactly this frame.
    std::int64_t frame = 0;

protected:
    void Update() override {
        if (Engine::Time::FrameCount() == frame) throw std::runtime_error("the set fell off the wall");
    }
};

// Ends the process at once, as a sanitizer's report does: nothing unwinds, nothing is flushed.
class DiesAtFrame : public Engine::Component {
public:
    // Works like the field in FailsAtFrame, so one scene can be built with either component and
    // meet its end at the same frame.
    std::int64_t frame = 0;

protected:
    void Update() override {
        if (Engine::Time::FrameCount() == frame) std::abort();
    }
};

// Binary mode keeps line ends as they are, so the result can be compared exactly with a script in
// memory. A file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A newline at the very end of the text adds no empty last line, which the line counts below
// depend on.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The default scene has two buttons, centred at (250, 200) and (750, 200). Close quits the app and
// so ends a visit, which is how a walk here comes to have several visits.
class SoakWalkTest : public SimFixture {
protected:
    SoakWalkTest() {
        AddScene("walk", [](Engine::Scene& scene) {
            Engine::GameObject& canvas = MakeCanvas(scene);
            MakeButton(canvas, "Next", {100, 100, 300, 200}, "Next");
            MakeButton(canvas, "Close", {600, 100, 300, 200}, "Close", [] { Engine::Application::Quit(); });
        });
    }

    // A short form for walks that need no replay file, rooms or landmarks; those options keep
    // their defaults.
    SoakReport Walk(std::int64_t steps, std::uint64_t seed, std::string scene = "walk") {
        return Walk({.steps = steps, .seed = seed, .scene = std::move(scene)});
    }
    SoakReport Walk(SoakOptions options) {
        SoakWalk walk(phone_, Scenes(), &trace_, std::move(options));
        return walk.Run();
    }
    // The tap-at lines a user writes on the scene, in 400 tries.
    std::vector<std::string> Taps(const std::string& scene, std::uint64_t seed) {
        // The lines are collected but not played, so the screen stays the same for all 400 tries
        // and the user's own choices make the difference. Lines of other kinds are dropped, so
        // fewer than 400 may come back.
        Session& session = MakeSession();
        session.Load(scene);
        session.RunFrame();
        RandomUser user(seed);
        std::vector<std::string> taps;
        for (int i = 0; i < 400; ++i) {
            std::string line = user.NextLine(session);
            if (line.starts_with("tap-at ")) taps.push_back(std::move(line));
        }
        return taps;
    }

    // The name is looked up when a scene is loaded, so a scene added or replaced later is still
    // found. The function holds a pointer to the fixture and must not outlive it.
    SceneSource Scenes() {
        return [this](Engine::Scene& scene, const std::string& name) {
            auto it = scenes_.find(name);
            if (it == scenes_.end()) throw Engine::ContentError("content/scenes/" + name + ".json: no such file");
            it->second(scene);
        };
    }
};

TEST_F(SoakWalkTest, TheSameSeedMakesTheSameChoices) {
    Session& session = MakeSession();
    session.Load("walk");
    session.RunFrame();
    RandomUser first(42), again(42), other(43);
    std::vector<std::string> a, b, c;
    // The three users take turns on one session. Equal lists for the same seed show that a user's
    // draws do not depend on the others.
    for (int i = 0; i < 200; ++i) {
        a.push_back(first.NextLine(session));
        b.push_back(again.NextLine(session));
        c.push_back(other.NextLine(session));
    }
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(std::find(a.begin(), a.end(), "tap-at 250 200"), a.end()) << "the Next button's centre";
}

// A line's numbers are the seed's draws in the order the line reads them, and no compiler's order of
// evaluating arguments changes that: a seed walks the same on every build. On a screen without
// controls, a first line of these kinds takes the draws after the one that picked its kind.
TEST_F(SoakWalkTest, ALineTakesTheSeedsDrawsInTheOrderItReadsThem) {
    // Without controls there is nothing to aim at, so a tap's position is drawn from the whole
    // screen and can be worked out below.
    AddScene("bare", [](Engine::Scene&) {});
    Session& session = MakeSession();
    session.Load("bare");
    session.RunFrame();
    const auto width = static_cast<std::uint64_t>(phone_.Screen().Width());
    const auto height = static_cast<std::uint64_t>(phone_.Screen().Height());
    int taps = 0, drags = 0, twists = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        // The C++ standard fixes this engine's output for a given seed, but not that of its
        // distributions, so the ranges are worked out by hand from raw draws.
        std::mt19937_64 draws(seed);
        draws();  // the kind of line
        const auto below = [&draws](std::uint64_t n) { return draws() % n; };
        // The shift leaves 53 bits, as many as a double holds exactly, and the factor brings them
        // into the range from 0 up to but not including 1. A draw of 2 to the 63rd gives 0.5,
        // which between -120 and 120 is 0.
        const auto between = [&draws](double low, double high) {
            return low + (high - low) * static_cast<double>(draws() >> 11) * 0x1.0p-53;
        };
        const std::string line = RandomUser(seed).NextLine(session);
        if (line.starts_with("tap-at ")) {
            ++taps;
            // Declarators in one declaration are evaluated from left to right, so x takes its draw
            // before y. Calls placed directly among the arguments of format would leave that order
            // to the compiler.
            const std::uint64_t x = below(width), y = below(height);
            EXPECT_EQ(line, fmt::format("tap-at {} {}", x, y)) << "seed " << seed;
        } else if (line.starts_with("drag ")) {
            ++drags;
            const std::uint64_t x0 = below(width), y0 = below(height), x1 = below(width), y1 = below(height);
            // Only the four coordinates are compared; whatever follows them on the line is left
            // open.
            EXPECT_TRUE(line.starts_with(fmt::format("drag {} {} {} {} ", x0, y0, x1, y1)))
                << line << ", seed " << seed;
        } else if (line.starts_with("twist ")) {
            ++twists;
            const double degrees = between(-120, 120), seconds = between(0.1, 0.6);
            EXPECT_EQ(line, fmt::format("twist {:.0f} {:.2f}", degrees, seconds)) << "seed " << seed;
        }
    }
    // Without these counts the test would pass even if no seed gave a line of one of the kinds.
    EXPECT_GT(taps, 0);
    EXPECT_GT(drags, 0);
    EXPECT_GT(twists, 0);
}

TEST_F(SoakWalkTest, AnAppThatEndsIsStartedAgainAndTheWalkGoesOn) {
    const SoakReport report = Walk(300, 5);
    EXPECT_FALSE(report.failure) << *report.failure;
    EXPECT_EQ(report.steps, 300);
    // Steps are counted over the whole walk, not per visit, so 300 steps are reached although the
    // app ends in between.
    EXPECT_GT(report.visits, 1) << "the Close button ends the app";
    EXPECT_GT(report.peakKbAtFifth, 0);
    // A peak cannot fall, so the later reading is at least the earlier one.
    EXPECT_GE(report.peakKbAtEnd, report.peakKbAtFifth);
}

// Late enough for lines of every kind, long ones with their step marks among them.
TEST_F(SoakWalkTest, AnExceptionFromTheAppStopsTheWalkWithAReplayOfTheVisit) {
    // This scene has no Close button, and the failure is expected in visit 1.
    AddScene("fragile", [](Engine::Scene& scene) {
        MakeButton(MakeCanvas(scene), "Next", {100, 100, 300, 200}, "Next");
        scene.CreateObject("Set").AddComponent<FailsAtFrame>().frame = 3000;
    });
    const SoakOptions options{.steps = 1000, .seed = 9, .scene = "fragile"};
    SoakWalk walk(phone_, Scenes(), &trace_, options);
    const SoakReport report = walk.Run();

    ASSERT_TRUE(report.failure);
    EXPECT_NE(report.failure->find("FailsAtFrame on 'Set' failed: the set fell off the wall"), std::string::npos)
        << *report.failure;
    EXPECT_LT(report.steps, 1000);
    const std::string replay = SoakWalk::ReplayScript(options, report);
    // Searching backwards from position 0 can only match at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(replay.rfind(
                  fmt::format("# vantora soak --seed 9 --steps 1000: failed at step {} of visit 1:", report.steps), 0),
              0u)
        << replay;
    // The lines are indexed below, so a shorter list has to end the test here.
    ASSERT_GE(report.visitLines.size(), 3u);
    EXPECT_EQ(report.visitLines[0].rfind("analytics ", 0), 0u);
    EXPECT_EQ(report.visitLines[1], "start fragile");
    // The step that failed is counted in the report, and its line is the last one of the visit.
    EXPECT_THAT(report.visitLines.back(), testing::EndsWith(fmt::format("# step {}", report.steps)));

    // The replay, played on its own, meets the same fault: an error line, which --strict fails.
    EXPECT_EQ(Play(replay, {.defaultScene = "fragile", .strict = true}), RunStatus::Failed) << report_.str();
    EXPECT_THAT(report_.str(), testing::HasSubstr("the set fell off the wall"));
}

TEST_F(SoakWalkTest, ControlsUnderAnOverlayAreNotAimedAt) {
    AddScene("covered", [](Engine::Scene& scene) {
        Engine::GameObject& canvas = MakeCanvas(scene);
        MakeButton(canvas, "Under", {100, 100, 300, 200}, "Under");
        // Added after Under, the shade lies over it and takes its touches. It reaches up to y
        // 1200, so it covers Under, which ends at 300, and leaves Over free from 1500.
        MakeBox(canvas, "Shade", {0, 0, 1080, 1200});
        MakeButton(canvas, "Over", {600, 1500, 300, 200}, "Over");
    });
    const std::vector<std::string> taps = Taps("covered", 3);
    EXPECT_THAT(taps, testing::Contains("tap-at 750 1600")) << "the Over button's centre";
    EXPECT_THAT(taps, testing::Not(testing::Contains("tap-at 250 200"))) << "the Under button lies beneath the shade";
}

TEST_F(SoakWalkTest, AControlTappedLessSoFarIsLikelier) {
    // Ten rows of one name and one search button: a user picking among the eleven alike would tap
    // the search button about one time in eleven.
    AddScene("rows", [](Engine::Scene& scene) {
        Engine::GameObject& canvas = MakeCanvas(scene);
        // The ten rows share one name on purpose, since the test is about how often a name was
        // tapped and not a single object.
        for (int row = 0; row < 10; ++row) MakeButton(canvas, "Row", {0, 200.0f * row, 500, 150}, "Row");
        MakeButton(canvas, "Search", {600, 100, 300, 150}, "Search");
    });
    const std::vector<std::string> taps = Taps("rows", 4);
    const auto search = std::count(taps.begin(), taps.end(), "tap-at 750 175");
    // More than a third of the taps must hit the centre of Search, at 600 + 150 and 100 + 75. Of
    // 300 taps that means at least 101, where an even choice among eleven controls would give
    // about 27.
    EXPECT_GT(search * 3, static_cast<std::ptrdiff_t>(taps.size())) << search << " of " << taps.size();
}

TEST_F(SoakWalkTest, TheReportCountsTheStepsAtEachLandmarkInOrder) {
    const SoakReport report = Walk({.steps = 300,
                                    .seed = 5,
                                    .scene = "walk",
                                    .landmarks = {{.label = "next tapped", .after = "tap-at", .tapped = "Next"},
                                                  {.label = "both shown", .shows = {"Next", "Close"}},
                                                  {.label = "never", .shows = {"Next", "Elsewhere"}}}});
    // The first landmark counts only taps that hit Next, the second each step that shows both
    // buttons, so the first must be smaller. The third needs a control that does not exist and
    // still appears in the report, with 0.
    ASSERT_FALSE(report.failure) << *report.failure;
    ASSERT_EQ(report.landmarks.size(), 3u);
    EXPECT_EQ(report.landmarks[0].first, "next tapped");
    EXPECT_GT(report.landmarks[0].second, 0);
    EXPECT_LT(report.landmarks[0].second, report.landmarks[1].second);
    EXPECT_EQ(report.landmarks[1].second, report.steps) << "both buttons always show";
    EXPECT_EQ(report.landmarks[2], (std::pair<std::string, std::int64_t>("never", 0)));
}

// Given rooms, the walker now and then takes the phone into one of them, never elsewhere; given
// none, never. A visit begins in the room an earlier one left the phone in, as its replay must.
TEST_F(SoakWalkTest, AWalkerGoesOnlyToTheRoomsGivenAndAVisitBeginsInTheRoomItIsIn) {
    Session& session = MakeSession();
    session.Load("walk");
    session.RunFrame();
    RandomUser stays(11), walks(11, {"empty", "small-flat"});
    std::set<std::string> walkedTo;
    for (int i = 0; i < 1000; ++i) {
        EXPECT_THAT(stays.NextLine(session), testing::Not(testing::StartsWith("room ")));
        if (std::string line = walks.NextLine(session); line.starts_with("room ")) walkedTo.insert(std::move(line));
    }
    // Comparing the whole set shows both that each given room was visited and that no other was.
    EXPECT_EQ(walkedTo, (std::set<std::string>{"room empty", "room small-flat"}));

    // Named rooms are read from files, so the content folder must be set before the walk starts.
    Engine::ContentFolder::Set(std::filesystem::path(VANTORA_SOURCE_DIR) / "content");
    const SoakReport report = Walk({.steps = 600, .seed = 3, .scene = "walk", .rooms = {"empty", "small-flat"}});
    ASSERT_FALSE(report.failure) << *report.failure;
    // A first visit has no earlier one to leave the phone in a room, so the checks below need at
    // least two.
    ASSERT_GT(report.visits, 1);
    ASSERT_GE(report.visitLines.size(), 3u);
    EXPECT_THAT(report.visitLines[1], testing::AnyOf("room empty", "room small-flat"));
    EXPECT_EQ(report.visitLines[2], "start walk");
}

TEST_F(SoakWalkTest, TheReplayFileStaysOnlyForAFault) {
    const TempFolder folder;
    const std::filesystem::path replay = folder.Path() / "soak-seed-5.scn";
    // The temporary stream is closed at the end of this statement, so the old file is complete on
    // disk before the walk that must remove it.
    std::ofstream(replay) << "# an earlier walk's\n";
    EXPECT_FALSE(Walk({.steps = 50, .seed = 5, .scene = "walk", .replayFile = replay}).failure);
    EXPECT_FALSE(std::filesystem::exists(replay));

    AddScene("fragile", [](Engine::Scene& scene) {
        MakeButton(MakeCanvas(scene), "Next", {100, 100, 300, 200}, "Next");
        scene.CreateObject("Set").AddComponent<FailsAtFrame>().frame = 40;
    });
    const SoakOptions options{.steps = 1000, .seed = 9, .scene = "fragile", .replayFile = replay};
    const SoakReport report = Walk(options);
    ASSERT_TRUE(report.failure);
    EXPECT_EQ(ReadFile(replay), SoakWalk::ReplayScript(options, report));
}

TEST_F(SoakWalkTest, AProcessThatDiesInAStepLeavesTheVisitUpToThatStep) {
    AddScene("doomed", [](Engine::Scene& scene) {
        MakeButton(MakeCanvas(scene), "Next", {100, 100, 300, 200}, "Next");
        scene.CreateObject("Set").AddComponent<DiesAtFrame>().frame = 40;
    });
    const TempFolder folder;
    const std::filesystem::path replay = folder.Path() / "soak-seed-9.scn";
    // The walk runs in a child process, so the abort ends that one and the test goes on; the
    // replay file stays on disk. The empty pattern accepts any error output.
    EXPECT_DEATH(Walk({.steps = 1000, .seed = 9, .scene = "doomed", .replayFile = replay}), "");

    // The same walk in this process, stopped by an exception at that frame instead, says which
    // step that was.
    AddScene("doomed", [](Engine::Scene& scene) {
        MakeButton(MakeCanvas(scene), "Next", {100, 100, 300, 200}, "Next");
        scene.CreateObject("Set").AddComponent<FailsAtFrame>().frame = 40;
    });
    // This walk is given no replay file, so the one the dead process left is neither overwritten
    // nor removed before it is read.
    const SoakReport report = Walk(1000, 9, "doomed");
    ASSERT_TRUE(report.failure);
    const std::vector<std::string> lines = Lines(ReadFile(replay));
    // Four header lines come before the visit's own lines.
    ASSERT_EQ(lines.size(), report.visitLines.size() + 4) << ReadFile(replay);
    EXPECT_EQ(lines[0],
              "# vantora soak --seed 9 --steps 1000: visit 1 from step 1; the process ended inside the last line below "
              "(a sanitizer's");
    EXPECT_EQ(std::vector(lines.begin() + 4, lines.end()), report.visitLines);
    // The step that killed the process is already in the file, so its line must be written before
    // it is played.
    EXPECT_THAT(lines.back(), testing::EndsWith(fmt::format("# step {}", report.steps)));
}

}  // namespace
}  // namespace Sim::Testing
