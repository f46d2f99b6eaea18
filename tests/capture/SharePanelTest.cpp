/*
 * Checks the panel that appears after a capture and passes the picture to sharing or to the
 * gallery. Content wiring carries the control: the capture's event calls Offer on the panel's
 * component, and each button calls the method that bears its own name. The test taps the buttons
 * in turn and reads the native calls that the phone recorded.
 */
#include "tests/capture/CaptureFixture.h"

#include "capture/CameraCapture.h"
#include "capture/PhotoShare.h"
#include "capture/SharePanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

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
            // Names an object that is created further down; the call is held as names, so it can
            // be set first.
            capture_->OnCapture.calls = {{"Offer", "SharePanel", "Offer"}};
            auto& share = capture.AddComponent<PhotoShare>();
            Engine::GameObject& offer = scene.CreateObject("Offer");
            offer.SetActive(false);  // awakes once its fields are set, as a loaded scene's do
            panel_ = &offer.CreateChild("Panel");
            // Each word serves as both the child's name and the wired method's name. The order
            // also fixes the indices in buttons_: 0 shares, 1 saves and 2 dismisses.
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
            // Constructor calls are left out, so the result lists just the actions carried out on
            // the helper objects.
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
    // SetUp deactivates only the parent object, so the panel itself must have been hidden when its
    // component awoke.
    EXPECT_FALSE(panel_->ActiveSelf());
    buttons_[0]->Tap();
    EXPECT_TRUE(Methods().empty()) << "nothing to share before a capture";

    capture_->CaptureScreenshot();
    EXPECT_TRUE(panel_->ActiveSelf());
    buttons_[0]->Tap();
    // Saving still works after sharing, so a share does not use up the offered picture.
    buttons_[1]->Tap();
    EXPECT_EQ(Methods(), (std::vector<std::string>{"share", "addToPublicMediaAndView"}));
    // Both actions construct a helper first: call 0 constructs, 1 shares, 2 constructs and 3
    // saves. Index 3 is thus the gallery call, whose single argument is the path without its file
    // scheme.
    EXPECT_EQ(phone_.Native().Calls()[3].args, (Sim::TraceParams{{"String", ScreenshotPath().string()}}));
    EXPECT_TRUE(std::filesystem::is_regular_file(out_.Path() / "gallery" / "VantoraTV.png"));

    buttons_[2]->Tap();
    EXPECT_FALSE(panel_->ActiveSelf());
}

}  // namespace
}  // namespace CaptureTests
