/*
 * Plays short scripts on scenes built by hand and compares the whole narration with the expected
 * text. Each test registers its scene with AddScene; Narrate then runs the script through a
 * ScenarioRunner whose step and tap events feed a StepNarrator that writes to a string. Because
 * the full text is compared, an added line, a missing line or a changed order fails the test.
 */
#include "sim/StepNarrator.h"

#include "SimFixture.h"

#include "engine/device/NativeBridge.h"
#include "engine/device/Platform.h"
#include "sim/SimNativeBridge.h"

#include <fstream>
#include <string>

namespace Sim::Testing {
namespace {

class StepNarratorTest : public SimFixture {
protected:
    // What the narrator tells of `script` played from the scene `scene`; the script must pass.
    std::string Narrate(const std::string& scene, const std::string& script) {
        Session& session = MakeSession();
        ScenarioRunner runner(session, {.defaultScene = scene, .outDir = {}}, report_);
        std::ostringstream out;
        StepNarrator narrator(session, out);
        // Both hooks go on before Run, which plays the whole script before it returns; a narrator
        // added later would have nothing to tell.
        runner.OnStep.Add(&narrator, &StepNarrator::Describe);
        runner.OnTap.Add(&narrator, &StepNarrator::Tapped);
        // A script that does not pass marks the test as failed and prints the report, but the
        // narration is still returned, so the caller's comparison shows how far it got.
        EXPECT_EQ(runner.Run(ScenarioParser::Parse(script)), RunStatus::Passed) << report_.str();
        return out.str();
    }
};

TEST_F(StepNarratorTest, TellsEachStepWhatTookTheTapAndWhatTheScreenShows) {
    AddScene("menu", [](Engine::Scene& scene) {
        Engine::GameObject& canvas = MakeCanvas(scene);
        Engine::GameObject& next = MakeButton(canvas, "NextButton", {0, 0, 200, 100}, "Next");
        // Capturing the reference `next` binds to the GameObject itself, so the callback still
        // works after this builder has returned, as long as the scene keeps the object. Hiding it
        // changes the visible labels from "Next | Done" to "Done".
        MakeButton(canvas, "DoneButton", {300, 0, 200, 100}, "Done", [&next] { next.SetActive(false); });
    });
    // The point 900 900 lies outside both buttons, so step 3 names nothing as the receiver. The
    // labels are told at steps 2 and 4, where they change, and left out at 3 and 5, where they
    // stay the same.
    EXPECT_EQ(Narrate("menu", "rotate landscape-right\nstart\ntap-at 900 900\ntap DoneButton\nframes 1\n"),
              "  1. rotate landscape-right\n"
              "     the screen is 2340x1080, landscape-right\n"
              "  2. start\n"
              "     on screen: Next | Done\n"
              "  3. tap-at 900 900\n"
              "     the touch went to: nothing\n"
              "  4. tap DoneButton\n"
              "     the touch went to: DoneButton\n"
              "     on screen: Done\n"
              "  5. frames 1\n");
}

// The demo silences the console log; the narration is where a broken view shows.
TEST_F(StepNarratorTest, TellsTheErrorLinesEachStepLogged) {
    AddScene("broken", [](Engine::Scene& scene) {
        MakeButton(MakeCanvas(scene), "Break", {0, 0, 200, 100}, "Break", [] {
            // Both lines are logged in one tap, but the expected text holds the error alone: a
            // warning must not reach the narration.
            Engine::Log::Error("the view is broken");
            Engine::Log::Warning("the view is slow");
        });
    });
    EXPECT_EQ(Narrate("broken", "start\ntap Break\nframes 1\n"),
              "  1. start\n"
              "     on screen: Break\n"
              "  2. tap Break\n"
              "     the touch went to: Break\n"
              "     error: the view is broken\n"
              "  3. frames 1\n");
}

// A person would see the share sheet, the gallery or the map app open; the narration says so.
TEST_F(StepNarratorTest, TellsWhatWasHandedToOtherApps) {
    const std::string picture = (data_.Path() / "picture.png").string();
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // tap hands its path over.
    std::ofstream(picture) << "not looked at";
    // The path is copied into the builder and again into the tap callback, which runs after this
    // function object may be gone.
    AddScene("share", [picture](Engine::Scene& scene) {
        Engine::GameObject& canvas = MakeCanvas(scene);
        MakeButton(canvas, "Share", {0, 0, 200, 100}, "Share", [picture] {
            auto& bridge = Engine::Platform::Get<Engine::NativeBridge>();
            const Engine::NativeObject share =
                bridge.Construct(std::string(SimNativeBridge::ShareClass), {bridge.CurrentActivity()});
            // The picture's path is the one text among these arguments that is not empty, and it
            // is what the share sheet line must show.
            bridge.Call(share, "share", {std::string(), nullptr, picture, std::string(), 1});
            bridge.Call(share, "addToPublicMediaAndView", {picture});
        });
        MakeButton(canvas, "Map", {300, 0, 200, 100}, "Map",
                   [] { Engine::Application::OpenURL("https://maps.example.com/maps/dir//1,2/@1,2/"); });
    });
    EXPECT_EQ(Narrate("share", "start\ntap Share\ntap Map\n"),
              "  1. start\n"
              "     on screen: Share | Map\n"
              "  2. tap Share\n"
              "     the touch went to: Share\n"
              "     the share sheet opens with: " +
                  picture +
                  "\n"
                  "     the gallery adds: " +
                  picture +
                  "\n"
                  "  3. tap Map\n"
                  "     the touch went to: Map\n"
                  "     a link opens: https://maps.example.com/maps/dir//1,2/@1,2/\n");
}

}  // namespace
}  // namespace Sim::Testing
