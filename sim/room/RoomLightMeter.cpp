/*
 * Estimates a room's light by casting a grid of rays from the camera and averaging what they meet.
 * From goes through the kept view, which is given Measure to call; Measure sums over the grid, and
 * Seen settles each ray with the geometry and, for things that do not shine themselves, the
 * lighting.
 */
#include "sim/room/RoomLightMeter.h"

#include "sim/room/VirtualRoom.h"

#include <glm/geometric.hpp>

namespace Sim {
namespace {

// Rec. 709's weights: how bright each channel looks.
constexpr glm::vec3 Luminance(0.2126f, 0.7152f, 0.0722f);

glm::vec3 Rgb(const Engine::Color& color) { return {color.r, color.g, color.b}; }

}  // namespace

RoomLightMeter::RoomLightMeter(const VirtualRoom& room)
    : room_(room), geometry_(room, RoomGeometry::Parts::All), lighting_(room) {}

const Engine::LightEstimate& RoomLightMeter::From(const Engine::Pose& camera, const CameraFrame& frame) {
    return kept_.From(camera, frame, [this](const Engine::Pose& c, const CameraFrame& f) { return Measure(c, f); });
}

Engine::LightEstimate RoomLightMeter::Measure(const Engine::Pose& camera, const CameraFrame& frame) const {
    const int columns = frame.Portrait() ? ShortSide : LongSide, rows = frame.Portrait() ? LongSide : ShortSide;
    glm::vec3 sum(0.0f);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Rays pass through the cells' centres: of 16 columns, the first lies at 0.5 / 16 =
            // 0.03125 of the width.
            const glm::vec2 share((static_cast<float>(column) + 0.5f) / static_cast<float>(columns),
                                  (static_cast<float>(row) + 0.5f) / static_cast<float>(rows));
            sum += Seen(camera.position, glm::normalize(camera.rotation * frame.Through(share)));
        }
    }
    const glm::vec3 light = sum / static_cast<float>(columns * rows);
    const float brightness = glm::dot(light, Luminance);
    // Splits the average into a brightness and a tint whose own luminance is 1; black has no tint
    // to divide out, so it gets white.
    return {brightness, brightness > 0 ? light / brightness : glm::vec3(1.0f)};
}

glm::vec3 RoomLightMeter::Seen(const glm::vec3& origin, const glm::vec3& direction) const {
    const auto hit = geometry_.Cast(origin, direction, Reach);
    if (!hit) return Rgb(room_.background);
    if (hit->material >= 0) {
        const RoomMaterial& material = room_.materials[static_cast<std::size_t>(hit->material)];
        if (material.emissive) return Rgb(material.color);
    }
    // Surfaces that are not drawn are lit here too. The hit's normal faces the camera, so the side
    // lit is the side seen.
    return lighting_.At(origin + direction * hit->distance, hit->normal);
}

}  // namespace Sim
