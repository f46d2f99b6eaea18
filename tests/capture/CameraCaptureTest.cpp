/*
 * Runs CameraCapture in a simulated phone session, with a camera that draws a red cube on blue
 * into a 90 x 120 texture. SetUp wires the component and records each URL it announces, and the
 * tests then request a capture and look at those URLs, the PNG on disk and the error log. Between
 * them they cover the written picture, the active texture, the storage permission, and captures
 * that cannot be made or saved.
 */
#include "tests/capture/CaptureFixture.h"

#include "capture/CameraCapture.h"

#include "tests/support/FullDisk.h"

#include "engine/core/GameObject.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace CaptureTests {
namespace {

// Reads the whole file unconverted. A file that cannot be opened gives an empty vector, so check
// the size before indexing.
std::vector<char> Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class CameraCaptureTest : public CaptureFixture {
protected:
    void SetUp() override {
        Start([this](Engine::Scene& scene) {
            camera_ = &MakeCameraOnCube(scene, texture_);
            capture_ = &AddCapture<CameraCapture>(scene.CreateObject("Capture"), MakePermissions(scene));
            capture_->SetRenderTexture(texture_);
            capture_->OnCapture.Add([this](const std::string& url) {
                urls_.push_back(url);
                // Looked up inside the listener, because a check after the capture returns could
                // not tell whether the file or the announcement came first.
                fileAtAnnouncement_ = std::filesystem::exists(ScreenshotPath());
            });
        });
    }

    std::shared_ptr<Engine::RenderTexture> texture_ = std::make_shared<Engine::RenderTexture>(90, 120);
    Engine::Camera* camera_ = nullptr;
    // Camera and capture belong to scene objects, and these pointers only refer to them. They are
    // set while Start loads the scene.
    CameraCapture* capture_ = nullptr;
    std::vector<std::string> urls_;
    bool fileAtAnnouncement_ = false;
};

TEST_F(CameraCaptureTest, WritesWhatTheCaptureCameraSeesAndAnnouncesItBeforeReturning) {
    capture_->CaptureScreenshot();

    // No frame has run since the request, so the announcement must have been made within the call
    // itself.
    ASSERT_EQ(urls_, std::vector<std::string>{ScreenshotURL()});
    EXPECT_TRUE(fileAtAnnouncement_);
    EXPECT_EQ(urls_[0].rfind("file:///", 0), 0u) << urls_[0];
    EXPECT_EQ(capture_->ScreenshotURL(), "file://" + capture_->PersistentDataPath());
    const std::vector<char> png = Bytes(ScreenshotPath());
    ASSERT_GT(png.size(), 26u);
    // A PNG has an 8-byte signature, then 8 bytes of chunk length and type, 4 of width, 4 of
    // height and 1 of bit depth, which puts the colour type at index 25. The size assertion above
    // keeps this index in range.
    EXPECT_EQ(png[25], 2) << "colour type: RGB without alpha";
    const Engine::Picture picture = Engine::PngCodec::ReadFile(ScreenshotPath());
    EXPECT_EQ(picture.Width(), 90);
    EXPECT_EQ(picture.Height(), 120);
    EXPECT_GE(Colours(picture), 2u) << "the cube on the background";
    EXPECT_TRUE(session_->Logs().Contains(Engine::LogLevel::Info, ScreenshotPath().string()));
}

TEST_F(CameraCaptureTest, ASecondCaptureReplacesTheFileUnderTheSameURL) {
    capture_->CaptureScreenshot();
    const std::vector<char> first = Bytes(ScreenshotPath());
    // Green replaces blue, so a rewritten file must differ in its bytes although its URL stays the
    // same.
    camera_->SetBackgroundColor({0, 1, 0});
    session_->RunFrame();
    capture_->CaptureScreenshot();

    ASSERT_EQ(urls_.size(), 2u);
    EXPECT_EQ(urls_[0], urls_[1]);
    EXPECT_NE(Bytes(ScreenshotPath()), first);
}

TEST_F(CameraCaptureTest, PutsBackTheTextureThatWasActive) {
    auto other = std::make_shared<Engine::RenderTexture>(4, 4);
    Engine::RenderTexture::SetActive(other);
    capture_->CaptureScreenshot();
    EXPECT_EQ(Engine::RenderTexture::Active(), other);
    // The active texture is static and would outlive this test. The blocked-file test below
    // expects it to be null.
    Engine::RenderTexture::SetActive(nullptr);
}

// A file that cannot be written is logged once, with the path, and returns to the caller as any
// capture does: nothing is announced.
TEST_F(CameraCaptureTest, AFileThatCannotBeWrittenIsAnErrorLineAndNothingIsAnnounced) {
    // A directory with an entry in it now stands at the picture's path, so the file can be neither
    // opened for writing there nor renamed over it.
    std::filesystem::create_directories(ScreenshotPath() / "in-the-way");
    EXPECT_NO_THROW(capture_->CaptureScreenshot());
    EXPECT_TRUE(urls_.empty());
    // The active texture has to be put back on the failing path as well.
    EXPECT_EQ(Engine::RenderTexture::Active(), nullptr);
    const std::vector<std::string> errors = ErrorLines();
    ASSERT_EQ(errors.size(), 1u);
    // Only the start is compared, since the reason that follows comes from the failed write.
    EXPECT_EQ(errors[0].rfind("Screenshot " + ScreenshotPath().string() + " not saved: ", 0), 0u) << errors[0];
}

TEST_F(CameraCaptureTest, OnAFullDiskTheLastPictureStaysAndTheErrorSaysWhy) {
    capture_->CaptureScreenshot();
    const std::vector<char> first = Bytes(ScreenshotPath());
    camera_->SetBackgroundColor({0, 1, 0});
    {
        // The object lives for this block alone, so the log and the file are examined after it is
        // gone.
        const Engine::Testing::FullDisk disk(16);
        EXPECT_NO_THROW(capture_->CaptureScreenshot());
    }
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{"Screenshot " + ScreenshotPath().string() +
                                                     " not saved: write failed: No space left on device"});
    EXPECT_EQ(urls_.size(), 1u) << "the failed capture is not announced";
    EXPECT_EQ(Bytes(ScreenshotPath()), first);
}

TEST_F(CameraCaptureTest, WaitsForTheStoragePermissionAndCapturesOnceItIsGranted) {
    // The fixture grants this permission, so it is withdrawn first and a grant is queued as the
    // answer to the coming request. That answer needs session time to arrive, which is why nothing
    // is announced straight after the call.
    phone_.Permissions().Deny(PermissionsComponent::StoragePermission);
    phone_.Permissions().AnswerNextRequest(PermissionsComponent::StoragePermission, Sim::SimPermissions::Answer::Grant);
    capture_->CaptureScreenshot();
    EXPECT_TRUE(urls_.empty());
    session_->RunFor(1);
    EXPECT_EQ(urls_, std::vector<std::string>{ScreenshotURL()});
}

TEST_F(CameraCaptureTest, ARefusedPermissionCapturesNothingAndSaysNothing) {
    phone_.Permissions().Deny(PermissionsComponent::StoragePermission);
    // No grant is queued here, unlike in the test above, so the permission stays denied.
    capture_->CaptureScreenshot();
    session_->RunFor(2);
    EXPECT_TRUE(urls_.empty());
    EXPECT_FALSE(std::filesystem::exists(ScreenshotPath()));
    for (const Engine::LogRecord& record : session_->Logs().Records()) {
        EXPECT_NE(record.level, Engine::LogLevel::Error) << record.text;
    }
}

TEST_F(CameraCaptureTest, WithoutATextureTheCaptureSaysWhichComponentLacksItAndDoesNothing) {
    capture_->SetRenderTexture(nullptr);
    EXPECT_NO_THROW(capture_->CaptureScreenshot());
    // The quoted name is that of the object SetUp created, which lets a reader of the log find the
    // component.
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{"CameraCapture on \"Capture\": no renderTexture is set"});
    EXPECT_TRUE(urls_.empty());
    EXPECT_FALSE(std::filesystem::exists(ScreenshotPath()));
}

}  // namespace
}  // namespace CaptureTests
