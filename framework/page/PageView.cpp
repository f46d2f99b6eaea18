/*
 * Keeps the canvas group once found; a lookup that finds none is repeated next call.
 */
#include "framework/page/PageView.h"

#include "engine/ui/CanvasGroup.h"

namespace MVC::App::Page {

Engine::UI::CanvasGroup* PageView::CanvasGroup() {
    if (!canvasGroup) canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
    return canvasGroup.Get();
}

}  // namespace MVC::App::Page
