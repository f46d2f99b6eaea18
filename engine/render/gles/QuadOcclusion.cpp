#include "engine/render/gles/QuadOcclusion.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Engine::Gles {
namespace {

// Clip w is the depth along the view; a corner nearer the eye than this is cut by GL, where the
// screen bounds of the corners would not hold.
constexpr float NearestW = 1e-4f;

// Whether the opposite corners' midpoints meet, in place and in texture: a parallelogram, whose
// points and texture coordinates run linear across it as across its two triangles.
bool Parallelogram(const std::array<WorldVertex, 4>& q) {
    const glm::vec3 gap = (q[0].position + q[2].position) - (q[1].position + q[3].position);
    const glm::vec2 uvGap = (q[0].uv + q[2].uv) - (q[1].uv + q[3].uv);
    const float size = glm::length(q[2].position - q[0].position) + glm::length(q[3].position - q[1].position);
    return glm::length(gap) <= 1e-5f * size && glm::length(uvGap) <= 1e-5f;
}

// Whether both triangles of a quad whose corners lie at these target pixels (y up) show their
// backs, as GL tells them: a front runs clockwise, unless mirrored.
bool ShowsBack(const std::array<glm::vec2, 4>& screen, bool mirrored) {
    const auto back = [&](std::size_t a, std::size_t b, std::size_t c) {
        const glm::vec2 ab = screen[b] - screen[a], ac = screen[c] - screen[a];
        const float twiceArea = ab.x * ac.y - ab.y * ac.x;  // positive counter-clockwise
        return mirrored ? twiceArea < 0 : twiceArea > 0;
    };
    return back(0, 1, 2) && back(0, 2, 3);
}

// From `a` at 0 to `b` at 1, each end exact, so that cells meet the quad's neighbours to the bit.
template <class T>
T Between(const T& a, const T& b, float share) {
    return a * (1.0f - share) + b * share;
}

}  // namespace

void QuadOcclusion::Set(const DepthImage* depth, int width, int height) {
    active_ = depth && depth->Width() > 0 && depth->Height() > 0;
    if (!active_) return;
    if (depth == depth_ && depth->Revision() == revision_ && width == width_ && height == height_) return;
    depth_ = depth;
    revision_ = depth->Revision();
    width_ = width;
    height_ = height;
    bounds_.emplace(*depth, width, height);
    // gl_FragCoord (rows top first) to the screen's shares (y up), into the image, then to texels
    // from the middle of the first one.
    const glm::mat3x2& imageFromScreen = depth->ImageFromScreen();
    const float w = static_cast<float>(std::max(width, 1)), h = static_cast<float>(std::max(height, 1));
    mapping_.texelFromFragment =
        glm::mat3x2(imageFromScreen[0] / w, -imageFromScreen[1] / h, imageFromScreen[2] + imageFromScreen[1] - 0.5f);
}

void QuadOcclusion::Split(const std::array<WorldVertex, 4>& corners, bool mirrored, bool backCulled,
                          const glm::mat4& viewProjection, std::vector<Cell>& cells) const {
    if (!active_) return cells.push_back({corners, Room::Shows});
    const std::optional<Projected> whole = Project(corners, viewProjection);
    if (whole && backCulled && ShowsBack(whole->screen, mirrored)) return;
    const Room room = whole ? Over(*whole) : Room::Tests;
    if (room == Room::Hides) return;
    if (room == Room::Shows || !whole || !Parallelogram(corners)) return cells.push_back({corners, room});
    // Cells across (corner 0 to 3, 1 to 2) and up (0 to 1, 3 to 2).
    const std::array<glm::vec2, 4>& screen = whole->screen;
    const auto count = [](float pixels) {
        return std::clamp(static_cast<int>(std::ceil(pixels / CellPixels)), 1, MaxCells);
    };
    const int across = count(std::max(glm::length(screen[3] - screen[0]), glm::length(screen[2] - screen[1])));
    const int up = count(std::max(glm::length(screen[1] - screen[0]), glm::length(screen[2] - screen[3])));
    // Each grid point made and projected once, so that neighbouring cells share their edges to the
    // bit. All lie in front of the eye, as the quad's corners do.
    grid_.clear();
    for (int j = 0; j <= up; ++j) {
        const float t = static_cast<float>(j) / static_cast<float>(up);
        for (int i = 0; i <= across; ++i) {
            const float s = static_cast<float>(i) / static_cast<float>(across);
            const WorldVertex point{Between(Between(corners[0].position, corners[3].position, s),
                                            Between(corners[1].position, corners[2].position, s), t),
                                    Between(Between(corners[0].uv, corners[3].uv, s),
                                            Between(corners[1].uv, corners[2].uv, s), t)};
            grid_.push_back({point, viewProjection * glm::vec4(point.position, 1.0f)});
        }
    }
    const auto at = [&](int i, int j) -> const GridPoint& {
        return grid_[static_cast<std::size_t>(j * (across + 1) + i)];
    };
    for (int j = 0; j < up; ++j) {
        for (int i = 0; i < across; ++i) {
            const std::array<const GridPoint*, 4> points{&at(i, j), &at(i, j + 1), &at(i + 1, j + 1), &at(i + 1, j)};
            Cell cell;
            Projected part;
            for (std::size_t k = 0; k < points.size(); ++k) {
                cell.corners[k] = points[k]->vertex;
                Add(part, k, points[k]->clip);
            }
            cell.room = Over(part);
            if (cell.room != Room::Hides) cells.push_back(cell);
        }
    }
}

std::optional<QuadOcclusion::Projected> QuadOcclusion::Project(const std::array<WorldVertex, 4>& corners,
                                                               const glm::mat4& viewProjection) const {
    Projected quad;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const glm::vec4 clip = viewProjection * glm::vec4(corners[i].position, 1.0f);
        if (!(clip.w > NearestW)) return std::nullopt;
        Add(quad, i, clip);
    }
    return quad;
}

void QuadOcclusion::Add(Projected& quad, std::size_t corner, const glm::vec4& clip) const {
    quad.screen[corner] = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) *
                          glm::vec2(static_cast<float>(width_), static_cast<float>(height_));
    quad.nearest = corner == 0 ? clip.w : std::min(quad.nearest, clip.w);
    quad.farthest = corner == 0 ? clip.w : std::max(quad.farthest, clip.w);
}

QuadOcclusion::Room QuadOcclusion::Over(const Projected& quad) const {
    glm::vec2 low = quad.screen[0], high = quad.screen[0];
    for (const glm::vec2& corner : quad.screen) low = glm::min(low, corner), high = glm::max(high, corner);
    const Rect area{low.x, low.y, high.x - low.x, high.y - low.y};
    if (bounds_->ShowsWhole(area, quad.farthest)) return Room::Shows;
    return bounds_->HidesWhole(area, quad.nearest) ? Room::Hides : Room::Tests;
}

}  // namespace Engine::Gles
