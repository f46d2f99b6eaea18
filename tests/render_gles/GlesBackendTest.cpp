#include "engine/render/DepthImage.h"
#include "engine/render/Font.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/render/gles/GlesBackend.h"
#include "tests/render_gles/GlesFixture.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace Engine::Gles::Testing {
namespace {

constexpr int Width = 48;
constexpr int Height = 40;

// How far apart two pictures of one size are, per channel byte: over the whole, at the worst
// byte, and over the worst 16 x 16 tile (where a pixel on an edge drawn either way weighs little
// and a seam a whole lot).
struct Difference {
    double mean = 0;
    int largest = 0;
    double worstTile = 0;
    int pixelsApart = 0;  // with a channel more than 24 apart
};

Difference Compare(const Picture& a, const Picture& b) {
    EXPECT_EQ(a.Width(), b.Width());
    EXPECT_EQ(a.Height(), b.Height());
    Difference difference;
    if (a.Width() != b.Width() || a.Height() != b.Height()) return difference;
    constexpr int Tile = 16;
    const int tilesAcross = (a.Width() + Tile - 1) / Tile;
    std::vector<double> tiles(static_cast<std::size_t>(tilesAcross * ((a.Height() + Tile - 1) / Tile)) * 4, 0.0);
    double sum = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            const Rgba8 pa = a.GetPixel(x, y), pb = b.GetPixel(x, y);
            const std::array<int, 4> delta{std::abs(pa.r - pb.r), std::abs(pa.g - pb.g), std::abs(pa.b - pb.b),
                                           std::abs(pa.a - pb.a)};
            const auto tile = static_cast<std::size_t>((y / Tile) * tilesAcross + x / Tile) * 4;
            if (*std::max_element(delta.begin(), delta.end()) > 24) ++difference.pixelsApart;
            for (std::size_t channel = 0; channel < 4; ++channel) {
                sum += delta[channel];
                difference.largest = std::max(difference.largest, delta[channel]);
                tiles[tile + channel] += delta[channel] / double{Tile * Tile};
            }
        }
    }
    difference.mean = a.Empty() ? 0 : sum / (4.0 * a.Width() * a.Height());
    for (const double tile : tiles) difference.worstTile = std::max(difference.worstTile, tile);
    return difference;
}

// A picture with straight alpha: a colour ramp whose right half fades out.
Picture Ramp(int width, int height) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.SetPixel(x, y,
                             {static_cast<std::uint8_t>(255 * x / std::max(width - 1, 1)),
                              static_cast<std::uint8_t>(255 * y / std::max(height - 1, 1)), 90,
                              static_cast<std::uint8_t>(x < width / 2 ? 255 : 120)});
        }
    }
    return picture;
}

Glyph Ring(int side) {
    Glyph glyph;
    glyph.width = glyph.height = side;
    glyph.coverage.resize(static_cast<std::size_t>(side * side));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float dx = x + 0.5f - side / 2.0f, dy = y + 0.5f - side / 2.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            glyph.coverage[static_cast<std::size_t>(y * side + x)] =
                static_cast<std::uint8_t>(std::clamp(255.0f * (1.0f - std::abs(r - side / 3.0f) / 2.0f), 0.0f, 255.0f));
        }
    }
    return glyph;
}

glm::mat4 LookingAtTheOrigin() {
    const glm::mat4 view = glm::lookAtLH(glm::vec3(0.4f, 0.6f, -3.0f), glm::vec3(0.0f), glm::vec3(0, 1, 0));
    return glm::perspectiveLH_ZO(glm::radians(60.0f), float{Width} / Height, 0.1f, 100.0f) * view;
}

std::array<WorldVertex, 4> Square(float z, float half) {
    return {WorldVertex{{-half, -half, z}, {0, 0}}, WorldVertex{{-half, half, z}, {0, 1}},
            WorldVertex{{half, half, z}, {1, 1}}, WorldVertex{{half, -half, z}, {1, 0}}};
}

// Draws into the target that is begun, which it may begin again.
using Drawing = std::function<void(DrawBackend&, DrawTarget&)>;

struct Case {
    std::string name;
    Drawing draw;
    // The mean difference allowed, per channel byte.
    double mean = 0.1;
};

// Fixtures shared by the drawings: they live as long as the test, as a renderer's do.
const Picture& RampPicture() {
    static const Picture picture = Ramp(13, 9);
    return picture;
}
const Glyph& RingGlyph() {
    static const Glyph glyph = Ring(15);
    return glyph;
}

// Two upright squares side by side of very different pictures, which a backend may pack next to
// each other into one texture, and a quad without a picture.
const QuadSet& TwoPictures() {
    static const QuadSet set = [] {
        std::vector<PicturedQuad> quads;
        const auto square = [](float x0, float x1, float y0, float y1) {
            return std::array<glm::vec3, 4>{glm::vec3(x0, y0, 0), glm::vec3(x0, y1, 0), glm::vec3(x1, y1, 0),
                                            glm::vec3(x1, y0, 0)};
        };
        quads.push_back({square(-1.0f, 0.0f, -0.6f, 0.6f), Ramp(5, 4)});
        quads.push_back({square(0.05f, 1.0f, -0.6f, 0.6f), Picture(3, 3, {255, 255, 255, 255})});
        quads.push_back({square(-0.5f, 0.5f, 0.7f, 0.9f), Picture()});
        return QuadSet(std::move(quads));
    }();
    return set;
}

class GlesBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            gles_ = std::make_unique<GlesBackend>(std::make_unique<HeadlessContext>());
        } catch (const GlesUnavailable& error) {
            GTEST_SKIP() << error.what();
        }
    }

    // The drawing in a fresh target of each backend, read back.
    static Picture DrawnBy(DrawBackend& backend, const Drawing& draw, int scale = 1) {
        auto target = backend.CreateTarget(Width * scale, Height * scale, TargetDepth::Kept);
        backend.Begin(*target);
        backend.Clear(Color(0.1f, 0.2f, 0.3f, 1.0f));
        backend.ClearDepth();
        draw(backend, *target);
        return backend.Read(*target);
    }

    SoftwareBackend software_;
    std::unique_ptr<GlesBackend> gles_;
};

// Each kind of call draws what the software backend draws, within the last bit of rounding and
// the smoothing of an edge.
TEST_F(GlesBackendTest, DrawsWhatTheSoftwareBackendDraws) {
    const std::vector<Case> cases{
        {"opaque fill",
         [](DrawBackend& b, DrawTarget&) {
             b.FillRect({5, 7, 20, 11}, Color(1, 0.5f, 0), 1.0f);
         }},
        // llvmpipe blends a flat 2D fill in 8-bit steps of its own: one off in about half the bytes.
        {"translucent fill",
         [](DrawBackend& b, DrawTarget&) {
             b.FillRect({3.4f, 2.6f, 30, 20}, Color(0.2f, 0.9f, 0.4f, 0.7f), 0.5f);
         },
         0.25},
        {"bilinear picture",
         [](DrawBackend& b, DrawTarget&) {
             b.DrawImage(RampPicture(), {4, 3, 37, 29}, {});
         }},
        {"nearest picture",
         [](DrawBackend& b, DrawTarget&) {
             b.DrawImage(RampPicture(), {4, 3, 37, 29}, {.filter = ImageFilter::Nearest});
         }},
        {"tinted, faded, fitted picture",
         [](DrawBackend& b, DrawTarget&) {
             b.DrawImage(RampPicture(), {2, 2, 40, 20},
                         {.tint = Color(1, 0.6f, 0.3f, 0.8f), .opacity = 0.75f, .preserveAspect = true});
         }},
        {"glyph", [](DrawBackend& b, DrawTarget&) { b.DrawGlyph(RingGlyph(), 9, 30, Color(1, 1, 0.8f, 0.9f), 1.0f); }},
        {"clipped",
         [](DrawBackend& b, DrawTarget&) {
             b.SetClip(Rect{10.3f, 8.7f, 15, 12});
             b.FillRect({0, 0, Width, Height}, Color(1, 1, 1), 1.0f);
             b.DrawGlyph(RingGlyph(), 12, 25, Color(0, 0, 0), 1.0f);
             b.SetClip(std::nullopt);
             b.FillRect({0, 0, 4, 4}, Color(1, 0, 0), 1.0f);
         }},
        {"flat and textured quads, depth",
         [](DrawBackend& b, DrawTarget&) {
             b.SetViewProjection(LookingAtTheOrigin());
             b.DrawQuad(Square(0.5f, 1.0f), false, {.color = Color(0.8f, 0.3f, 0.3f), .light = 0.7f});
             b.DrawQuad(Square(0.0f, 0.6f), false, {.texture = &RampPicture(), .light = 0.9f, .cull = CullMode::Back});
             // Behind the textured one: hidden where they overlap.
             b.DrawQuad(Square(0.2f, 0.8f), false, {.color = Color(0.2f, 0.8f, 0.2f)});
         }},
        {"see-through texels write no depth",
         [](DrawBackend& b, DrawTarget&) {
             b.SetViewProjection(LookingAtTheOrigin());
             // The ring's picture: clear but for the ring, drawn first and nearest, writing depth.
             static const Picture ring = [] {
                 Picture picture(15, 15);
                 for (int i = 0; i < 15 * 15; ++i) {
                     const std::uint8_t coverage = RingGlyph().coverage[static_cast<std::size_t>(i)];
                     picture.SetPixel(i % 15, i / 15, {255, 255, 255, coverage});
                 }
                 return picture;
             }();
             b.DrawQuad(Square(-0.2f, 0.8f), false, {.texture = &ring});
             b.DrawQuad(Square(0.3f, 1.0f), false, {.color = Color(0.9f, 0.2f, 0.1f)});
         }},
        {"see-through quad without depth",
         [](DrawBackend& b, DrawTarget&) {
             b.SetViewProjection(LookingAtTheOrigin());
             b.DrawQuad(Square(0.0f, 0.7f), false, {.color = Color(0.2f, 0.4f, 1.0f)});
             b.DrawQuad(Square(-0.3f, 0.9f), false, {.color = Color(1, 1, 1, 0.4f), .depthWrite = false});
         }},
        {"a half-size picture scaled up twice, copied",
         [](DrawBackend& b, DrawTarget& target) {
             auto half = b.CreateTarget(Width / 2, Height / 2, TargetDepth::None);
             auto full = b.CreateTarget(Width, Height, TargetDepth::None);
             b.Begin(*half);
             b.Clear(Color(0, 0, 0, 1));
             b.DrawImage(RampPicture(), {0, 0, Width / 2, Height / 2}, {.filter = ImageFilter::Nearest});
             b.Begin(*full);
             b.ScaleUpTwice(*half);
             b.FillRect({1, 1, 3, 3}, Color(1, 1, 1), 1.0f);
             b.Begin(target);
             b.Copy(*full);
             b.DrawGlyph(RingGlyph(), 20, 20, Color(0, 0, 1), 1.0f);
         }},
        {"a quad set: each picture clamped at its own edges, lit",
         [](DrawBackend& b, DrawTarget&) {
             b.SetViewProjection(LookingAtTheOrigin());
             b.DrawQuadSet(TwoPictures(), {.color = Color(1, 0.8f, 0.6f), .light = 0.8f, .cull = CullMode::Back});
         }},
        {"back face culled, mirrored kept",
         [](DrawBackend& b, DrawTarget&) {
             b.SetViewProjection(LookingAtTheOrigin());
             auto square = Square(0.0f, 0.7f);
             std::swap(square[1], square[3]);  // now counter-clockwise: its back faces the camera
             b.DrawQuad(square, false, {.color = Color(1, 0, 0), .cull = CullMode::Back});
             b.DrawQuad(square, true, {.color = Color(0, 1, 0), .cull = CullMode::Back});
         }},
    };
    for (const bool lost : {false, true}) {
        // A lost context draws as well as the first.
        if (lost) gles_->LoseDeviceObjects();
        for (const Case& item : cases) {
            const Difference difference = Compare(DrawnBy(software_, item.draw), DrawnBy(*gles_, item.draw));
            EXPECT_LE(difference.mean, item.mean) << item.name << (lost ? ", after a lost context" : "");
            EXPECT_LE(difference.largest, 2) << item.name << (lost ? ", after a lost context" : "");
        }
    }
}

// A room of `columns` x `rows` depth pixels, mapped to the screen by `imageFromScreen`: near
// (2.75 m) on its left half, far (3.4 m) on its right, the bottom rows a little nearer each so that
// a square about 3 m away fades behind them, one column half sure and one pixel unmeasured.
DepthImage Room(int columns, int rows, const glm::mat3x2& imageFromScreen) {
    DepthImage room(columns, rows, imageFromScreen);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const float metres = (column < columns / 2 ? 2.75f : 3.4f) - (row >= rows - 2 ? 0.4f : 0.0f);
            room.Set(column, row, {metres, column == 1 ? 0.5f : 1.0f});
        }
    }
    room.Set(columns - 2, 1, {});
    return room;
}

// The whole image over the screen, its rows top first.
const DepthImage& Upright() {
    static const DepthImage room = Room(8, 6, glm::mat3x2(glm::vec2(8, 0), glm::vec2(0, -6), glm::vec2(0, 6)));
    return room;
}
// The middle 60 % of a wider image's columns, as a camera's picture cropped to the screen.
const DepthImage& Cropped() {
    static const DepthImage room = Room(12, 6, glm::mat3x2(glm::vec2(7.2f, 0), glm::vec2(0, -6), glm::vec2(2.4f, 6)));
    return room;
}
// A sensor lying turned against the screen: the screen's x runs down the image, its y up along it.
const DepthImage& Turned() {
    static const DepthImage room = Room(6, 8, glm::mat3x2(glm::vec2(0, 8), glm::vec2(6, 0), glm::vec2(0, 0)));
    return room;
}

// Squares about 3 m ahead that the rooms above hide in part: flat, textured, with see-through
// texels, see-through without depth, and a square that is never hidden (as a label is not); then
// one wholly in front of the room, and one showing its back.
void DrawOccludable(DrawBackend& b) {
    b.SetViewProjection(LookingAtTheOrigin());
    b.DrawQuad(Square(-1.6f, 0.1f), false, {.color = Color(0.9f, 0.9f, 0.2f), .occludable = true});
    b.DrawQuad(Square(0.3f, 1.1f), false, {.color = Color(0.8f, 0.3f, 0.3f), .light = 0.8f, .occludable = true});
    b.DrawQuad(Square(0.0f, 0.7f), false,
               {.texture = &RampPicture(), .light = 0.9f, .cull = CullMode::Back, .occludable = true});
    b.DrawQuad(Square(-0.2f, 0.5f), false,
               {.color = Color(1, 1, 1, 0.5f), .depthWrite = false, .occludable = true});
    b.DrawQuad(Square(-0.1f, 0.2f), false, {.color = Color(0.1f, 0.1f, 0.9f)});
    // Showing its back: dropped, unless mirrored.
    auto turned = Square(0.1f, 0.9f);
    std::swap(turned[1], turned[3]);
    for (const bool mirrored : {false, true}) {
        b.DrawQuad(turned, mirrored, {.color = Color(0.9f, 0.5f, 0.1f), .cull = CullMode::Back, .occludable = true});
    }
}

// The room hides what lies behind it as the software backend hides it, through any mapping of the
// screen into the depth image, and only while an image is set; on a target large enough for the
// squares to be drawn in cells, some tested and some not, that meet without a seam.
TEST_F(GlesBackendTest, TheRoomHidesWhatTheSoftwareBackendHides) {
    constexpr int Scale = 5;
    const std::vector<std::pair<std::string, const DepthImage*>> rooms{
        {"upright", &Upright()}, {"cropped", &Cropped()}, {"turned", &Turned()}};
    const auto occludedBy = [](const DepthImage* room) -> Drawing {
        return [room](DrawBackend& b, DrawTarget&) {
            b.SetOcclusion(room);
            DrawOccludable(b);
            b.SetOcclusion(nullptr);
            // Drawn after the room's depth is taken away: whole.
            b.DrawQuad(Square(0.25f, 0.35f), false, {.color = Color(0.2f, 0.9f, 0.2f), .occludable = true});
        };
    };
    const Picture unoccluded = DrawnBy(software_, occludedBy(nullptr), Scale);
    for (const bool lost : {false, true}) {
        if (lost) gles_->LoseDeviceObjects();
        for (const auto& [name, room] : rooms) {
            const Picture expected = DrawnBy(software_, occludedBy(room), Scale);
            ASSERT_GT(Compare(expected, unoccluded).largest, 100) << name << ": the room hides nothing";
            const Difference difference = Compare(expected, DrawnBy(*gles_, occludedBy(room), Scale));
            EXPECT_LE(difference.mean, 0.1) << name << (lost ? ", after a lost context" : "");
            // A few pixels on edges fall either way; a seam would part many.
            EXPECT_LE(difference.worstTile, 3) << name << (lost ? ", after a lost context" : "");
            EXPECT_LE(difference.pixelsApart, 8) << name << (lost ? ", after a lost context" : "");
        }
    }
}

TEST_F(GlesBackendTest, UploadsTheRoomsDepthOnceAndAgainOnlyWhenItChanges) {
    DepthImage room = Upright();
    auto screen = gles_->CreateTarget(Width, Height, TargetDepth::Kept);
    const auto frame = [&] {
        gles_->Begin(*screen);
        gles_->Clear(Color(0, 0, 0, 1));
        gles_->ClearDepth();
        gles_->SetOcclusion(&room);
        DrawOccludable(*gles_);
        gles_->SetOcclusion(nullptr);
        return gles_->Read(*screen);
    };
    const Picture first = frame();
    EXPECT_EQ(frame(), first);
    EXPECT_EQ(gles_->DepthUploads(), 1u);

    // The room comes 30 cm nearer: it hides more of the squares.
    for (int row = 0; row < room.Height(); ++row) {
        for (int column = 0; column < room.Width(); ++column) {
            const DepthImage::Sample sample = room.At(column, row);
            room.Set(column, row, {sample.metres - 0.3f, sample.confidence});
        }
    }
    const Picture nearer = frame();
    EXPECT_EQ(gles_->DepthUploads(), 2u);
    EXPECT_NE(nearer, first);
    room = Upright();
    EXPECT_EQ(frame(), first) << "an image assigned anew is uploaded anew";
    EXPECT_EQ(gles_->DepthUploads(), 3u);

    gles_->LoseDeviceObjects();
    EXPECT_EQ(frame(), first);
    EXPECT_EQ(gles_->DepthUploads(), 1u);
}

// A frame: a picture, text and a textured shape.
void DrawFrame(DrawBackend& b, const Picture& picture) {
    b.Clear(Color(0, 0, 0, 1));
    b.ClearDepth();
    b.DrawImage(picture, {2, 2, 20, 16}, {});
    b.DrawGlyph(RingGlyph(), 25, 35, Color(1, 1, 1), 1.0f);
    b.SetViewProjection(LookingAtTheOrigin());
    b.DrawQuad(Square(0.0f, 0.5f), false, {.texture = &picture});
}

TEST_F(GlesBackendTest, UploadsAPictureOnceAndAgainOnlyWhenItChanges) {
    Picture picture = Ramp(8, 8);
    auto screen = gles_->CreateTarget(Width, Height, TargetDepth::Kept);
    for (int frame = 0; frame < 3; ++frame) {
        gles_->Begin(*screen);
        DrawFrame(*gles_, picture);
        gles_->Read(*screen);
    }
    EXPECT_EQ(gles_->TextureUploads(), 1u);

    picture.SetPixel(0, 0, {255, 255, 255, 255});
    gles_->Begin(*screen);
    DrawFrame(*gles_, picture);
    EXPECT_EQ(gles_->TextureUploads(), 2u);
}

// A picture changed between two draws of one frame (as a label's picture may be replaced) shows
// as it was at each: the first draw is not left to the batch with the new pixels.
TEST_F(GlesBackendTest, APictureChangedWithinAFrameShowsAsItWasAtEachDraw) {
    Picture picture = Ramp(6, 6);
    const Drawing draw = [&picture](DrawBackend& b, DrawTarget&) {
        Picture changing = picture;
        b.DrawImage(changing, {0, 0, 20, 20}, {});
        changing.Fill({255, 0, 255, 255});
        b.DrawImage(changing, {24, 0, 20, 20}, {});
    };
    const Difference difference = Compare(DrawnBy(software_, draw), DrawnBy(*gles_, draw));
    EXPECT_LE(difference.largest, 1);
}

TEST_F(GlesBackendTest, ALostContextIsMadeAgainFromTheEnginesPicturesAndGlyphs) {
    const Picture picture = Ramp(8, 8);
    auto screen = gles_->CreateTarget(Width, Height, TargetDepth::Kept);
    auto kept = gles_->CreateTarget(Width, Height, TargetDepth::None);
    gles_->Begin(*screen);
    DrawFrame(*gles_, picture);
    const Picture before = gles_->Read(*screen);
    gles_->Begin(*kept);
    gles_->Copy(*screen);
    EXPECT_EQ(gles_->Read(*kept), before);

    gles_->LoseDeviceObjects();
    EXPECT_EQ(gles_->ContentLosses(), 1u);
    EXPECT_EQ(gles_->TextureUploads(), 0u) << "the new context starts without textures";
    EXPECT_EQ(gles_->Read(*kept), Picture(Width, Height)) << "a kept picture outlived its context";

    gles_->Begin(*screen);
    DrawFrame(*gles_, picture);
    EXPECT_EQ(gles_->Read(*screen), before);
    EXPECT_EQ(gles_->TextureUploads(), 1u);
}

// A large opaque picture drawn untinted over whole pixels is kept at that size and copied in later
// frames: it must show as drawn, where it lies partly off the target and under a clip, and as it
// is after it changed.
TEST_F(GlesBackendTest, ALargePictureKeptAtItsSizeShowsAsDrawn) {
    constexpr int Side = 320;
    Picture picture = Ramp(40, 30);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            Rgba8 opaque = picture.GetPixel(x, y);
            opaque.a = 255;
            picture.SetPixel(x, y, opaque);
        }
    }
    const auto frame = [&](DrawBackend& b) {
        auto target = b.CreateTarget(Side, Side, TargetDepth::Kept);
        b.Begin(*target);
        b.Clear(Color(0.1f, 0.2f, 0.3f, 1.0f));
        b.DrawImage(picture, {-40, 20, 300, 280}, {});
        b.SetClip(Rect{30.5f, 10, 200, 150});
        b.DrawImage(picture, {0, 0, 256, 256}, {.filter = ImageFilter::Nearest});
        b.SetClip(std::nullopt);
        b.FillRect({100, 100, 50, 50}, Color(1, 1, 1, 0.5f), 1.0f);
        return b.Read(*target);
    };
    for (const std::string step : {"first", "kept", "after a lost context", "changed"}) {
        if (step == "after a lost context") gles_->LoseDeviceObjects();
        if (step == "changed") picture.SetPixel(5, 5, {255, 0, 255, 255});
        const Difference difference = Compare(frame(software_), frame(*gles_));
        EXPECT_LE(difference.mean, 0.1) << step;
        EXPECT_LE(difference.largest, 2) << step;
    }
}

// A quad set's pictures go up once, at its first draw, and again only in a new context.
TEST_F(GlesBackendTest, UploadsAQuadSetOnceAndAgainAfterALostContext) {
    auto screen = gles_->CreateTarget(Width, Height, TargetDepth::Kept);
    const auto drawFrom = [&](float x) {
        gles_->Begin(*screen);
        gles_->Clear(Color(0, 0, 0, 1));
        gles_->ClearDepth();
        gles_->SetViewProjection(glm::translate(LookingAtTheOrigin(), glm::vec3(x, 0, 0)));
        gles_->DrawQuadSet(TwoPictures(), {});
        return gles_->Read(*screen);
    };
    const Picture first = drawFrom(0.0f);
    const std::size_t uploads = gles_->TextureUploads();
    EXPECT_EQ(uploads, TwoPictures().Quads().size());
    EXPECT_NE(drawFrom(0.3f), first) << "the camera moved";
    EXPECT_EQ(gles_->TextureUploads(), uploads);

    gles_->LoseDeviceObjects();
    EXPECT_EQ(drawFrom(0.0f), first);
    EXPECT_EQ(gles_->TextureUploads(), uploads);
}

TEST_F(GlesBackendTest, ReadsTheTopRowFirstAndEmptyTargetsDrawNothing) {
    auto target = gles_->CreateTarget(4, 3, TargetDepth::None);
    gles_->Begin(*target);
    gles_->Clear(Color(0, 0, 0, 1));
    gles_->FillRect({0, 2, 4, 1}, Color(1, 0, 0), 1.0f);  // the top row, y up
    const Picture& picture = gles_->Read(*target);
    EXPECT_EQ(picture.GetPixel(0, 0), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(picture.GetPixel(0, 2), (Rgba8{0, 0, 0, 255}));

    auto empty = gles_->CreateTarget(0, 5, TargetDepth::Kept);
    gles_->Begin(*empty);
    gles_->Clear(Color(1, 1, 1, 1));
    gles_->FillRect({0, 0, 5, 5}, Color(1, 1, 1), 1.0f);
    gles_->DrawQuad(Square(0, 1), false, {});
    gles_->DrawQuadSet(TwoPictures(), {});
    EXPECT_TRUE(gles_->Read(*empty).Empty());
    EXPECT_THROW(gles_->CreateTarget(8193, 1, TargetDepth::None), ArgumentError);
}

}  // namespace
}  // namespace Engine::Gles::Testing
