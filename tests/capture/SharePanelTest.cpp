/*
 * Drives the share panel by tapping its buttons in code and checks what reaches the phone's native
 * side. The fixture builds a camera, a capture component and an inactive object that holds the
 * panel, then links them by object, component and method name, so a capture opens the panel and
 * each button calls back into it. The tests read the outcome from the recorded native calls, the
 * copies left in the output folder and the logged error lines.
 */
#include "tests/capture/CaptureFixture.h"

#include "capture/CameraCapture.h"
#include "capture/PhotoShare.h"
#include "capture/SharePanel.h"
#include "tests/support/FullDisk.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

#include <gmock/gmock.h>

#include <vector>

namespace CaptureTests {
namespace {

// After a capture the panel offers the picture: its buttons share it or save it to the gallery,
// all wired in content.
class SharePanelTest : public CaptureFixture {
protected:
    void SetUp() override {
        Start([this](Engine::Scene& scene) {
            MakeCameraOnCube(scene, texture_);
            Engine::GameObject& capture = scene.CreateObject("Capture");
            capture_ = &AddCapture<CameraCapture>(capture, MakePermissions(scene));
            capture_->SetRenderTexture(texture_);
            // The object named here is created a few lines further down, which works because the
            // link holds names and not pointers.
            capture_->OnCapture.calls = {{"Offer", "SharePanel", "Offer"}};
            auto& share = capture.AddComponent<PhotoShare>();
            Engine::GameObject& offer = scene.CreateObject("Offer");
            offer.SetActive(false);  // awakes once its fields are set, as a loaded scene's do
            panel_ = &offer.CreateChild("Panel");
            for (const char* action : {"Share", "Save", "Dismiss"}) {
                auto& button = panel_->CreateChild(action).AddComponent<Engine::UI::Button>();
                button.OnClick.calls = {{"Offer", "SharePanel", action}};
                buttons_.push_back(&button);
            }
            FieldSetter setter;
            setter.refs = {{"panel", panel_}, {"photoShare", &share}};
            offer.AddComponent<SharePanel>().DescribeFields(setter);
            offer.SetActive(true);
        });
    }

    std::vector<std::string> Methods() const {
        std::vector<std::string> methods;
        for (const Sim::NativeCall& call : phone_.Native().Calls()) {
            // Each share or save first constructs a helper, recorded as "<init>"; leaving those
            // out keeps just the methods called on it.
            if (call.method != "<init>") methods.push_back(call.method);
        }
        return methods;
    }

    std::shared_ptr<Engine::RenderTexture> texture_ = std::make_shared<Engine::RenderTexture>(30, 40);
    CameraCapture* capture_ = nullptr;
    Engine::GameObject* panel_ = nullptr;
    std::vector<Engine::UI::Button*> buttons_;  // share, save, dismiss
};

TEST_F(SharePanelTest, ShowsAfterACaptureAndSharesOrSavesThatPicture) {
    EXPECT_FALSE(panel_->ActiveSelf());
    buttons_[0]->Tap();
    EXPECT_TRUE(Methods().empty()) << "nothing to share before a capture";

    capture_->CaptureScreenshot();
    EXPECT_TRUE(panel_->ActiveSelf());
    buttons_[0]->Tap();
    buttons_[1]->Tap();
    EXPECT_EQ(Methods(), (std::vector<std::string>{"share", "addToPublicMediaAndView"}));
    // The two taps record four calls: constructor, share, constructor, gallery save. Index 3 is
    // therefore the save.
    EXPECT_EQ(phone_.Native().Calls()[3].args, (Sim::TraceParams{{"String", ScreenshotPath().string()}}));
    EXPECT_TRUE(std::filesystem::is_regular_file(out_.Path() / "gallery" / "VantoraTV.png"));

    buttons_[2]->Tap();
    EXPECT_FALSE(panel_->ActiveSelf());
}

// A tap whose native call fails (the share sheet's or the gallery's copy meets a full disk) says
// what failed and why, once, and the panel stays for another try.
TEST_F(SharePanelTest, ANativeCallThatFailsIsAnErrorLineAndThePanelStays) {
    // The picture is captured before the disk fills, so it is the copies made by the two taps that
    // fail.
    capture_->CaptureScreenshot();
    {
        const Engine::Testing::FullDisk disk(4);
        EXPECT_NO_THROW(buttons_[0]->Tap());
        EXPECT_NO_THROW(buttons_[1]->Tap());
    }
    const std::vector<std::string> errors = ErrorLines();
    // Stops on another count, since the loop below uses the number of errors to index the two
    // expected entries.
    ASSERT_EQ(errors.size(), 2u);
    const struct {
        std::string start;
        std::filesystem::path copy;
    } expected[] = {
        {"Sharing " + ScreenshotURL() + " failed: ", out_.Path() / "shared" / "VantoraTV.png"},
        {"Saving " + ScreenshotURL() + " to the gallery failed: ", out_.Path() / "gallery" / "VantoraTV.png"}};
    for (std::size_t i = 0; i < errors.size(); ++i) {
        // A search with rfind from position 0 can match only at the start, so a result of 0 means
        // the line begins with the expected text.
        EXPECT_EQ(errors[i].rfind(expected[i].start, 0), 0u) << errors[i];
        EXPECT_THAT(errors[i],
                    testing::HasSubstr(expected[i].copy.string() + ": write failed: No space left on device"));
    }
    EXPECT_TRUE(panel_->ActiveSelf());
}

}  // namespace
}  // namespace CaptureTests
