#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/device/ScreenOrientation.h"

#include <memory>

class CameraCapture;

namespace Engine {
class Camera;
class RenderTexture;
}  // namespace Engine

// Keeps the capture camera drawing into the portrait or the landscape texture as the screen turns,
// listening to the application's orientation service while enabled (fetched at each enable, so a
// service gone first is never touched), and sizes that texture to the screen
// as it is held, so the picture is the screen's size in each orientation. The capture component
// that reads the camera's picture ("cameraCapture", optional) is pointed at the same texture in the
// same step, so a capture always reads the texture the camera draws into now.
class RTCameraResizer : public Engine::Component {
public:
    // Portrait and portrait upside down take the portrait texture, every other value the landscape
    // one; the texture taken is sized to the screen held that way.
    void HandleOrientationEvent(Engine::ScreenOrientation orientation);

    // "captureCamera", "portraitRenderTexture", "landscapeRenderTexture", "cameraCapture".
    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    // The application's services are made when its object wakes, which in a loaded scene may come
    // after this one: the resizer first follows in Start, then on every enable after it.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow();

    Engine::Ref<Engine::Camera> captureCamera;
    std::shared_ptr<Engine::RenderTexture> portraitRenderTexture;
    std::shared_ptr<Engine::RenderTexture> landscapeRenderTexture;
    Engine::Ref<CameraCapture> cameraCapture;
    Engine::Subscription orientationChange;
    bool started_ = false;
};
