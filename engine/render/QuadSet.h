#pragma once

#include "engine/content/Picture.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

// One quad of a QuadSet: a rectangle in the world with a picture over the whole of it.
struct PicturedQuad {
    // Bottom-left, top-left, top-right, bottom-right as seen from the front, which runs clockwise
    // on screen.
    std::array<glm::vec3, 4> corners;
    Picture picture;  // upright as seen from the front
};

// Quads that never change and are drawn together frame after frame, such as the faces of a room:
// a backend may keep them on its device, their pictures packed into a few textures, and draw them
// in a few calls. A backend knows a set again by its Id(), which no other set shares: a copy is a
// set of its own, and a set moved from is left empty under a new one.
class QuadSet {
public:
    QuadSet() : id_(NextId()) {}
    explicit QuadSet(std::vector<PicturedQuad> quads) : quads_(std::move(quads)), id_(NextId()) {}
    QuadSet(const QuadSet& other) : quads_(other.quads_), id_(NextId()) {}
    QuadSet& operator=(const QuadSet& other);
    QuadSet(QuadSet&& other) noexcept;
    QuadSet& operator=(QuadSet&& other) noexcept;
    ~QuadSet() = default;

    const std::vector<PicturedQuad>& Quads() const { return quads_; }
    std::uint64_t Id() const { return id_; }

private:
    static std::uint64_t NextId();

    std::vector<PicturedQuad> quads_;
    std::uint64_t id_;
};

}  // namespace Engine
