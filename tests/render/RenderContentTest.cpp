/*
 * Loads a small scene written as JSON and checks it from the parsed fields through to the pixels
 * its camera draws. The fixture registers the component types and lays out a content folder on
 * disk with the two assets the scene refers to. The test then parses the text, instantiates it,
 * compares each component with the text and reads the camera's texture back. The types and the
 * folder have to be in place before the parsing starts.
 */
#include "engine/content/ContentFolder.h"
#include "engine/content/PngCodec.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/WorldText.h"
#include "engine/ui/RegisterUITypes.h"
#include "tests/content/TempFolder.h"
#include "tests/render/RenderWorld.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Engine::Testing {
namespace {

// An authored capture rig: a camera drawing into a render texture asset, a textured quad before
// it and a label, every field spelled as content spells it.
constexpr std::string_view Rig = R"({
  "name": "Rig",
  "children": [
    { "name": "CaptureCamera",
      "components": [ { "type": "Camera", "fieldOfView": 40, "nearClipPlane": 0.5, "farClipPlane": 50,
                        "clearFlags": "SolidColor", "backgroundColor": "#00FF00", "depth": 2,
                        "targetTexture": {"asset": "textures/capture"} } ] },
    { "name": "Screen", "transform": { "localPosition": [0, 0, 3] },
      "components": [ { "type": "MeshRenderer", "mesh": "Quad", "size": [1, 0.5, 0], "color": "#FFFFFF",
                        "texture": {"asset": "pictures/red"} } ] },
    { "name": "Label", "transform": { "localPosition": [0, 1, 3] },
      "components": [ { "type": "WorldText", "text": "85\"", "size": 0.25, "color": [1, 1, 0],
                        "alignment": "LowerCenter" } ] }
  ]
})";

class RenderContentTest : public RenderFixture {
protected:
    RenderContentTest() {
        RegisterUITypes();
        RegisterRenderTypes();
        std::filesystem::create_directories(content.Path() / "resources/textures");
        std::filesystem::create_directories(content.Path() / "sprites/pictures");
        // The rig asks for "textures/capture", which is this file without the resources folder and
        // the extension. The stream is a temporary, so the file is closed and complete at the end
        // of the statement.
        std::ofstream(content.Path() / "resources/textures/capture.json")
            << R"({"type": "RenderTexture", "fields": {"width": 32, "height": 16}})";
        // The rig's "pictures/red" in the same way, found under sprites.
        PngCodec::WriteFile(Picture(2, 2, Rgba8{255, 0, 0, 255}), content.Path() / "sprites/pictures/red.png");
        ContentFolder::Set(content.Path());
    }
    // Runs before the members are destroyed, so the assets are let go while their folder still
    // exists, and none stays loaded for a later test.
    ~RenderContentTest() override { Resources::UnloadAll(); }

    TempFolder content;
};

TEST_F(RenderContentTest, AnAuthoredRigLoadsEveryFieldAndDrawsIntoItsTexture) {
    const auto rig = TemplateLoader::Parse(Rig, "rig.json");
    GameObject& root = Instantiate(rig->Root());

    const Camera& camera = *root.Find("CaptureCamera")->GetComponent<Camera>();
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 40);
    EXPECT_FLOAT_EQ(camera.NearClipPlane(), 0.5f);
    EXPECT_FLOAT_EQ(camera.FarClipPlane(), 50);
    EXPECT_EQ(camera.ClearFlags(), CameraClearFlags::SolidColor);
    EXPECT_EQ(camera.BackgroundColor(), Color(0, 1, 0));
    EXPECT_FLOAT_EQ(camera.Depth(), 2);
    // Stops the test here if the reference was not resolved, since the next lines go through the
    // pointer.
    ASSERT_TRUE(camera.TargetTexture());
    EXPECT_EQ(camera.TargetTexture()->Width(), 32);
    EXPECT_EQ(camera.TargetTexture()->Height(), 16);
    EXPECT_EQ(camera.TargetTexture(), Resources::Load<RenderTexture>("textures/capture")) << "shared by path";

    const MeshRenderer& mesh = *root.Find("Screen")->GetComponent<MeshRenderer>();
    EXPECT_EQ(mesh.Mesh(), MeshKind::Quad);
    EXPECT_EQ(mesh.Size(), glm::vec3(1, 0.5f, 0));
    ASSERT_TRUE(mesh.Texture());

    const WorldText& label = *root.Find("Label")->GetComponent<WorldText>();
    EXPECT_EQ(label.GetText(), "85\"");
    EXPECT_FLOAT_EQ(label.Size(), 0.25f);
    EXPECT_EQ(label.Color(), Color(1, 1, 0));
    EXPECT_EQ(label.Alignment(), UI::TextAlignment::LowerCenter);

    // No frame has been run: the read itself has to bring the drawing about.
    const Picture picture = camera.TargetTexture()->ReadPixels();
    EXPECT_EQ(picture.GetPixel(0, 0), (Rgba8{0, 255, 0, 255})) << "background";
    // The centre of the 32 x 16 texture. With 40 degrees from top to bottom, a metre at 3 m is
    // about 7 pixels, so the quad covers about 7 x 4 pixels here and stays clear of the corner.
    const Rgba8 middle = picture.GetPixel(16, 8);
    // The quad is lit and not emissive, so its red is darker than 255; green at 0 shows that none
    // of the background comes through.
    EXPECT_GT(middle.r, 100) << "the red quad in the middle";
    EXPECT_EQ(middle.g, 0);
}

}  // namespace
}  // namespace Engine::Testing
