#include "tests/sim/SimFixture.h"

#include "sim/RandomUser.h"
#include "sim/SoakWalk.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Sim::Testing {
namespace {

// Throws from Update once the walk has gone on for a while.
class FailsAtFrame : public Engine::Component {
public:
    std::int64_t frame = 0;

protected:
    void Update() override {
        if (Engine::Time::FrameCount() == frame) throw std::runtime_error("the set fell off the wall");
    }
};

class SoakWalkTest : public SimFixture {
protected:
    SoakWalkTest() {
        AddScene("walk", [](Engine::Scene& scene) {
            Engine::GameObject& canvas = MakeCanvas(scene);
            MakeButton(canvas, "Next", {100, 100, 300, 200}, "Next");
            MakeButton(canvas, "Close", {600, 100, 300, 200}, "Close", [] { Engine::Application::Quit(); });
        });
    }

    SoakReport Walk(std::int64_t steps, std::uint64_t seed, std::string scene = "walk") {
        SoakWalk walk(phone_, Scenes(), &trace_, {.steps = steps, .seed = seed, .scene = std::move(scene)});
        return walk.Run();
    }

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
    for (int i = 0; i < 200; ++i) {
        a.push_back(first.NextLine(session));
        b.push_back(again.NextLine(session));
        c.push_back(other.NextLine(session));
    }
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(std::find(a.begin(), a.end(), "tap-at 250 200"), a.end()) << "the Next button's centre";
}

TEST_F(SoakWalkTest, AnAppThatEndsIsStartedAgainAndTheWalkGoesOn) {
    const SoakReport report = Walk(300, 5);
    EXPECT_FALSE(report.failure) << *report.failure;
    EXPECT_EQ(report.steps, 300);
    EXPECT_GT(report.visits, 1) << "the Close button ends the app";
    EXPECT_GT(report.peakKbAtEnd, 0);
}

TEST_F(SoakWalkTest, AnExceptionFromTheAppStopsTheWalkWithAReplayOfTheVisit) {
    AddScene("fragile", [](Engine::Scene& scene) {
        MakeButton(MakeCanvas(scene), "Next", {100, 100, 300, 200}, "Next");
        scene.CreateObject("Set").AddComponent<FailsAtFrame>().frame = 40;
    });
    const SoakOptions options{.steps = 1000, .seed = 9, .scene = "fragile"};
    SoakWalk walk(phone_, Scenes(), &trace_, options);
    const SoakReport report = walk.Run();

    ASSERT_TRUE(report.failure);
    EXPECT_NE(report.failure->find("FailsAtFrame on 'Set' failed: the set fell off the wall"),
              std::string::npos)
        << *report.failure;
    EXPECT_LT(report.steps, 1000);
    const std::string replay = SoakWalk::ReplayScript(options, report);
    EXPECT_EQ(replay.rfind(fmt::format("# vantora soak --seed 9 --steps 1000: failed at step {} of visit 1:", report.steps), 0),
              0u)
        << replay;
    ASSERT_GE(report.visitLines.size(), 3u);
    EXPECT_EQ(report.visitLines[0].rfind("analytics ", 0), 0u);
    EXPECT_EQ(report.visitLines[1], "start fragile");
}

}  // namespace
}  // namespace Sim::Testing
