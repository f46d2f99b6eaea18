#pragma once

#include "capture/CaptureComponent.h"

#include <memory>

namespace Engine {
class RenderTexture;
}

// Saves what the capture camera sees, read from the render texture it draws into, as the
// screenshot file (24-bit RGB PNG at the texture's size), and announces its URL through OnCapture
// before CaptureScreenshot returns. A file that cannot be written is an error line with the path and
// the system's reason, and nothing is announced; the earlier picture stays as it was.
class CameraCapture : public CaptureComponent {
public:
    // The texture read; authored as "renderTexture".
    const std::shared_ptr<Engine::RenderTexture>& RenderTexture() const { return renderTexture; }
    void SetRenderTexture(std::shared_ptr<Engine::RenderTexture> texture) { renderTexture = std::move(texture); }

    // "renderTexture", "OnCapture".
    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    void Capture() override;

private:
    std::shared_ptr<Engine::RenderTexture> renderTexture;
};
