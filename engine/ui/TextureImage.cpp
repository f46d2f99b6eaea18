/*
 * Describes the shown texture to a visitor, after the fields of the Graphic base.
 */
#include "engine/ui/TextureImage.h"

#include "engine/core/FieldVisitor.h"

namespace Engine::UI {

void TextureImage::DescribeFields(FieldVisitor& visitor) {
    Graphic::DescribeFields(visitor);
    visitor.Field("texture", texture_);
}

}  // namespace Engine::UI
