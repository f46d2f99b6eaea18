#include "capture/CameraCapture.h"

#include "engine/content/PersistentFile.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/render/RenderTexture.h"

#include <fmt/format.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// Reads the texture as the active one, as an RGB PNG file, putting back whichever was active, also
// when the read fails.
std::vector<std::uint8_t> ReadAsActive(const std::shared_ptr<Engine::RenderTexture>& texture) {
    struct Restore {
        std::shared_ptr<Engine::RenderTexture> previous = Engine::RenderTexture::Active();
        ~Restore() { Engine::RenderTexture::SetActive(std::move(previous)); }
    } restore;
    Engine::RenderTexture::SetActive(texture);
    return Engine::RenderTexture::Active()->ReadAsPng();
}

}  // namespace

void CameraCapture::Capture() {
    if (!renderTexture) {
        ReportMissing("no renderTexture is set");
        return;
    }
    const std::vector<std::uint8_t> png = ReadAsActive(renderTexture);
    const std::string path = PersistentDataPath();
    Engine::Log::Info(path);
    Engine::PersistentFile file(Engine::Application::PersistentDataPath(), ScreenshotFilename);
    if (auto failure = file.Replace(std::string_view(reinterpret_cast<const char*>(png.data()), png.size()))) {
        Engine::Log::Error(fmt::format("Screenshot {} not saved: {}", path, *failure));
        return;
    }
    OnCapture.Invoke(ScreenshotURL());
}

void CameraCapture::DescribeFields(Engine::FieldVisitor& visitor) {
    // Without the base call, OnCapture would not be visited.
    CaptureComponent::DescribeFields(visitor);
    visitor.Field("renderTexture", renderTexture);
}
