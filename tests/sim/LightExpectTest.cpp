/*
 * Plays "expect light" against a scene of known brightness and compares the outcome with each
 * table row, where an empty text means the expectation holds.
 */
#include "SimFixture.h"

namespace Sim::Testing {
namespace {

struct LightCase {
    bool sessionRuns;
    std::string line;
    std::string found;  // empty: the expect holds
};

void PrintTo(const LightCase& c, std::ostream* out) { *out << c.line << (c.sessionRuns ? "" : " (no session)"); }

// The fixture's room has nothing in it: the camera sees only its background, (0.16, 0.16, 0.17),
// whose luminance is 0.161.
class LightExpectTest : public SimFixture, public testing::WithParamInterface<LightCase> {
protected:
    LightExpectTest() {
        AddScene("empty", [](Engine::Scene&) {});
    }
};

TEST_P(LightExpectTest, HoldsWithinTheToleranceOrSaysWhatWasEstimated) {
    const auto& [sessionRuns, line, found] = GetParam();
    // Set before the scene starts, so the script runs with or without an AR session from its first
    // frame.
    phone_.Tracking().SetSessionRunning(sessionRuns);
    ExpectOutcome("start empty", line, found);
}

// Against 0.161, the rows 0.179 and 0.145 are off by 0.018 and 0.016 and hold; 0.19 and 0.13 are
// off by 0.029 and 0.031 and fail.
INSTANTIATE_TEST_SUITE_P(
    Table, LightExpectTest,
    testing::Values(LightCase{true, "expect light 0.161", ""}, LightCase{true, "expect light 0.179", ""},
                    LightCase{true, "expect light 0.145", ""},
                    LightCase{true, "expect light 0.19", "the light estimate's brightness is 0.161"},
                    LightCase{true, "expect light 0.13", "the light estimate's brightness is 0.161"},
                    LightCase{false, "expect light 0.161", "there is no light estimate: no AR session runs"}));

}  // namespace
}  // namespace Sim::Testing
