#pragma once

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace MVC::App {

// Sits on the root of the "Window" template: the root canvas and the rectangle inside it that
// holds every root page's view. Both are set in the template.
class Window : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Canvas> Canvas;
    Engine::Ref<Engine::RectTransform> Frame;

    void DescribeFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace MVC::App
