/*
 * Checks that a resizer moves a camera and its capture component together between a portrait and a
 * landscape texture, and gives each texture the screen's size. Build lays out the scene, with the
 * application either before or after the resizer, and the application's registry supplies the
 * orientation service the resizer follows. Most tests turn the simulated phone, run a frame, and
 * compare the textures that camera and capture now hold.
 */
#include "tests/capture/CaptureFixture.h"

#include "capture/CameraCapture.h"
#include "capture/RTCameraResizer.h"

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"

#include <string>
#include <utility>
#include <vector>

namespace CaptureTests {
namespace {

using Engine::ScreenOrientation;

class RTCameraResizerTest : public CaptureFixture {
protected:
    // Virtual, so a derived fixture can build the same scene with the application placed last.
    void SetUp() override { Build(AppObject::First); }

    enum class AppObject { First, Last };

    // A loaded scene wakes its objects in order, so an application listed last has no services
    // yet when the resizer is enabled.
    void Build(AppObject appObject) {
        Start([this, appObject](Engine::Scene& scene) {
            if (appObject == AppObject::First) MakeApp(scene);
            // The camera starts without a texture, and the capture below is given none either. Any
            // texture found on them later was put there by the resizer.
            camera_ = &MakeCameraOnCube(scene, nullptr);
            Engine::GameObject& capture = scene.CreateObject("Capture");
            capture.SetActive(false);  // enabled once its fields are set, as a loaded scene's are
            capture_ = &AddCapture<CameraCapture>(capture, MakePermissions(scene));
            resizer_ = &capture.AddComponent<RTCameraResizer>();
            FieldSetter setter;
            // The keys must equal the field names that DescribeFields reports. FieldSetter passes
            // over a key that matches no field without a word, and the field then stays unset.
            setter.refs = {{"captureCamera", camera_}, {"cameraCapture", capture_}};
            setter.assets = {{"portraitRenderTexture", portrait_}, {"landscapeRenderTexture", landscape_}};
            resizer_->DescribeFields(setter);
            capture.SetActive(true);
            if (appObject == AppObject::Last) MakeApp(scene);
        });
    }

    static void MakeApp(Engine::Scene& scene) {
        Engine::GameObject& app = scene.CreateObject("App");
        // The registry looks for an active InputOrientationService when it is configured, so this
        // component goes on before the application that creates the registry.
        app.AddComponent<MVC::Examples::Services::InputOrientationService>();
        app.AddComponent<ServicesOnlyApp>();
    }

    static std::pair<int, int> Size(const Engine::RenderTexture& texture) {
        return {texture.Width(), texture.Height()};
    }

    void Turn(ScreenOrientation orientation) {
        phone_.Screen().SetOrientation(orientation);
        // The turn reaches the resizer through the session's frame, so the textures are worth
        // comparing only after it.
        session_->RunFrame();
    }

    // Both sizes are far from the screen's 1080 x 2340, so a texture that matches the screen must
    // have been resized.
    std::shared_ptr<Engine::RenderTexture> portrait_ = std::make_shared<Engine::RenderTexture>(30, 60);
    std::shared_ptr<Engine::RenderTexture> landscape_ = std::make_shared<Engine::RenderTexture>(60, 30);
    Engine::Camera* camera_ = nullptr;
    CameraCapture* capture_ = nullptr;
    RTCameraResizer* resizer_ = nullptr;
};

TEST_F(RTCameraResizerTest, StartsOnThePortraitTextureOfAPhoneHeldUpright) {
    // Compares pointers: it must be this very texture, not another of the same size.
    EXPECT_EQ(camera_->TargetTexture(), portrait_);
    EXPECT_EQ(capture_->RenderTexture(), portrait_);
    EXPECT_EQ(Size(*portrait_), (std::pair{1080, 2340})) << "the screen's size";
}

TEST_F(RTCameraResizerTest, FollowsEachTurnWithTheCameraAndTheCaptureTogether) {
    const struct {
        ScreenOrientation orientation;
        bool portrait;
    } turns[] = {
        {ScreenOrientation::LandscapeLeft, false},
        {ScreenOrientation::PortraitUpsideDown, true},
        {ScreenOrientation::LandscapeRight, false},
        {ScreenOrientation::Portrait, true},
    };
    // The phone starts upright and each entry changes the shape, so no step can pass on the
    // texture left by the one before. Both landscape and both portrait orientations are visited.
    for (const auto& turn : turns) {
        Turn(turn.orientation);
        const auto& expected = turn.portrait ? portrait_ : landscape_;
        EXPECT_EQ(camera_->TargetTexture(), expected) << Engine::ToString(turn.orientation);
        EXPECT_EQ(capture_->RenderTexture(), expected) << Engine::ToString(turn.orientation);
        EXPECT_EQ(Size(*expected), (std::pair{phone_.Screen().Width(), phone_.Screen().Height()}))
            << Engine::ToString(turn.orientation);
    }
}

// An orientation service may report a turn before the screen reads turned: the texture still takes
// the shape of the orientation reported.
TEST_F(RTCameraResizerTest, SizesEachTextureInTheShapeOfItsOrientation) {
    // Calls the handler without turning the phone, so the screen still reads 1080 x 2340. The
    // landscape texture has to come out 2340 x 1080, which copying the screen's width and height
    // as they stand would not give.
    resizer_->HandleOrientationEvent(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(Size(*landscape_), (std::pair{2340, 1080}));
    resizer_->HandleOrientationEvent(ScreenOrientation::PortraitUpsideDown);
    EXPECT_EQ(Size(*portrait_), (std::pair{1080, 2340}));
}

TEST_F(RTCameraResizerTest, ACaptureInLandscapeIsTheScreensSizeHeldSideways) {
    Turn(ScreenOrientation::LandscapeLeft);
    capture_->CaptureScreenshot();
    // The file takes its size from the texture the capture was switched to, so 2340 x 1080 shows
    // that the turn reached the capture as well as the camera.
    const Engine::Picture picture = Engine::PngCodec::ReadFile(ScreenshotPath());
    EXPECT_EQ(picture.Width(), 2340);
    EXPECT_EQ(picture.Height(), 1080);
    EXPECT_GE(Colours(picture), 2u);
}

class RTCameraResizerBeforeAppTest : public RTCameraResizerTest {
protected:
    void SetUp() override { Build(AppObject::Last); }
};

TEST_F(RTCameraResizerBeforeAppTest, FollowsAnApplicationListedAfterIt) {
    // Start has loaded the scene and run one frame by now. The resizer must have found the late
    // application within that time, without a turn to prompt it.
    EXPECT_EQ(camera_->TargetTexture(), portrait_);
    Turn(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(camera_->TargetTexture(), landscape_);
    EXPECT_EQ(capture_->RenderTexture(), landscape_);
}

TEST_F(RTCameraResizerTest, WhileDisabledItNoLongerFollows) {
    resizer_->SetEnabled(false);
    Turn(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(camera_->TargetTexture(), portrait_);
    resizer_->SetEnabled(true);
    // No frame runs after enabling, so the current orientation must be applied within SetEnabled.
    EXPECT_EQ(camera_->TargetTexture(), landscape_) << "takes up the orientation when enabled again";
}

// The orientation service is a scene object and may go first: the resizer keeps the texture it
// has, says the service is missing when it is enabled again, and never touches the service.
TEST_F(RTCameraResizerTest, OutlivesTheOrientationService) {
    Turn(ScreenOrientation::LandscapeLeft);
    Engine::Destroy(*session_->GetScene().FindFirstActive<MVC::Examples::Services::InputOrientationService>());
    // Gives the removal a frame to take effect before the resizer is disabled and enabled.
    session_->RunFrame();
    resizer_->SetEnabled(false);
    resizer_->SetEnabled(true);
    // The phone is upright again, but nothing reports it to the resizer any more, so the landscape
    // texture is expected to stay.
    Turn(ScreenOrientation::Portrait);

    EXPECT_EQ(camera_->TargetTexture(), landscape_);
    EXPECT_EQ(capture_->RenderTexture(), landscape_);
    // The whole log is compared: enabling adds one line from the service lookup and one from the
    // resizer, while disabling and the later turn add none.
    EXPECT_EQ(ErrorLines(),
              (std::vector<std::string>{"Service of type MVC::Examples::Services::IOrientationService does not exist",
                                        "RTCameraResizer on \"Capture\": the application has no orientation service"}));
}

}  // namespace
}  // namespace CaptureTests
