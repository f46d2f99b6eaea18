/*
 * Registers the capture and share component types with the engine, then binds method names to
 * member functions for scene content. A name belongs to its component type, so "CaptureScreenshot"
 * and "Share" can each appear under two types.
 */
#include "capture/RegisterCaptureTypes.h"

#include "capture/CameraCapture.h"
#include "capture/PhotoShare.h"
#include "capture/RTCameraResizer.h"
#include "capture/ScreenCapture.h"
#include "capture/SharePanel.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/SceneMethods.h"

void RegisterCaptureTypes() {
    Engine::ComponentTypes::Register<ScreenCapture>();
    Engine::ComponentTypes::Register<CameraCapture>();
    Engine::ComponentTypes::Register<RTCameraResizer>();
    Engine::ComponentTypes::Register<PhotoShare>();
    Engine::ComponentTypes::Register<SharePanel>();
    // CaptureScreenshot is inherited here, so its pointer has the base class's type; the explicit
    // template argument names the component meant.
    Engine::SceneMethods::Register<ScreenCapture>("CaptureScreenshot", &ScreenCapture::CaptureScreenshot);
    Engine::SceneMethods::Register<CameraCapture>("CaptureScreenshot", &CameraCapture::CaptureScreenshot);
    Engine::SceneMethods::Register<PhotoShare>("Share", &PhotoShare::Share);
    Engine::SceneMethods::Register<SharePanel>("Offer", &SharePanel::Offer);
    Engine::SceneMethods::Register<SharePanel>("Share", &SharePanel::Share);
    Engine::SceneMethods::Register<SharePanel>("Save", &SharePanel::Save);
    Engine::SceneMethods::Register<SharePanel>("Dismiss", &SharePanel::Dismiss);
}
