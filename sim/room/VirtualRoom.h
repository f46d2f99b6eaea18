#pragma once

#include "engine/core/Color.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <string>
#include <vector>

namespace Sim {

// The picture a material draws on its surface, under its colour.
enum class RoomPattern {
    Plain,    // a faint, even mottling
    Plaster,  // mottling with a fine grain: painted walls, ceilings
    Planks,   // floor boards along the surface's length, with seams and grain
    Grain,    // wood grain along the surface's width: table tops, frames
    Weave,    // a fine cross weave: upholstery, rugs
    Rug,      // a woven rug with a border
    Sky,      // a view out: sky above, trees toward the bottom edge
};

struct RoomMaterial {
    std::string name;
    Engine::Color color;
    RoomPattern pattern = RoomPattern::Plain;
    bool emissive = false;  // shows its own light: lamps and the view through a window
};

// A flat rectangle of the room. Its axes follow from its normal: for a floor or a ceiling, x along
// the world's x and z along the world's z (turned to lie in the surface); for a wall or a slope, z
// up the surface and x across it (x = normal x z, the engine's left-handed axes). `size` is its
// extent along x and z.
struct RoomSurface {
    std::string name;
    glm::vec3 centre{0.0f};
    glm::vec3 normal{0, 1, 0};  // unit length, pointing into the room
    glm::vec2 size{1.0f};
    int material = -1;    // index into the room's materials; -1: not drawn (a box draws it)
    bool tracked = true;  // AR tracking can detect it

    // The rotation whose up is the normal and whose right and forward are the surface's x and z.
    glm::quat Rotation() const;
    glm::vec3 Right() const;
    glm::vec3 Forward() const;
    // World point of surface coordinates (x, z) and the other way round (height dropped).
    glm::vec3 ToWorld(const glm::vec2& local) const;
    glm::vec2 ToLocal(const glm::vec3& world) const;
    // Corners bottom-left, top-left, top-right, bottom-right as seen from the front, where
    // "up" is the surface's z.
    std::array<glm::vec3, 4> Corners() const;
};

// A box of furniture, its sides along the world's axes; drawn, never tracked.
struct RoomBox {
    std::string name;
    glm::vec3 centre{0.0f};
    glm::vec3 size{1.0f};
    int material = 0;
};

// A light inside the room: a small sphere shining evenly in every direction.
struct RoomLight {
    glm::vec3 position{0.0f};
    Engine::Color color = Engine::Color::White();
    float intensity = 1.0f;  // brightness of a face turned to it at `reach` metres
    float reach = 2.0f;      // metres at which its light has fallen to half
    float radius = 0.1f;     // its size, which softens its shadows
};

// A virtual room for AR tracking: the surfaces tracking can find and how the room looks.
struct VirtualRoom {
    std::string name;
    double detectionSeconds = 1.0;                  // time in view, in total, before a surface is detected
    float growthSpeed = 0.6f;                       // metres per second a detected plane's edges move outward
    Engine::Color background{0.16f, 0.16f, 0.17f};  // what shows where the room has nothing
    float ambient = 0.4f;  // light that reaches everywhere, before corners and contact darken it
    std::vector<RoomMaterial> materials;
    std::vector<RoomSurface> surfaces;
    std::vector<RoomBox> boxes;
    std::vector<RoomLight> lights;
};

}  // namespace Sim
