#pragma once

#include "capture/CaptureComponent.h"

#include "engine/core/Routine.h"

#include <memory>

// Saves the whole screen as drawn, the interface included, as the screenshot file, and announces
// its URL through OnCapture in the frame after the engine has written it (one frame after a
// capture asked for during a frame). A capture whose file was not written announces nothing; the
// engine logs the error.
class ScreenCapture : public CaptureComponent {
protected:
    void Capture() override;

private:
    struct Outcome {
        bool done = false;
        bool written = false;
    };
    Engine::Routine AnnounceOnceWritten(std::shared_ptr<const Outcome> outcome);
};
