/*
 * Checks calls that are wired as data, each an object path, a component name and a method name,
 * from a button tap through the capture to the share. Build makes the scene and takes the button's
 * calls as a parameter, so each test decides what a tap does. Results are read from the phone's
 * recorded native calls, the session's log and the files in the two temporary folders.
 */
#include "tests/capture/CaptureFixture.h"

#include "capture/CameraCapture.h"
#include "capture/PhotoShare.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneCall.h"
#include "engine/ui/Button.h"

namespace CaptureTests {
namespace {

// The camera button and the share wired in content alone: the button calls the capture, the
// capture's event the share.
class SceneWiringTest : public CaptureFixture {
protected:
    // There is no SetUp here: button_ and session_ stay null until a test calls this.
    void Build(std::vector<Engine::SceneCall> clicks) {
        Start([this, clicks](Engine::Scene& scene) {
            MakeCameraOnCube(scene, texture_);
            // Capture is a child of AR, so its path in a wired call is "AR/Capture".
            Engine::GameObject& capture = scene.CreateObject("AR").CreateChild("Capture");
            AddCapture<CameraCapture>(capture, MakePermissions(scene)).SetRenderTexture(texture_);
            // The call holds names only, which is why it can be set before the PhotoShare it
            // refers to is added.
            capture.GetComponent<CameraCapture>()->OnCapture.calls = {{"AR/Capture", "PhotoShare", "Share"}};
            capture.AddComponent<PhotoShare>();
            button_ = &scene.CreateObject("CameraButton").AddComponent<Engine::UI::Button>();
            button_->OnClick.calls = clicks;
        });
    }

    std::vector<std::string> SharedPaths() const {
        std::vector<std::string> paths;
        for (const Sim::NativeCall& call : phone_.Native().Calls()) {
            // The path is the third argument of the native share call, after the text before it
            // and a null. std::get throws if that argument is not a string.
            if (call.method == "share") paths.push_back(std::get<std::string>(call.args[2].second.Value()));
        }
        return paths;
    }

    std::shared_ptr<Engine::RenderTexture> texture_ = std::make_shared<Engine::RenderTexture>(30, 40);
    Engine::UI::Button* button_ = nullptr;
};

TEST_F(SceneWiringTest, TheButtonCapturesAndTheCaptureShares) {
    Build({{"AR/Capture", "CameraCapture", "CaptureScreenshot"}});
    button_->Tap();
    EXPECT_EQ(SharedPaths(), std::vector<std::string>{ScreenshotPath().string()});
    EXPECT_TRUE(std::filesystem::is_regular_file(out_.Path() / "shared" / "VantoraTV.png"));
}

TEST_F(SceneWiringTest, ACallThatFindsNothingSaysWhatIsMissingAndTheOthersStillRun) {
    // The cases fail one level deeper each time: no such object, an object without the component,
    // and a component without the method.
    const struct {
        Engine::SceneCall call;
        std::string error;
    } cases[] = {
        {{"AR/Nothing", "CameraCapture", "CaptureScreenshot"},
         "Wired call CameraCapture.CaptureScreenshot on \"AR/Nothing\": the scene has no object \"AR/Nothing\""},
        {{"AR/Capture", "ScreenCapture", "CaptureScreenshot"},
         "Wired call ScreenCapture.CaptureScreenshot on \"AR/Capture\": the object has no ScreenCapture"},
        {{"AR/Capture", "PhotoShare", "Delete"},
         "Wired call PhotoShare.Delete on \"AR/Capture\": PhotoShare offers no method \"Delete\" to wire"},
    };
    for (const auto& c : cases) {
        // Start assigns a new session over the old one, and the new one would be constructed
        // first. Resetting here ends the old session before another is created on the same phone.
        session_.reset();
        // The failing call comes first, so the screenshot written by the second proves that the
        // list goes on after an error.
        Build({c.call, {"AR/Capture", "CameraCapture", "CaptureScreenshot"}});
        button_->Tap();
        EXPECT_TRUE(session_->Logs().Contains(Engine::LogLevel::Error, c.error)) << c.error;
        EXPECT_TRUE(std::filesystem::exists(ScreenshotPath())) << c.error;
        // The data folder outlives the session, so a file left here would satisfy the next case's
        // check without a capture.
        std::filesystem::remove(ScreenshotPath());
    }
}

}  // namespace
}  // namespace CaptureTests
