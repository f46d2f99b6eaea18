/*
 * Turns a finished TelevisionModel into the JSON of its template. Template writes the body's parts
 * as direct children of the root, gathers the stand's parts under one object, and adds the
 * controller with both resting positions. Each part goes through Shape, which uses Vector and Hex
 * for its values.
 */
#include "tools/tvgen/TemplateWriter.h"

#include "engine/content/Rgba8.h"

#include <fmt/format.h>

namespace TvGen {
namespace {

Json Vector(const glm::vec3& v) { return Json::array({v.x, v.y, v.z}); }

std::string Hex(const Engine::Color& color) {
    // Two digits per channel keep the text at a fixed length: a channel of 6 becomes 06.
    const Engine::Rgba8 c = Engine::Rgba8::FromColor(color);
    return fmt::format("#{:02X}{:02X}{:02X}", c.r, c.g, c.b);
}

Json Shape(const Part& part) {
    Json transform = {{"localPosition", Vector(part.position)}};
    // Rotation, texture and emissive are written only when they differ from a plain part's, which
    // keeps the template short.
    if (part.yaw != 0) transform["localRotation"] = Json::array({0, part.yaw, 0});
    Json renderer = {{"type", "MeshRenderer"},
                     {"mesh", part.mesh == Engine::MeshKind::Quad ? "Quad" : "Box"},
                     {"size", Vector(part.size)},
                     {"color", Hex(part.color)}};
    if (!part.texture.empty()) renderer["texture"] = {{"asset", part.texture}};
    if (part.emissive) renderer["emissive"] = true;
    return {{"name", part.name}, {"transform", transform}, {"components", Json::array({renderer})}};
}

}  // namespace

Json TemplateWriter::Template(const TelevisionModel& model) {
    Json children = Json::array();
    for (const Part& part : model.Body()) children.push_back(Shape(part));
    Json stand = {{"name", "Stand"}, {"children", Json::array()}};
    for (const Part& part : model.Stand()) stand["children"].push_back(Shape(part));
    children.push_back(stand);
    // The reference finds the stand by name, so it must stay the same as the name given to the
    // child object above.
    const Json anchoring = {{"type", "TVAnchoringController"},
                            {"stand", {{"ref", "Stand"}}},
                            {"verticalPosition", Vector(model.VerticalPosition())},
                            {"horizontalPosition", Vector(model.HorizontalPosition())}};
    return {{"name", "Television"}, {"components", Json::array({anchoring})}, {"children", children}};
}

}  // namespace TvGen
