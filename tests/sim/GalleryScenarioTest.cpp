#include "SimFixture.h"

#include "engine/content/ContentFolder.h"
#include "engine/content/PngCodec.h"
#include "engine/content/RegisterContentTypes.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/RegisterUITypes.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace Sim::Testing {
namespace {

namespace fs = std::filesystem;

// tests/scenarios/ui/gallery.scn on the real content, with its trace read back for what the script
// itself cannot see: which control each touch went to.
class GalleryScenarioTest : public SimFixture {
protected:
    GalleryScenarioTest() {
        Engine::RegisterContentTypes();
        Engine::RegisterUITypes();
        Engine::RegisterRenderTypes();
        Engine::ContentFolder::Set(fs::path(VANTORA_SOURCE_DIR) / "content");
        AddScene("ui-gallery", [](Engine::Scene& scene) { Engine::SceneLoader::Load("ui-gallery", scene); });
    }

    static std::string Script() {
        std::ifstream file(fs::path(VANTORA_SOURCE_DIR) / "tests" / "scenarios" / "ui" / "gallery.scn");
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // The control that the last tap aimed at `target` went to ("" for none).
    std::string ReceiverOf(const std::string& target) const {
        std::string receiver = "(never tapped)";
        for (const nlohmann::json& tap : TraceRecords("tap")) {
            if (tap["target"] == target) receiver = tap["receiver"].is_null() ? "" : tap["receiver"].get<std::string>();
        }
        return receiver;
    }

    TempFolder out_;
};

TEST_F(GalleryScenarioTest, EveryTouchReachesTheControlAPersonWouldExpect) {
    RunnerOptions options;
    options.outDir = out_.Path();
    ASSERT_EQ(Play(Script(), options), RunStatus::Passed) << report_.str();

    // The glass's canvas group blocks no touches, so the button beneath it gets them.
    EXPECT_EQ(ReceiverOf("GlassPanel"), "CoveredButton");
    // A control that is not interactable still catches its touch; nothing beneath gets it.
    EXPECT_EQ(ReceiverOf("LockedButton"), "LockedButton");
    EXPECT_EQ(ReceiverOf("LockedToggle"), "LockedToggle");
    // With the dropdown's list open, a tap beside it lands on the list's blocker.
    EXPECT_EQ(ReceiverOf("Title"), "Blocker");
    EXPECT_EQ(ReceiverOf("tap-text \"Blue\""), "Option 2");
}

TEST_F(GalleryScenarioTest, WritesEachPictureAtTheScreenSizeOfItsOrientation) {
    RunnerOptions options;
    options.outDir = out_.Path();
    ASSERT_EQ(Play(Script(), options), RunStatus::Passed) << report_.str();

    const std::map<std::string, std::pair<int, int>> sizes = {
        {"portrait.png", {1080, 2340}},
        {"toggled.png", {1080, 2340}},
        {"dropdown-open.png", {1080, 2340}},
        {"landscape.png", {2340, 1080}},
        {"landscape-dropdown-open.png", {2340, 1080}},
        {"landscape-changed.png", {2340, 1080}},
    };
    EXPECT_EQ(TraceRecords("file").size(), sizes.size());
    for (const auto& [name, size] : sizes) {
        SCOPED_TRACE(name);
        const Engine::Picture picture = Engine::PngCodec::ReadFile(out_.Path() / "gallery" / name);
        EXPECT_EQ(picture.Width(), size.first);
        EXPECT_EQ(picture.Height(), size.second);
    }
}

}  // namespace
}  // namespace Sim::Testing
