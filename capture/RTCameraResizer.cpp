#include "capture/RTCameraResizer.h"

#include "capture/CameraCapture.h"

#include "framework/app/DefaultApplication.h"
#include "framework/page/IOrientationService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

#include <fmt/format.h>

#include <algorithm>

using MVC::Examples::Services::IOrientationService;

namespace {

// The picture is what the shopper shares: the whole screen's size, held as `portrait` says, also
// when the orientation is reported before the screen has turned.
void SizeToScreen(Engine::RenderTexture& texture, bool portrait) {
    const int shorter = std::min(Engine::Screen::Width(), Engine::Screen::Height());
    const int longer = std::max(Engine::Screen::Width(), Engine::Screen::Height());
    if (portrait) {
        texture.SetSize(shorter, longer);
    } else {
        texture.SetSize(longer, shorter);
    }
}

}  // namespace

void RTCameraResizer::Start() {
    started_ = true;
    Follow();
}

void RTCameraResizer::OnEnable() {
    // On the first enable started_ is still false, so nothing is followed until Start; without the
    // test the handler could be added twice.
    if (started_) Follow();
}

void RTCameraResizer::Follow() {
    auto* service = MVC::App::DefaultApplication::FindService<IOrientationService>();
    if (!service) {
        Engine::Log::Error(fmt::format("RTCameraResizer on \"{}\": the application has no orientation service",
                                       GetGameObject().Name()));
        return;
    }
    orientationChange = service->OnOrientationChange().Subscribe(this, &RTCameraResizer::HandleOrientationEvent);
    HandleOrientationEvent(service->LastKnownOrientation());
}

void RTCameraResizer::OnDisable() { orientationChange.Reset(); }

void RTCameraResizer::HandleOrientationEvent(Engine::ScreenOrientation orientation) {
    if (!captureCamera) {
        Engine::Log::Error(fmt::format("RTCameraResizer on \"{}\": no captureCamera is set", GetGameObject().Name()));
        return;
    }
    const bool portrait = orientation == Engine::ScreenOrientation::Portrait ||
                          orientation == Engine::ScreenOrientation::PortraitUpsideDown;
    const auto& target = portrait ? portraitRenderTexture : landscapeRenderTexture;
    if (target) SizeToScreen(*target, portrait);
    captureCamera->SetTargetTexture(target);
    if (cameraCapture) cameraCapture->SetRenderTexture(target);
}

void RTCameraResizer::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("captureCamera", captureCamera);
    visitor.Field("portraitRenderTexture", portraitRenderTexture);
    visitor.Field("landscapeRenderTexture", landscapeRenderTexture);
    visitor.Field("cameraCapture", cameraCapture);
}
