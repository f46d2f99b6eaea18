#pragma once

#include "engine/content/Picture.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/PictureRevision.h"

#include <glm/vec3.hpp>

#include <array>
#include <memory>

namespace Engine {

// The built-in shapes, centred on the object's origin, in its local space.
enum class MeshKind {
    Box,    // size.x by size.y by size.z, seen from outside
    Quad,   // size.x by size.y in the xy plane, its front toward -z (read by a viewer looking along +z)
    Plane,  // size.x by size.z in the xz plane, its front up
};

// Draws a built-in shape in the 3D pass, lit by the renderer's fixed light: its colour, times its
// texture when it has one (each face shows the whole picture, upright as seen from outside).
// Only front faces are drawn. A colour whose alpha is below 1 makes the shape see-through. An
// emissive shape gives off its own light (a screen showing a picture): the fixed light does not
// shade it.
class MeshRenderer : public Component {
public:
    MeshKind Mesh() const { return mesh_; }
    void SetMesh(MeshKind mesh) { PictureRevision::Assign(mesh_, mesh); }
    // Metres; the components a shape does not use are ignored.
    const glm::vec3& Size() const { return size_; }
    void SetSize(const glm::vec3& size) { PictureRevision::Assign(size_, size); }
    const Engine::Color& Color() const { return color_; }
    void SetColor(const Engine::Color& color) { PictureRevision::Assign(color_, color); }
    const std::shared_ptr<Picture>& Texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Picture> texture) { PictureRevision::Assign(texture_, std::move(texture)); }
    bool Emissive() const { return emissive_; }
    void SetEmissive(bool emissive) { PictureRevision::Assign(emissive_, emissive); }

    void DescribeFields(FieldVisitor& visitor) override;

private:
    MeshKind mesh_ = MeshKind::Box;
    glm::vec3 size_{1, 1, 1};
    Engine::Color color_ = Engine::Color::White();
    std::shared_ptr<Picture> texture_;
    bool emissive_ = false;
};

}  // namespace Engine

template <>
struct Engine::EnumNames<Engine::MeshKind> {
    static constexpr std::array<EnumName, 3> values{{{"Box", 0}, {"Quad", 1}, {"Plane", 2}}};
};
