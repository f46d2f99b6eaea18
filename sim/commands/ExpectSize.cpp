/*
 * Measures the visible meshes of an object and its descendants and compares their width and height
 * with the expected ones. Found takes the target's right and up axes, and Measure walks the tree,
 * widening one shared Extent with each mesh corner projected on them. The size is read only after
 * the walk, and only if a corner was found.
 */
#include "sim/commands/ExpectSize.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cmath>
#include <limits>
#include <optional>

namespace Sim::Commands {

namespace {

// The extent of every visible mesh's corners along two world directions.
struct Extent {
    // The bounds start inverted, so the first corner replaces both. Until then Size means nothing,
    // and `any` must be tested first.
    glm::dvec2 min{std::numeric_limits<double>::max()};
    glm::dvec2 max{std::numeric_limits<double>::lowest()};
    bool any = false;

    glm::dvec2 Size() const { return max - min; }
};

void Measure(const Engine::GameObject& object, const glm::dvec3& right, const glm::dvec3& up, Extent& extent) {
    // Returning here also skips the children, which cannot be active in the hierarchy under an
    // inactive parent.
    if (!object.ActiveInHierarchy()) return;
    for (const auto* mesh : object.GetComponents<Engine::MeshRenderer>()) {
        // A disabled or fully transparent mesh is left out, but the object's children are still
        // measured. Written as a negation, the alpha test also leaves out NaN.
        if (!mesh->Enabled() || !(mesh->Color().a > 0)) continue;
        const glm::mat4 model = mesh->GetTransform().LocalToWorld();
        for (const Engine::MeshFace& face : Engine::PrimitiveMesh::Faces(mesh->Mesh(), mesh->Size())) {
            for (const glm::vec3& corner : face.corners) {
                const glm::dvec3 world(model * glm::vec4(corner, 1.0f));
                // With unit axes, each dot product is a distance in metres along that axis. The
                // offset from the world's origin cancels in Size: corners at 2.0 and 3.5 along
                // `right` give a width of 1.5.
                const glm::dvec2 along(glm::dot(world, right), glm::dot(world, up));
                extent.min = glm::min(extent.min, along);
                extent.max = glm::max(extent.max, along);
                extent.any = true;
            }
        }
    }
    // The target's axes are passed down unchanged, so a turned child is still measured along the
    // target's width and height.
    for (const auto& child : object.Children()) Measure(*child, right, up, extent);
}

std::optional<std::string> Found(const ExpectSize& expect, const Engine::GameObject& object) {
    const Engine::Transform& transform = object.GetTransform();
    Extent extent;
    // Normalised because any other length would scale the measured size.
    Measure(object, glm::normalize(glm::dvec3(transform.Right())), glm::normalize(glm::dvec3(transform.Up())), extent);
    if (!extent.any) return fmt::format("{} has no visible mesh on it or beneath it", object.Path());
    const glm::dvec2 size = extent.Size();
    if (std::abs(size.x - expect.width) <= expect.tolerance && std::abs(size.y - expect.height) <= expect.tolerance) {
        return std::nullopt;
    }
    return fmt::format("measures {:.4f} x {:.4f} m", size.x, size.y);
}

}  // namespace

ExpectSize ExpectSize::Parse(const CommandLine& line) {
    line.RequireCount(4, 4, "TARGET W H TOL");
    return ExpectSize{line.TargetAt(0), line.Number<double>(1, "a width in metres", 0.0),
                      line.Number<double>(2, "a height in metres", 0.0),
                      line.Number<double>(3, "a tolerance in metres", 0.0)};
}

std::string ExpectSize::ToScript() const {
    return ScriptLine(keyword).TargetWord(target).Number(width).Number(height).Number(tolerance).Text();
}

void ExpectSize::Play(StepContext& step) const {
    step.ExpectOn(target, [this](const Engine::GameObject& object) { return Found(*this, object); });
}

}  // namespace Sim::Commands
