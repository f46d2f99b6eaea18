#pragma once

#include "capture/ImageCaptureEvent.h"
#include "capture/ScreenshotFile.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>

class PermissionsComponent;

// What the two capture components share: the screenshot file, the event announcing its URL, and
// the step every capture starts with: the storage permission, asked of the scene's permission
// component. Each subclass saves its own picture in Capture(), once the permission is held; while
// it is refused nothing is captured and nothing is said. Finds by search in the loaded scene,
// unless authored: the PermissionsComponent.
class CaptureComponent : public Engine::Component {
public:
    static constexpr std::string_view ScreenshotFilename = ScreenshotFile::Filename;

    ImageCaptureEvent OnCapture;

    std::string PersistentDataPath() const { return ScreenshotFile::Path(); }
    std::string ScreenshotURL() const { return ScreenshotFile::URL(); }

    // Starts a capture and returns; wired in content. The permission component is the one set in
    // the scene, else (as content cannot refer across the scene's root objects) the scene's first
    // active one, found on first use; with neither, an error line naming this component, and no
    // capture.
    void CaptureScreenshot();

    // "PermissionsComponent", "OnCapture".
    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    virtual void Capture() = 0;

    // An error line naming this component and its object, for wiring a capture lacks at run time.
    void ReportMissing(std::string_view what) const;

private:
    Engine::Ref<::PermissionsComponent> PermissionsComponent;
};
