#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/PictureRevision.h"
#include "engine/core/Rect.h"

namespace Engine::UI {

// Something the renderer draws in a UI rectangle; with `raycastTarget` set it is also what
// touches hit.
class Graphic : public Component {
public:
    Engine::Color Color() const { return color_; }
    void SetColor(const Engine::Color& color) { PictureRevision::Assign(color_, color); }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // The object's rectangle in screen pixels; empty on an object without a rect transform.
    Rect ScreenRect() const;
    // The colour with its alpha multiplied by the canvas groups above it, as it reaches the screen.
    Engine::Color DrawColor() const;

    void DescribeFields(FieldVisitor& visitor) override;

protected:
    Graphic() = default;

private:
    Engine::Color color_ = Engine::Color::White();
    bool raycastTarget_ = true;
};

}  // namespace Engine::UI
