/*
 * Plays sprite lists of four, two, one and no pictures through a ScanAnimation and checks which
 * picture the Image beside it shows at each fixed step. Each case writes its pictures and a
 * SpriteList to a catalogue folder, then builds an object from a JSON template that refers to the
 * list. A recorder joins that object last, and frames run until it has as many entries as the case
 * expects.
 */
#include "tests/catalogue/CatalogueFolder.h"

#include "ar/RegisterARTypes.h"
#include "ar/ScanAnimation.h"

#include "engine/content/TemplateLoader.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterUITypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using CatalogueTest::CatalogueFolder;
using CatalogueTest::Json;
using ::testing::ElementsAreArray;

// Notes, at every fixed step after the animation's, which frame the image shows (-1: none).
class FrameRecorder : public Engine::Component {
public:
    std::vector<std::shared_ptr<Engine::Picture>> frames;
    std::vector<int> shown;

protected:
    void FixedUpdate() override {
        const auto& sprite = GetComponent<Engine::UI::Image>()->Sprite();
        const auto found = std::find(frames.begin(), frames.end(), sprite);
        // Pictures are compared by shared pointer, so an index is found only when the Image holds
        // the very object that Load put in frames; an image without a sprite records -1.
        shown.push_back(found == frames.end() ? -1 : static_cast<int>(found - frames.begin()));
    }
};

TEST(ScanAnimationTest, PlaysItsFramesForwardAndBackOnePerFixedStep) {
    struct Case {
        int images;
        std::vector<int> shown;
    };
    // The end frames are not repeated at the turns: four images give 0 1 2 3 2 1 and start over, a
    // cycle of 2 * (4 - 1) = 6 steps.
    const Case cases[] = {
        {4, {0, 1, 2, 3, 2, 1, 0, 1, 2, 3}},
        {2, {0, 1, 0, 1, 0, 1}},
        {1, {0, 0, 0}},
        {0, {-1, -1, -1}},
    };
    Engine::RegisterUITypes();
    RegisterARTypes();
    CatalogueFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.images);
        Json sprites = Json::array();
        for (int i = 0; i < c.images; ++i) {
            // The image count is part of the name, as in Scan4-0 and Scan2-0, so no case reuses
            // another's asset names.
            const std::string name = "Scan" + std::to_string(c.images) + "-" + std::to_string(i);
            folder.WritePicture(name, {std::uint8_t(i), 0, 0, 255});
            sprites.push_back({{"asset", name}});
        }
        const std::string list = "ScanFrames" + std::to_string(c.images);
        folder.WriteResource(list, {{"type", "SpriteList"}, {"fields", {{"sprites", sprites}}}});
        // Faster than the fixed steps, so that each step shows the next frame.
        const Json animation = {
            {"name", "ScanAnimation"},
            {"ui", true},
            {"components",
             {{{"type", "Image"}}, {{"type", "ScanAnimation"}, {"sprites", {{"asset", list}}}, {"fps", 1000}}}}};
        Engine::Scene scene("scan");
        Engine::FrameLoop loop(scene);
        Engine::GameObject& object =
            Engine::Instantiate(Engine::TemplateLoader::Parse(animation.dump(), "scan.json")->Root());
        auto& recorder = object.AddComponent<FrameRecorder>();
        for (int i = 0; i < c.images; ++i) {
            recorder.frames.push_back(
                Engine::Resources::Load<Engine::Picture>("Scan" + std::to_string(c.images) + "-" + std::to_string(i)));
        }

        while (recorder.shown.size() < c.shown.size()) loop.RunFrame();

        EXPECT_THAT(recorder.shown, ElementsAreArray(c.shown));
    }
}

}  // namespace
