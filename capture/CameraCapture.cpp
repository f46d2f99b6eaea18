#include "capture/CameraCapture.h"

#include "engine/content/PersistentFile.h"
#include "engine/content/PngCodec.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/render/RenderTexture.h"

#include <fmt/format.h>

#include <string_view>

namespace {

// Reads the texture as the active one, putting back whichever was active, also when the read fails.
Engine::Picture ReadAsActive(const std::shared_ptr<Engine::RenderTexture>& texture) {
    struct Restore {
        std::shared_ptr<Engine::RenderTexture> previous = Engine::RenderTexture::Active();
        ~Restore() { Engine::RenderTexture::SetActive(std::move(previous)); }
    } restore;
    Engine::RenderTexture::SetActive(texture);
    return Engine::RenderTexture::Active()->ReadPixels(Engine::TextureFormat::RGB24);
}

}  // namespace

void CameraCapture::Capture() {
    if (!renderTexture) {
        ReportMissing("no renderTexture is set");
        return;
    }
    const std::vector<std::uint8_t> png =
        Engine::PngCodec::Encode(ReadAsActive(renderTexture), Engine::PngChannels::Rgb);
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
    CaptureComponent::DescribeFields(visitor);
    visitor.Field("renderTexture", renderTexture);
}
