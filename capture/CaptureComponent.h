#pragma once

#include "capture/ImageCaptureEvent.h"
#include "capture/ScreenshotFile.h"

#include "engine/core/Component.h"

#include <string>
#include <string_view>

// What the two capture components share: the screenshot file, the event announcing its URL, and
// the step every capture starts with. Each subclass saves its own picture in Capture().
class CaptureComponent : public Engine::Component {
public:
    static constexpr std::string_view ScreenshotFilename = ScreenshotFile::Filename;

    ImageCaptureEvent OnCapture;

    std::string PersistentDataPath() const { return ScreenshotFile::Path(); }
    std::string ScreenshotURL() const { return ScreenshotFile::URL(); }

    // Starts a capture and returns; wired in content.
    void CaptureScreenshot();

    // "OnCapture".
    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    virtual void Capture() = 0;
};
