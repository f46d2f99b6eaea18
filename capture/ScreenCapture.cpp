#include "capture/ScreenCapture.h"

#include "engine/render/ScreenCapture.h"

void ScreenCapture::Capture() {
    auto outcome = std::make_shared<Outcome>();
    Engine::ScreenCapture::CaptureScreenshot(std::string(ScreenshotFilename), [outcome](bool written) {
        *outcome = {true, written};
    });
    StartRoutine(AnnounceOnceWritten(outcome));
}

Engine::Routine ScreenCapture::AnnounceOnceWritten(std::shared_ptr<const Outcome> outcome) {
    // Waits before testing, so even an instant write is announced a frame later.
    do {
        co_yield Engine::Wait::NextFrame{};
    } while (!outcome->done);
    if (outcome->written) OnCapture.Invoke(ScreenshotURL());
}
