#pragma once

#include "tools/tvgen/TelevisionLine.h"

#include "engine/core/Color.h"
#include "engine/render/MeshRenderer.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace TvGen {

// One shape of a television, in the set's own frame (metres, y up, the screen facing -z).
struct Part {
    std::string name;
    Engine::MeshKind mesh;
    glm::vec3 size;
    glm::vec3 position;
    Engine::Color color;
    float yaw = 0;          // degrees about up
    std::string texture;    // an image asset, or none
    bool emissive = false;  // shines by itself, as a screen showing a picture does
};

// A line's set at one size at true scale: the origin at the centre of the screen, the screen's
// front toward -z, the panel's back toward +z. Where it sits on a wall or a floor follows from the
// shapes.
class TelevisionModel {
public:
    TelevisionModel(const TelevisionLine& line, int inches);

    // The 16:9 rectangle of a diagonal, in metres.
    static glm::vec2 ScreenSize(int inches);

    // Panel, Screen, Logo and Back.
    const std::vector<Part>& Body() const { return body_; }
    // The parts of the table stand, shown only while the set stands.
    const std::vector<Part>& Stand() const { return stand_; }

    // The set's position in a frame whose origin lies on the wall, forward into the wall: the back
    // of the housing touches it.
    glm::vec3 VerticalPosition() const;
    // The set's position in a frame whose origin lies on the floor: the stand's feet touch it.
    glm::vec3 HorizontalPosition() const;

private:
    void AddStand(const TelevisionLook& look, float width, float panelBottom, float rear);

    std::vector<Part> body_;
    std::vector<Part> stand_;
};

}  // namespace TvGen
