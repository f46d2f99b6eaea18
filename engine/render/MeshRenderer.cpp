/*
 * Shows a visitor the base component's fields first, then this shape's own five, each under a
 * fixed name.
 */
#include "engine/render/MeshRenderer.h"

namespace Engine {

void MeshRenderer::DescribeFields(FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("mesh", mesh_);
    visitor.Field("size", size_);
    visitor.Field("color", color_);
    visitor.Field("texture", texture_);
    visitor.Field("emissive", emissive_);
}

}  // namespace Engine
