/*
 * Flattens a room into faces and paints one picture for each. FacesOf lists the surfaces and box
 * sides, BakeFace works out a coarse LightGrid for those lit from outside, and Paint multiplies
 * colour, pattern and blended light per texel. CostOf walks the same faces through the same size
 * functions without painting, so a change to PictureSize or LightPoints reaches both the estimate
 * and the bake.
 */
#include "sim/room/RoomBaker.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "sim/room/RoomLighting.h"
#include "sim/room/SurfacePattern.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>

namespace Sim {
namespace {

// Corners run bottom-left, top-left, top-right, bottom-right, so 0 to 3 is the width and 0 to 1
// the height. The material points into the room, which must outlive the face.
struct Face {
    std::array<glm::vec3, 4> corners;
    glm::vec3 normal;
    const RoomMaterial* material;

    // Metres across and up, as seen from the front.
    glm::vec2 Size() const { return {glm::length(corners[3] - corners[0]), glm::length(corners[1] - corners[0])}; }
};

std::vector<Face> FacesOf(const VirtualRoom& room) {
    std::vector<Face> faces;
    for (const RoomSurface& surface : room.surfaces) {
        // A negative material marks a surface that is not drawn, so it gets no picture.
        if (surface.material < 0) continue;
        faces.push_back(
            {surface.Corners(), surface.normal, &room.materials[static_cast<std::size_t>(surface.material)]});
    }
    for (const RoomBox& box : room.boxes) {
        for (const Engine::MeshFace& side : Engine::PrimitiveMesh::Faces(Engine::MeshKind::Box, box.size)) {
            Face face{side.corners, side.normal, &room.materials[static_cast<std::size_t>(box.material)]};
            // The mesh faces are made from the box's size alone, so they are moved to where the
            // box stands.
            for (glm::vec3& corner : face.corners) corner += box.centre;
            faces.push_back(face);
        }
    }
    return faces;
}

// Rounds up so a face never gets fewer texels per metre than asked until the cap: 2.5 m at 100 per
// metre gives 250, while 12 m would need 1200 and is held to 1024, making its texels larger.
int Texels(float metres, float perMetre) {
    return std::clamp(static_cast<int>(std::ceil(metres * perMetre)), 2, RoomBaker::MaxTexels);
}

// The face's picture's width and height in texels.
glm::ivec2 PictureSize(const Face& face) {
    const RoomPattern pattern = face.material->pattern;
    const bool even = pattern == RoomPattern::Plain || pattern == RoomPattern::Plaster;
    const float perMetre = even ? RoomBaker::EvenTexelsPerMetre : RoomBaker::DetailTexelsPerMetre;
    const glm::vec2 size = face.Size();
    return {Texels(size.x, perMetre), Texels(size.y, perMetre)};
}

// The extra point puts one on both edges: 1 m at 5 per metre has 6 points, 0.2 m apart. At least 2
// are needed, because LightGrid divides by the count less one and blends between neighbours.
int LightPoints(float metres) {
    return std::clamp(static_cast<int>(std::ceil(metres * RoomBaker::LightPointsPerMetre)) + 1, 2, 64);
}

// The light at a grid of points over the face, from edge to edge, read back blended.
class LightGrid {
public:
    LightGrid(const RoomLighting& lighting, const Face& face, const glm::vec2& size)
        : columns_(LightPoints(size.x)), rows_(LightPoints(size.y)) {
        const glm::vec3 across = face.corners[3] - face.corners[0], up = face.corners[1] - face.corners[0];
        light_.reserve(static_cast<std::size_t>(columns_ * rows_));
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < columns_; ++column) {
                const float u = static_cast<float>(column) / static_cast<float>(columns_ - 1);
                const float v = static_cast<float>(row) / static_cast<float>(rows_ - 1);
                light_.push_back(lighting.At(face.corners[0] + across * u + up * v, face.normal));
            }
        }
    }

    // (u, v) in 0..1 from the bottom-left corner.
    glm::vec3 At(float u, float v) const {
        const float x = u * static_cast<float>(columns_ - 1), y = v * static_cast<float>(rows_ - 1);
        // Held to the last cell so that its right and upper neighbours exist. With 6 columns, u =
        // 1 gives x = 5, which becomes cell 4 with a blend of 1, exactly the edge point.
        const int x0 = std::min(static_cast<int>(x), columns_ - 2), y0 = std::min(static_cast<int>(y), rows_ - 2);
        const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
        auto node = [&](int cx, int cy) { return light_[static_cast<std::size_t>(cy * columns_ + cx)]; };
        return glm::mix(glm::mix(node(x0, y0), node(x0 + 1, y0), fx),
                        glm::mix(node(x0, y0 + 1), node(x0 + 1, y0 + 1), fx), fy);
    }

private:
    int columns_;
    int rows_;
    std::vector<glm::vec3> light_;
};

// Light can take a colour past 1, so it is clamped before scaling; adding 0.5 rounds to nearest,
// so 0.5 becomes 128.
std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The face's picture: its material's colour and pattern, times the light where `light` is given
// (a face lit from within is not).
BakedFace Paint(const Face& face, const glm::vec2& size, const LightGrid* light) {
    const RoomMaterial& material = *face.material;
    const glm::ivec2 picture = PictureSize(face);
    const int width = picture.x, height = picture.y;
    const glm::vec3 colour(material.color.r, material.color.g, material.color.b);

    BakedFace baked{face.corners, Engine::Picture(width, height), material.name};
    for (int row = 0; row < height; ++row) {
        std::uint8_t* pixel = baked.picture.Row(row);
        // Rows run down from the top while v runs up from the bottom, hence the flip; the half
        // samples texel centres. In a picture 100 high, row 0 has v = 0.995.
        const float v = 1.0f - (static_cast<float>(row) + 0.5f) / static_cast<float>(height);
        for (int column = 0; column < width; ++column, pixel += 4) {
            const float u = (static_cast<float>(column) + 0.5f) / static_cast<float>(width);
            // The pattern is given metres, not texels, so its details keep their real size when
            // the picture's resolution changes.
            glm::vec3 texel = colour * SurfacePattern::At(material.pattern, {u * size.x, v * size.y}, size);
            if (light) texel *= light->At(u, v);
            pixel[0] = Byte(texel.r);
            pixel[1] = Byte(texel.g);
            pixel[2] = Byte(texel.b);
            pixel[3] = 255;
        }
    }
    return baked;
}

BakedFace BakeFace(const Face& face, const RoomLighting& lighting) {
    const glm::vec2 size = face.Size();
    // An emissive face skips the grid altogether, which saves its ray tests as well as leaving its
    // colour undimmed.
    if (face.material->emissive) return Paint(face, size, nullptr);
    const LightGrid light(lighting, face, size);
    return Paint(face, size, &light);
}

}  // namespace

// A plain lit face of 1 by 2 m takes 40 x 80 texels of 4 bytes, 12800 bytes, and 6 x 11 = 66 light
// points. An emissive face adds bytes but no tests.
RoomBaker::Cost RoomBaker::CostOf(const VirtualRoom& room) {
    const RoomLighting lighting(room);
    Cost cost;
    for (const Face& face : FacesOf(room)) {
        const glm::ivec2 picture = PictureSize(face);
        cost.pictureBytes += static_cast<std::size_t>(picture.x) * static_cast<std::size_t>(picture.y) * 4;
        if (face.material->emissive) continue;
        const glm::vec2 size = face.Size();
        const auto points =
            static_cast<std::size_t>(LightPoints(size.x)) * static_cast<std::size_t>(LightPoints(size.y));
        cost.lightTests += points * lighting.TestsPerPoint();
    }
    return cost;
}

std::vector<BakedFace> RoomBaker::Bake(const VirtualRoom& room) {
    const RoomLighting lighting(room);
    std::vector<BakedFace> baked;
    for (const Face& face : FacesOf(room)) baked.push_back(BakeFace(face, lighting));
    return baked;
}

}  // namespace Sim
