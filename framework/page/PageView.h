#pragma once

#include "framework/page/View.h"

#include "engine/core/Ref.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace MVC::App::Page {

// The view of a page. Its template carries a canvas group on the root, through which the page
// switches its input.
class PageView : public Core::View {
public:
    // The canvas group on the view's own object, looked up on first use; nullptr when it has none.
    Engine::UI::CanvasGroup* CanvasGroup();

private:
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
};

}  // namespace MVC::App::Page
