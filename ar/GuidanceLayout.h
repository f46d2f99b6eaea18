#pragma once

#include <string>

namespace Engine {
class Transform;
class WorldText;
}  // namespace Engine

struct SetBounds;

// Where the viewing guidance's labels sit around a set, in the anchor parent's space, and how they
// read: in rows on the wall below a hung (or floating) set, lying on the floor or table in front
// of a standing one, each on a dark plate (the label's child "Plate") so that it reads on any wall
// or floor.
class GuidanceLayout {
public:
    // `row` 0 is nearest the set.
    static void Place(Engine::Transform& label, const SetBounds& set, bool standing, int row);
    // Writes the text and fits the plate to it.
    static void Write(Engine::WorldText& label, std::string text);
};
