#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Image.h"
#include "tests/render/RenderWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace Engine::Testing {
namespace {

// A feed that counts its draws and whose revision the test sets (none: it cannot tell).
class CountingFeed : public CameraFeed {
public:
    int draws = 0;
    std::optional<std::uint64_t> revision = 1;
    Color color = Color(0.2f, 0.3f, 0.4f);

    void Draw(DrawBackend& backend, DrawTarget&) override {
        ++draws;
        backend.Clear(color);
    }
    std::optional<std::uint64_t> Revision() const override { return revision; }
};

// A camera looking at a box, a quad and a label, with the renderer keeping what it drew.
class KeptFrameTest : public RenderFixture {
protected:
    KeptFrameTest() {
        render.Renderer().SetCameraFeed(&counting);
        camera = &scene.CreateObject("Camera").AddComponent<Camera>();
        box = &Shape(MeshKind::Box, {-0.5f, 0, 5});
        quad = &Shape(MeshKind::Quad, {0.6f, 0.4f, 5});
        label = &scene.CreateObject("Label").AddComponent<WorldText>();
        label->GetTransform().SetPosition({0, -0.8f, 4});
        label->SetText("42");
        label->SetSize(0.5f);
    }

    MeshRenderer& Shape(MeshKind kind, glm::vec3 position) {
        GameObject& object = scene.CreateObject("Shape");
        object.GetTransform().SetPosition(position);
        auto& mesh = object.AddComponent<MeshRenderer>();
        mesh.SetMesh(kind);
        mesh.SetSize({0.6f, 0.6f, 0.6f});
        return mesh;
    }

    // The picture a renderer that has kept nothing draws of the scene as it is.
    Picture Fresh() {
        CountingFeed same = counting;
        SceneRenderer renderer;
        renderer.SetCameraFeed(&same);
        const auto frame = renderer.Backend().CreateTarget(screen.width, screen.height, TargetDepth::Kept);
        renderer.DrawFrame(scene, *frame);
        return renderer.Backend().Read(*frame);
    }

    CountingFeed counting;
    Camera* camera = nullptr;
    MeshRenderer* box = nullptr;
    MeshRenderer* quad = nullptr;
    WorldText* label = nullptr;
};

TEST_F(KeptFrameTest, AFrameThatLooksAsTheLastIsNotDrawnAgain) {
    const Picture first = render.Snapshot();
    const Picture second = render.Snapshot();
    EXPECT_EQ(counting.draws, 1);
    EXPECT_EQ(second, first);
}

TEST_F(KeptFrameTest, AnythingThatChangesThePictureDrawsItAgain) {
    // clang-format off
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a shape moves", [&] { box->GetTransform().SetPosition({-0.4f, 0, 5}); }},
        {"a shape turns", [&] { quad->GetTransform().Rotate({0, 0, 1}, 30); }},
        {"a colour", [&] { quad->SetColor(Color(1, 0, 0)); }},
        {"a size", [&] { box->SetSize({0.5f, 2, 1}); }},
        {"a shape", [&] { box->SetMesh(MeshKind::Plane); }},
        {"a texture", [&] { quad->SetTexture(std::make_shared<Picture>(2, 2, Rgba8{0, 255, 0, 255})); }},
        {"emissive", [&] { box->SetEmissive(true); }},
        {"hidden", [&] { quad->GetGameObject().SetActive(false); }},
        {"a label's text", [&] { label->SetText("43"); }},
        {"the camera moves", [&] { camera->GetTransform().SetPosition({0.1f, 0, 0}); }},
        {"its field of view", [&] { camera->SetFieldOfView(50); }},
        {"the feed", [&] { counting.revision = 2, counting.color = Color(0.5f, 0.1f, 0.1f); }},
        {"the screen turns", [&] { screen.width = 80, screen.height = 40; }},
    };
    // clang-format on
    render.Snapshot();
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        const int draws = counting.draws;
        change();
        const Picture drawn = render.Snapshot();
        EXPECT_EQ(counting.draws, draws + 1);
        EXPECT_EQ(drawn, Fresh());
    }
}

// A texture's picture counts with its revision: one changed in place shows.
TEST_F(KeptFrameTest, ATextureChangedInPlaceShows) {
    quad->SetTexture(std::make_shared<Picture>(2, 2, Rgba8{0, 255, 0, 255}));
    render.Snapshot();
    render.Snapshot();
    const int draws = counting.draws;
    quad->Texture()->Fill(Rgba8{0, 0, 255, 255});
    EXPECT_EQ(render.Snapshot(), Fresh());
    EXPECT_EQ(counting.draws, draws + 1);
}

// While the picture changes in every frame no copy of it is kept; once it stays, one more frame is
// drawn and kept, and the frames after it are copies.
TEST_F(KeptFrameTest, APictureChangingInEveryFrameIsKeptOnceItStays) {
    render.Snapshot();
    for (int frame = 1; frame <= 3; ++frame) {
        quad->GetTransform().Rotate({0, 0, 1}, 10);
        EXPECT_EQ(render.Snapshot(), Fresh()) << "turning, frame " << frame;
        EXPECT_EQ(counting.draws, 1 + frame);
    }
    EXPECT_EQ(render.Snapshot(), Fresh());
    EXPECT_EQ(counting.draws, 5) << "the first still frame is drawn again, to be kept";
    EXPECT_EQ(render.Snapshot(), Fresh());
    render.Snapshot();
    EXPECT_EQ(counting.draws, 5) << "then copied";
}

// Canvases are drawn in every frame on top of what was kept.
TEST_F(KeptFrameTest, TheCanvasesAreDrawnOverAKeptFrame) {
    render.Snapshot();
    GameObject& canvas = MakeCanvas();
    MakeBox(canvas, "Panel", {0, 0, 10, 10}).AddComponent<UI::Image>().SetColor(Color(1, 1, 0));
    EXPECT_EQ(Pixel(5, 5), (Rgba8{255, 255, 0, 255}));
    EXPECT_EQ(counting.draws, 1);
}

TEST_F(KeptFrameTest, AFeedThatCannotTellDrawsEveryFrame) {
    counting.revision = std::nullopt;
    render.Snapshot();
    render.Snapshot();
    EXPECT_EQ(counting.draws, 2);
}

// A camera into a texture (the capture camera) draws only when its texture is read, so the screen
// is still kept while the texture's camera moves, and every read sees the scene as it is then.
TEST_F(KeptFrameTest, ACameraIntoATextureDrawsWhenItsTextureIsReadAndLeavesTheScreenKept) {
    auto texture = std::make_shared<RenderTexture>(8, 8);
    Camera& mirror = scene.CreateObject("Mirror").AddComponent<Camera>();
    mirror.SetTargetTexture(texture);
    render.Snapshot();
    mirror.GetTransform().SetPosition({0.3f, 0, 0});
    render.Snapshot();
    EXPECT_EQ(counting.draws, 1) << "the screen's feed, once";

    const Picture before = texture->ReadPixels();
    EXPECT_EQ(counting.draws, 2) << "the texture's own feed";
    counting.color = Color(0.9f, 0.1f, 0.1f);
    const Picture after = texture->ReadPixels();
    EXPECT_EQ(counting.draws, 3);
    EXPECT_NE(after, before) << "a second read draws again";
    EXPECT_EQ(after.GetPixel(0, 0), Rgba8::FromColor(counting.color)) << "the feed behind the texture's camera";
}

}  // namespace
}  // namespace Engine::Testing
