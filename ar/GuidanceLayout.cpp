/*
 * Turns the set's box and the labels' texts into label positions once a frame. Layout projects the
 * set to a screen rectangle, gathers the labels with their text heights in pixels, lists the block
 * sizes they can form, lets the finder choose a place and a size, and converts the chosen pixels
 * back to world positions and scales. These steps run in that order, because each reads what the
 * one before left in the working lists. A step that comes up empty ends the frame's layout, and
 * LateUpdate then hides the guidance.
 */
#include "ar/GuidanceLayout.h"

#include "ar/SetBounds.h"
#include "ar/TVHolderController.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/ScreenCover.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The plate's margin around the text, in ems.
constexpr float MarginEms = 0.4f;
// Text shrinks in steps of this many units where room is short.
constexpr float ShrinkUnits = 4;
// Rows stand apart by this share of the gap.
constexpr float RowGapShare = 0.5f;
// The labels stand this share of the way to the nearest point of what they tell of, so that where
// they must overlap it they show in front of it.
constexpr float InFront = 0.95f;

Engine::MeshRenderer* Plate(const Engine::WorldText& label) {
    Engine::GameObject* plate = label.GetGameObject().Find("Plate");
    return plate ? plate->GetComponent<Engine::MeshRenderer>() : nullptr;
}

}  // namespace

void GuidanceLayout::Write(Engine::WorldText& label, std::string text) {
    label.SetText(std::move(text));
    Engine::MeshRenderer* plate = Plate(label);
    if (!plate) return;
    // Measured after SetText, so that it is the new text's block. A label of size 0.1 with a block
    // of 0.6 by 0.1 gets a plate of 0.68 by 0.18.
    const glm::vec2 size = label.BlockSize() + 2 * MarginEms * label.Size();
    plate->SetSize({size, 0});
}

void GuidanceLayout::LateUpdate() {
    if (guidance) guidance->SetActive(Layout());
}

bool GuidanceLayout::Layout() {
    if (!holder || !holder->IsVisible() || !holder->GetCurrentTV() || !viewer) return false;
    const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
    if (width <= 0 || height <= 0) return false;
    const glm::mat4 view = viewer->ViewMatrix();
    const glm::mat4 projection = viewer->ProjectionMatrix(static_cast<float>(width) / static_cast<float>(height));
    const auto subject = See(projection * view, view, width, height);
    if (!subject) return false;

    const float unit = Engine::UI::Canvas::ScaleFactorFor(width, height, referenceShortSide);
    // Half the screen times the projection's scale gives pixels per metre at 1 m: a scale of 2 on
    // a screen 2000 pixels high gives 2000, and dividing by the depth gives 1000 at 2 m.
    const View seen{
        width,
        height,
        glm::inverse(view),
        {projection[0][0] * static_cast<float>(width) / 2, projection[1][1] * static_cast<float>(height) / 2},
        subject->depth};
    GatherRows(subject->distance, seen.pixelsPerMetre, unit);
    if (rows_.empty()) return false;
    MeasureBlocks(unit);

    const float gap = gapUnits * unit;
    const Engine::Rect safe = Engine::Screen::SafeArea();
    const Engine::Rect free{safe.x + gap, safe.y + gap, safe.width - 2 * gap, safe.height - 2 * gap};
    controls_.clear();
    if (const Engine::Scene* scene = GetGameObject().GetScene()) {
        Engine::UI::LayoutSystem::Apply(*scene);
        Engine::UI::ScreenCover::Collect(*scene, controls_);
    }
    const auto spot = finder_.Find(blocks_, subject->rect, free, controls_, gap);
    if (!spot) return false;
    Place(*spot, seen, unit);
    return true;
}

std::optional<GuidanceLayout::Subject> GuidanceLayout::See(const glm::mat4& viewProjection, const glm::mat4& view,
                                                           int width, int height) const {
    const Engine::Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    // Labels are kept at least this deep, so that the near clip plane does not cut them away.
    // Corners nearer than this count as behind.
    const float nearest = 2 * viewer->NearClipPlane();
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    float depth = std::numeric_limits<float>::max();
    bool behind = false, ahead = false;
    // Adds the box `object` fills to what is seen, and returns its centre's distance.
    auto add = [&](const Engine::GameObject& object) -> std::optional<float> {
        const Engine::Transform* space = object.GetTransform().Parent();
        const auto box = space ? SetBounds::Measure(object, *space) : std::nullopt;
        if (!box) return std::nullopt;
        const glm::mat4 toWorld = space->LocalToWorld();
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec4 world =
                toWorld * glm::vec4((corner & 1) ? box->max.x : box->min.x, (corner & 2) ? box->max.y : box->min.y,
                                    (corner & 4) ? box->max.z : box->min.z, 1);
            // Depth grows forwards along +z in view space here; Place relies on the same sign when
            // it goes back to the world.
            const float distance = (view * world).z;
            const glm::vec4 clip = viewProjection * world;
            // Written as negated comparisons so that a NaN also counts as behind and stays out of
            // the rectangle.
            if (!(distance > nearest) || !(clip.w > 0)) {
                behind = true;
                continue;
            }
            ahead = true;
            // After the division by w the range -1 to 1 becomes 0 to 1 and then pixels: 0.5
            // becomes 0.75, or 810 on a width of 1080.
            const glm::vec2 point = (glm::vec2(clip) / clip.w + 1.0f) * 0.5f * screen.Size();
            low = glm::min(low, point);
            high = glm::max(high, point);
            depth = std::min(depth, distance);
        }
        return (view * toWorld * glm::vec4(box->Center(), 1)).z;
    };
    const std::optional<float> distance = add(holder->GetCurrentTV()->GetGameObject());
    for (const auto& other : keepClearOf) {
        // Widens the rectangle and may bring the depth nearer, but its centre is dropped: the text
        // height goes by the set's distance alone.
        if (other) add(*other);
    }
    if (!ahead || !distance) return std::nullopt;
    const float centre = std::max(*distance, nearest);
    // A corner behind the camera has no usable screen point, so the rectangle of the others would
    // be too small. Around the whole screen there is no room above or below, which leaves the
    // finder's fallback to put the block as near the top of the free part as it can.
    if (behind) return Subject{screen, nearest, centre};
    const Engine::Rect rect = Engine::Rect::MinMax(low, high);
    if (!rect.Overlaps(screen)) return std::nullopt;
    return Subject{rect, std::max(depth * InFront, nearest), centre};
}

void GuidanceLayout::GatherRows(float distance, const glm::vec2& pixelsPerMetre, float unit) {
    // The rows hold plain label pointers, so they are gathered afresh and used only within this
    // frame's layout.
    rows_.clear();
    for (const auto& child : guidance->Children()) {
        // Asks for the label's own state, not the one inherited from `guidance`; otherwise labels
        // hidden by the last frame's result would never be counted again.
        if (!child->ActiveSelf()) continue;
        auto* label = child->GetComponent<Engine::WorldText>();
        if (!label || label->GetText().empty() || !(label->Size() > 0)) continue;
        const Engine::MeshRenderer* plate = Plate(*label);
        // In ems the plate scales with whatever text height is chosen: 0.68 by 0.18 at size 0.1 is
        // 6.8 by 1.8 ems, or 272 by 72 pixels at 40 pixels an em.
        const glm::vec2 plateEms = (plate ? glm::vec2(plate->Size()) : label->BlockSize()) / label->Size();
        const float roomPixels = label->Size() * pixelsPerMetre.y / distance;
        // The upper bound is raised to the lower one if the authored values are crossed, since
        // std::clamp requires them in order.
        rows_.push_back({label, plateEms,
                         std::clamp(roomPixels, minTextUnits * unit, std::max(minTextUnits, maxTextUnits) * unit)});
    }
}

float GuidanceLayout::TextPixels(const Row& row, std::size_t step, float unit) const {
    // A row that is already below the smallest height keeps its own, so shrinking never enlarges
    // it.
    const float smallest = std::min(smallestTextUnits * unit, row.textPixels);
    return std::max(smallest, row.textPixels - static_cast<float>(step) * ShrinkUnits * unit);
}

void GuidanceLayout::MeasureBlocks(float unit) {
    blocks_.clear();
    float largest = 0;
    for (const Row& row : rows_) largest = std::max(largest, row.textPixels);
    const float shrinkable = std::max(0.0f, largest - smallestTextUnits * unit);
    // With the default units and a scale of 1, text of 48 shrinks to 28 in 5 steps of 4, so 6
    // heights and 12 blocks are tried. A row that starts at 32 reaches 28 after one step and stays
    // there.
    const auto steps = static_cast<std::size_t>(std::ceil(shrinkable / (ShrinkUnits * unit)));
    // Needs at least one row, as the unsigned count would wrap at zero; Layout returns before this
    // when there is none. Three rows have two spaces of 12 units between them by default.
    const float between = gapUnits * unit * RowGapShare * static_cast<float>(rows_.size() - 1);
    for (std::size_t step = 0; step <= steps; ++step) {
        glm::vec2 column(0, between), line(between, 0);
        for (const Row& row : rows_) {
            const glm::vec2 plate = row.plateEms * TextPixels(row, step, unit);
            column = {std::max(column.x, plate.x), column.y + plate.y};
            line = {line.x + plate.x, std::max(line.y, plate.y)};
        }
        // Place decodes this order from the index: the column of a step is at twice the step, the
        // line right after it.
        blocks_.push_back(column);
        blocks_.push_back(line);
    }
}

void GuidanceLayout::Place(const FreeSpotFinder::Spot& spot, const View& seen, float unit) {
    const glm::quat facing = viewer->GetTransform().Rotation();
    const glm::vec2 centre(static_cast<float>(seen.width) / 2, static_cast<float>(seen.height) / 2);
    // Index 5, for example, is step 2 side by side. The row heights are then worked out again with
    // the same TextPixels, so they add up to the block that was measured.
    const std::size_t step = spot.size / 2;
    const bool sideBySide = spot.size % 2 == 1;
    const float between = gapUnits * unit * RowGapShare;
    // From the set outwards in a column, from the left in a line.
    float edge = sideBySide ? spot.rect.XMin() : spot.above ? spot.rect.YMin() : spot.rect.YMax();
    for (const Row& row : rows_) {
        const float pixels = TextPixels(row, step, unit);
        const glm::vec2 plate = row.plateEms * pixels;
        glm::vec2 at = spot.rect.Center();
        if (sideBySide) {
            at.x = edge + plate.x / 2;
            edge += plate.x + between;
        } else {
            at.y = spot.above ? edge + plate.y / 2 : edge - plate.y / 2;
            edge += (spot.above ? 1.0f : -1.0f) * (plate.y + between);
        }

        // Undoes the projection at the labels' depth: 500 pixels right of the middle, at 2000
        // pixels per metre and 1.5 m deep, is 0.375 m to the right.
        const glm::vec2 ahead = (at - centre) / seen.pixelsPerMetre * seen.depth;
        Engine::Transform& transform = row.label->GetTransform();
        transform.SetPosition(glm::vec3(seen.cameraToWorld * glm::vec4(ahead, seen.depth, 1)));
        transform.SetRotation(facing);
        const Engine::Transform* parent = transform.Parent();
        const float parentScale = parent ? parent->LossyScale().y : 1.0f;
        const float metres = pixels * seen.depth / seen.pixelsPerMetre.y;
        // Sets the scale that makes the em come out at the chosen pixels: 40 pixels at 1.5 m and
        // 2000 pixels per metre are 0.03 m, so a label of size 0.1 gets 0.3 under an unscaled
        // parent. Dividing by the parent's scale keeps that height when the parent is scaled.
        transform.SetLocalScale(glm::vec3(metres / row.label->Size() / parentScale));
    }
}

void GuidanceLayout::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("holder", holder);
    visitor.Field("viewer", viewer);
    visitor.Field("guidance", guidance);
    visitor.Field("keepClearOf", keepClearOf);
    visitor.Field("minTextUnits", minTextUnits);
    visitor.Field("maxTextUnits", maxTextUnits);
    visitor.Field("smallestTextUnits", smallestTextUnits);
    visitor.Field("gapUnits", gapUnits);
    visitor.Field("referenceShortSide", referenceShortSide);
}
