/*
 * Tests the contract between the scene renderer and its drawing backends. A picture's revision
 * stands for its pixels, so a backend can keep a copy for as long as the number stays; the first
 * tests fix when it moves. The next ones check which calls the software backend refuses and what
 * its scaling and copying do to colour and depth. The last ones draw a whole scene through a
 * backend that wraps the software one, to see which pictures are handed over and when a kept frame
 * is drawn again.
 */
#include "engine/core/Errors.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/render/RenderWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <utility>

namespace Engine::Testing {
namespace {

TEST(PictureContentRevisionTest, MovesAtEveryWriteAndStaysForReadsAndCopies) {
    Picture picture(4, 3, Rgba8{1, 2, 3, 255});
    const std::uint64_t first = picture.Revision();
    EXPECT_EQ(picture.Revision(), first);
    // The const reference picks the reading accessors. The non-const Row, RowWords and Bytes hand
    // out writable pixels and count as writes, as the table below expects.
    const Picture& reader = picture;
    reader.Row(1);
    reader.RowWords(2);
    reader.Bytes();
    reader.GetPixel(0, 0);
    EXPECT_EQ(picture.Revision(), first) << "reading";
    const Picture copy = picture;
    EXPECT_EQ(copy.Revision(), first) << "a copy has the same pixels";
    EXPECT_NE(Picture(4, 3, Rgba8{1, 2, 3, 255}).Revision(), first) << "another picture, even with equal pixels";

    // clang-format off
    const std::pair<const char*, std::function<void(Picture&)>> writes[] = {
        {"Row", [](Picture& p) { p.Row(0)[0] = 9; }},
        {"RowWords", [](Picture& p) { p.RowWords(1)[0] = 9; }},
        {"Bytes", [](Picture& p) { p.Bytes()[0] = 9; }},
        {"SetPixel", [](Picture& p) { p.SetPixel(1, 1, {}); }},
        {"Fill", [](Picture& p) { p.Fill({}); }},
        {"assignment", [](Picture& p) { p = Picture(2, 2); }},
    };
    // clang-format on
    std::set<std::uint64_t> seen{first};
    // The set holds every number seen so far, so a write fails the test if it brings back any
    // earlier revision, not only the last one.
    for (const auto& [what, write] : writes) {
        write(picture);
        EXPECT_TRUE(seen.insert(picture.Revision()).second) << what;
    }
    EXPECT_EQ(copy.Revision(), first) << "the copy was not written";
}

// A picture decoded from its file when first read, and let go of again, keeps its pixels' number.
TEST(PictureContentRevisionTest, ASourcedPictureKeepsItThroughDecodingAndRelease) {
    // Fills alpha along with the colours, which is why the pixel read back below is 128 in all
    // four channels.
    class Grey final : public PictureSource {
    public:
        void Decode(std::span<std::uint8_t> rgba) const override { std::fill(rgba.begin(), rgba.end(), 128); }
    };
    Picture picture(2, 2, std::make_shared<Grey>());
    const std::uint64_t first = picture.Revision();
    // Reading through a const view decodes the pixels without counting as a write.
    EXPECT_EQ(std::as_const(picture).GetPixel(1, 1), (Rgba8{128, 128, 128, 128}));
    EXPECT_EQ(picture.Revision(), first) << "decoded";
    picture.ReleasePixels();
    EXPECT_EQ(picture.Revision(), first) << "released";
    picture.SetPixel(0, 0, {});
    EXPECT_NE(picture.Revision(), first) << "written";
}

TEST(SoftwareBackendTest, RefusesWhatDoesNotFitAndSaysWhy) {
    SoftwareBackend backend;
    // The other targets each differ from this one in a single way, the depth or the width, so each
    // refusal has one possible cause.
    const auto screen = backend.CreateTarget(8, 6, TargetDepth::Kept);
    const auto flat = backend.CreateTarget(8, 6, TargetDepth::None);
    const auto other = backend.CreateTarget(5, 6, TargetDepth::None);
    // Has the same size as the screen target, so only its origin can be the reason for refusing
    // it.
    class Foreign final : public DrawTarget {
    public:
        int Width() const override { return 8; }
        int Height() const override { return 6; }
    } foreign;
    // Passes only if the call throws an Error whose message contains the words; an exception of
    // another type escapes and fails the test.
    const auto throwsNaming = [](const std::function<void()>& call, const std::string& words) {
        try {
            call();
            ADD_FAILURE() << "no error; expected one saying " << words;
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find(words), std::string::npos) << error.what();
        }
    };
    // Must come before the first successful Begin, after which there would be a target to clear.
    throwsNaming([&] { backend.Clear(Color::Black()); }, "before Begin");
    throwsNaming([&] { backend.CreateTarget(8193, 1, TargetDepth::None); }, "CreateTarget(8193, 1)");
    throwsNaming([&] { backend.Begin(foreign); }, "made by another backend");
    backend.Begin(*screen);
    throwsNaming([&] { backend.Copy(*other); }, "source is 5x6, target is 8x6");
    throwsNaming([&] { backend.ScaleUpTwice(*flat); }, "a 8x6 source is not half the 8x6 target");
    // Moves to the target without depth, which a quad in the room cannot do without.
    backend.Begin(*flat);
    throwsNaming([&] { backend.DrawQuad({}, false, {}); }, "needs a frame buffer with depth");
}

TEST(SoftwareBackendTest, ScalesUpTwiceAndCopiesColourAlone) {
    SoftwareBackend backend;
    // Half of an odd size is rounded up: the 3 x 2 target takes a 2 x 1 source.
    const auto half = backend.CreateTarget(2, 1, TargetDepth::None);
    const auto full = backend.CreateTarget(3, 2, TargetDepth::Kept);
    backend.Begin(*half);
    backend.Clear(Color::Black());
    backend.FillRect({1, 0, 1, 1}, Color(1, 1, 1), 1.0f);
    backend.Begin(*full);
    backend.ClearDepth();
    backend.ScaleUpTwice(*half);
    // Columns sample the half picture at 0.25, 0.75 and 1.25 texels: a quarter, three quarters and
    // all of the white column, clamped at the edge.
    for (const int row : {0, 1}) {
        const Picture& picture = backend.Read(*full);
        // The texel middles lie at 0.5 and 1.5. The sample at 0.25 clamps to the black texel, the
        // one at 0.75 is a quarter of the way to white, about 64, and the one at 1.25 three
        // quarters, about 191.
        EXPECT_EQ(picture.GetPixel(0, row), (Rgba8{0, 0, 0, 255}));
        EXPECT_EQ(picture.GetPixel(1, row), (Rgba8{64, 64, 64, 255}));
        EXPECT_EQ(picture.GetPixel(2, row), (Rgba8{191, 191, 191, 255}));
    }
    const auto copy = backend.CreateTarget(3, 2, TargetDepth::Kept);
    // Gives the target a depth that can be recognised, so the last check would notice if Copy
    // wrote depth as well as colour.
    SoftwareBackend::Own(*copy).Buffer().ClearDepth(0.5f);
    backend.Begin(*copy);
    backend.Copy(*full);
    EXPECT_EQ(backend.Read(*copy), backend.Read(*full));
    EXPECT_EQ(SoftwareBackend::Own(*copy).Buffer().DepthValues()[0], 0.5f) << "depth stays";
}

// A software backend that notes the pictures it is given and can lose its contents as a GPU
// context does.
class NotingBackend final : public DrawBackend {
public:
    // Address and revision together name a picture's contents: handing over the same pair again
    // adds nothing, while a new picture or a changed one adds an entry.
    std::set<std::pair<const Picture*, std::uint64_t>> pictures;

    std::string_view Name() const override { return "noting"; }
    // The targets belong to the wrapped backend, so every call forwarded with one of them is
    // accepted there.
    std::unique_ptr<DrawTarget> CreateTarget(int width, int height, TargetDepth depth) override {
        return software_.CreateTarget(width, height, depth);
    }
    void Resize(DrawTarget& target, int width, int height) override { software_.Resize(target, width, height); }
    void Begin(DrawTarget& target) override { software_.Begin(target); }
    void Clear(const Color& premultiplied) override { software_.Clear(premultiplied); }
    void ClearDepth() override { software_.ClearDepth(); }
    void Copy(const DrawTarget& source) override { software_.Copy(source); }
    void ScaleUpTwice(const DrawTarget& half) override { software_.ScaleUpTwice(half); }
    void SetClip(const std::optional<Rect>& clip) override { software_.SetClip(clip); }
    void FillRect(const Rect& rect, const Color& color, float opacity) override {
        software_.FillRect(rect, color, opacity);
    }
    void DrawImage(const Picture& image, const Rect& rect, const ImageStyle& style) override {
        pictures.insert({&image, image.Revision()});
        software_.DrawImage(image, rect, style);
    }
    void DrawGlyph(const Glyph& glyph, int left, int top, const Color& color, float opacity) override {
        software_.DrawGlyph(glyph, left, top, color, opacity);
    }
    void SetViewProjection(const glm::mat4& viewProjection) override { software_.SetViewProjection(viewProjection); }
    void SetOcclusion(const DepthImage* depth) override { software_.SetOcclusion(depth); }
    void DrawQuad(const std::array<WorldVertex, 4>& corners, bool mirrored, const MeshShading& shading) override {
        // A quad may have no texture, and then there is nothing to note.
        if (shading.texture) pictures.insert({shading.texture, shading.texture->Revision()});
        software_.DrawQuad(corners, mirrored, shading);
    }
    const Picture& Read(DrawTarget& target) override { return software_.Read(target); }
    // The pixels stay as they are and only the count moves; that is the sign by which frames kept
    // in targets are known to be gone.
    void LoseDeviceObjects() override { ++losses_; }
    std::uint64_t ContentLosses() const override { return losses_; }

private:
    SoftwareBackend software_;
    std::uint64_t losses_ = 0;
};

// A feed that counts its draws; its picture never changes.
class CountingFeed final : public CameraFeed {
public:
    // Tells a frame that was really drawn from one copied out of a kept frame, for which the feed
    // is not asked.
    int draws = 0;

    void Draw(DrawBackend& backend, DrawTarget&) override {
        ++draws;
        backend.Clear(Color(0.2f, 0.3f, 0.4f));
    }
    // A constant revision says that the feed has not changed, which lets a frame be reused.
    std::optional<std::uint64_t> Revision() const override { return 1; }
};

// A sprite, a label in the room and a textured shape, seen by one camera.
class SceneThroughTheSeamTest : public RenderFixture {
protected:
    SceneThroughTheSeamTest() {
        auto owned = std::make_unique<NotingBackend>();
        // The plain pointer is taken before ownership moves to the renderer, and it stays good for
        // as long as the renderer lives.
        backend = owned.get();
        renderer.emplace(std::move(owned));
        renderer->SetCameraFeed(&feed);
        // Made by the same backend that will draw into it, as a backend refuses targets from
        // elsewhere.
        screenTarget = backend->CreateTarget(screen.width, screen.height, TargetDepth::Kept);
        scene.CreateObject("Camera").AddComponent<Camera>();
        GameObject& shape = scene.CreateObject("Shape");
        shape.GetTransform().SetPosition({0, 0.5f, 5});
        auto& mesh = shape.AddComponent<MeshRenderer>();
        mesh.SetMesh(MeshKind::Quad);
        mesh.SetTexture(std::make_shared<Picture>(2, 2, Rgba8{0, 200, 0, 255}));
        auto& label = scene.CreateObject("Label").AddComponent<WorldText>();
        label.GetTransform().SetPosition({0, -0.8f, 4});
        label.SetText("42");
        label.SetSize(0.5f);
        MakeBox(MakeCanvas(), "Badge", {2, 2, 10, 10})
            .AddComponent<UI::Image>()
            .SetSprite(std::make_shared<Picture>(3, 3, Rgba8{200, 0, 0, 255}));
    }

    // Returns a reference to the backend's own picture of the target, so a caller that wants to
    // compare it with a later frame must copy it first.
    const Picture& Draw() {
        renderer->DrawFrame(scene, *screenTarget);
        return backend->Read(*screenTarget);
    }

    NotingBackend* backend = nullptr;
    std::optional<SceneRenderer> renderer;
    CountingFeed feed;
    // Declared after the renderer, so it is destroyed before the renderer and the backend that
    // made it.
    std::unique_ptr<DrawTarget> screenTarget;
};

// What a backend keeps a copy of is told by the picture and its revision: a frame that changes
// nothing hands over no picture the backend has not seen.
TEST_F(SceneThroughTheSeamTest, AStillFrameHandsOverTheSamePictures) {
    Draw();
    // A copy of the set, since the next frame adds to the original.
    const auto first = backend->pictures;
    EXPECT_EQ(first.size(), 3u) << "the shape's texture, the label's picture and the sprite";
    backend->LoseDeviceObjects();  // draws everything again rather than copying a kept frame
    Draw();
    // The set only grows, so being equal means that the second drawing brought no new picture and
    // no new revision.
    EXPECT_EQ(backend->pictures, first);
}

// A frame kept for reuse is gone with the contents of the backend's targets: it is drawn again.
TEST_F(SceneThroughTheSeamTest, ABackendThatLostItsContentsGetsTheFrameDrawnAgain) {
    // Copied by value, so that the later frames cannot change what they are compared with.
    const Picture drawn = Draw();
    Draw();
    EXPECT_EQ(feed.draws, 1) << "the first frame is kept, the second a copy of it";
    backend->LoseDeviceObjects();
    // The redrawn frame must match the first pixel for pixel, and the second draw of the feed
    // below shows that it was not a copy.
    EXPECT_EQ(Draw(), drawn);
    EXPECT_EQ(feed.draws, 2);
}

}  // namespace
}  // namespace Engine::Testing
