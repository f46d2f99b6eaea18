/*
 * Reports the window's two references to a field visitor, after the base component's own fields.
 */
#include "framework/app/Window.h"

#include "engine/core/FieldVisitor.h"

namespace MVC::App {

void Window::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("Canvas", Canvas);
    visitor.Field("Frame", Frame);
}

}  // namespace MVC::App
