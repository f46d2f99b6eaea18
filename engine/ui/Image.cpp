/*
 * Fits a sprite into its graphic's rectangle and adds the image's own values to the described
 * fields.
 */
#include "engine/ui/Image.h"

#include "engine/core/FieldVisitor.h"

namespace Engine::UI {

Rect Image::SpriteRect() const {
    Rect rect = ScreenRect();
    // These early returns also keep the divisions below away from a zero height.
    if (!preserveAspect_ || !sprite_ || sprite_->Empty() || rect.width <= 0 || rect.height <= 0) return rect;
    float aspect = static_cast<float>(sprite_->Width()) / static_cast<float>(sprite_->Height());
    // A 200 by 100 rectangle (ratio 2) with a square sprite (aspect 1) is limited by its height,
    // giving 100 by 100.
    glm::vec2 size = rect.width / rect.height > aspect ? glm::vec2(rect.height * aspect, rect.height)
                                                       : glm::vec2(rect.width, rect.width / aspect);
    glm::vec2 min = rect.Center() - size / 2.0f;
    return {min.x, min.y, size.x, size.y};
}

void Image::DescribeFields(FieldVisitor& visitor) {
    Graphic::DescribeFields(visitor);
    visitor.Field("sprite", sprite_);
    visitor.Field("preserveAspect", preserveAspect_);
}

}  // namespace Engine::UI
