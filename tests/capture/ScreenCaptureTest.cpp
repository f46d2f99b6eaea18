/*
 * Runs ScreenCapture, which saves what the phone's screen shows and announces it some frames after
 * the request. SetUp gives the scene a camera that draws to the screen and collects the announced
 * URLs. The tests must therefore run frames between a request and its checks, and they cover that
 * timing, the choice of permission component, and captures that are dropped or cannot be saved.
 */
#include "tests/capture/CaptureFixture.h"

#include "capture/ScreenCapture.h"
#include "tests/support/FullDisk.h"

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace CaptureTests {
namespace {

class ScreenCaptureTest : public CaptureFixture {
protected:
    void SetUp() override {
        Start([this](Engine::Scene& scene) {
            MakeCameraOnCube(scene, nullptr);
            capture_ = &AddCapture<ScreenCapture>(scene.CreateObject("Capture"), MakePermissions(scene));
            capture_->OnCapture.Add([this](const std::string& url) { urls_.push_back(url); });
        });
    }

    ScreenCapture* capture_ = nullptr;
    std::vector<std::string> urls_;
};

TEST_F(ScreenCaptureTest, AnnouncesTheScreenOneFrameLater) {
    capture_->CaptureScreenshot();
    EXPECT_TRUE(urls_.empty());
    session_->RunFrame();
    EXPECT_TRUE(urls_.empty()) << "written after this frame";
    // The first frame leaves the file on disk and the second announces it, so a listener can open
    // the picture as soon as it gets the URL.
    EXPECT_TRUE(std::filesystem::exists(ScreenshotPath()));
    session_->RunFrame();

    EXPECT_EQ(urls_, std::vector<std::string>{ScreenshotURL()});
    const Engine::Picture picture = Engine::PngCodec::ReadFile(ScreenshotPath());
    EXPECT_EQ(picture.Width(), phone_.Screen().Width());
    EXPECT_EQ(picture.Height(), phone_.Screen().Height());
    EXPECT_GE(Colours(picture), 2u);
}

TEST_F(ScreenCaptureTest, ACaptureWaitingForThePermissionIsDroppedWithItsComponent) {
    phone_.Permissions().Deny(PermissionsComponent::StoragePermission);
    // A grant is queued, so the capture would go ahead if it outlived its component. Without the
    // grant, the missing file would prove nothing.
    phone_.Permissions().AnswerNextRequest(PermissionsComponent::StoragePermission, Sim::SimPermissions::Answer::Grant);
    capture_->CaptureScreenshot();
    Engine::Destroy(capture_->GetGameObject());
    session_->RunFor(1);
    EXPECT_FALSE(std::filesystem::exists(ScreenshotPath()));
}

TEST_F(ScreenCaptureTest, WithoutAReferenceTheScenesPermissionComponentIsAsked) {
    // This component does not go through AddCapture, so its permission reference stays unset and
    // it has to find the one in the scene.
    auto& unwired = session_->GetScene().CreateObject("Unwired").AddComponent<ScreenCapture>();
    std::vector<std::string> urls;
    unwired.OnCapture.Add([&urls](const std::string& url) { urls.push_back(url); });
    unwired.CaptureScreenshot();
    session_->RunFrames(2);
    EXPECT_EQ(urls, std::vector<std::string>{ScreenshotURL()});

    // Takes away the scene's only permission component, so the next capture has neither a
    // reference nor one to find.
    Engine::Destroy(*session_->GetScene().FindFirstActive<PermissionsComponent>());
    session_->RunFrame();
    auto& alone = session_->GetScene().CreateObject("Alone").AddComponent<ScreenCapture>();
    alone.OnCapture.Add([&urls](const std::string& url) { urls.push_back(url); });
    EXPECT_NO_THROW(alone.CaptureScreenshot());
    session_->RunFrames(2);
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{
                                "ScreenCapture on \"Alone\": no PermissionsComponent is set and the scene has none"});
    EXPECT_EQ(urls.size(), 1u) << "only the wired capture was announced";
}

TEST_F(ScreenCaptureTest, AFileNotWrittenIsNotAnnounced) {
    std::filesystem::create_directories(ScreenshotPath() / "in-the-way");
    capture_->CaptureScreenshot();
    // One frame more than a successful capture needs, so a late announcement would still be
    // caught.
    session_->RunFrames(3);

    EXPECT_TRUE(urls_.empty());
    int errors = 0;
    for (const Engine::LogRecord& record : session_->Logs().Records()) {
        if (record.level != Engine::LogLevel::Error) continue;
        ++errors;
        EXPECT_EQ(record.text.rfind("Screen capture not saved: ", 0), 0u) << record.text;
        // The path is searched for anywhere in the line, as its place depends on the wording of
        // the reason.
        EXPECT_NE(record.text.find(ScreenshotPath().string()), std::string::npos) << record.text;
    }
    // Without this count the loop would also pass on a log with no errors. It also shows that the
    // failure is not logged again on each frame.
    EXPECT_EQ(errors, 1);
}

TEST_F(ScreenCaptureTest, AnEarlierCapturesFileDoesNotAnnounceALaterOneThatFailed) {
    capture_->CaptureScreenshot();
    session_->RunFrames(2);
    ASSERT_EQ(urls_.size(), 1u);
    // The first capture left a regular file here, and a directory can only be created once that is
    // gone.
    std::filesystem::remove(ScreenshotPath());
    // The path exists again, this time as a directory. Finding something there must not be taken
    // as proof that the second capture was written.
    std::filesystem::create_directories(ScreenshotPath() / "in-the-way");
    capture_->CaptureScreenshot();
    session_->RunFrames(2);
    EXPECT_EQ(urls_.size(), 1u);
}

// A capture that does not fit on the disk leaves the last picture whole, under the URL the offer
// still holds, and is not announced.
TEST_F(ScreenCaptureTest, OnAFullDiskTheLastPictureStaysAndNothingIsAnnounced) {
    capture_->CaptureScreenshot();
    session_->RunFrames(2);
    ASSERT_EQ(urls_.size(), 1u);
    const Engine::Picture first = Engine::PngCodec::ReadFile(ScreenshotPath());
    // Changes the picture the next capture would hold, so a replaced file would differ from the
    // first.
    session_->GetScene().FindFirstActive<Engine::Camera>()->SetBackgroundColor({0, 1, 0});
    {
        const Engine::Testing::FullDisk disk(16);
        capture_->CaptureScreenshot();
        // The file is written as the frames run, not in the call above, so they have to run while
        // the disk is still full.
        session_->RunFrames(2);
    }
    EXPECT_EQ(urls_.size(), 1u);
    // Both sides are decoded pictures, so this also shows that the file left on disk is still a
    // readable PNG.
    EXPECT_EQ(Engine::PngCodec::ReadFile(ScreenshotPath()), first);
    EXPECT_TRUE(session_->Logs().Contains(
        Engine::LogLevel::Error,
        "Screen capture not saved: " + ScreenshotPath().string() + ": write failed: No space left on device"));
}

}  // namespace
}  // namespace CaptureTests
