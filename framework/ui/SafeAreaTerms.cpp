/*
 * Collects the screen and canvas sizes that a fit is computed from. Of walks up from the fitter's
 * object to find the canvas; without one the canvas size stays 0, which CanFit answers with a
 * warning and false.
 */
#include "framework/ui/SafeAreaTerms.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"

namespace {

const Engine::UI::Canvas* OutermostActiveCanvas(const Engine::GameObject& object) {
    const Engine::UI::Canvas* outermost = nullptr;
    for (const Engine::GameObject* o = &object; o; o = o->Parent()) {
        const auto* canvas = o->GetEnabledComponent<Engine::UI::Canvas>();
        // Overwritten on the way up, so the match nearest the root wins over a nested canvas.
        if (canvas && o->ActiveInHierarchy()) outermost = canvas;
    }
    return outermost;
}

}  // namespace

SafeAreaTerms SafeAreaTerms::Of(const Engine::Component& fitter) {
    const Engine::UI::Canvas* canvas = OutermostActiveCanvas(fitter.GetGameObject());
    const Engine::Rect pixels = canvas ? canvas->PixelRect() : Engine::Rect{};
    // Filled by position: the order must follow the field order of SafeAreaTerms.
    return {Engine::Screen::SafeArea(), static_cast<float>(Engine::Screen::Width()),
            static_cast<float>(Engine::Screen::Height()), pixels.width, pixels.height};
}

bool SafeAreaTerms::CanFit(const Engine::Component& fitter) const {
    if (canvasWidth > 0 && canvasHeight > 0) return true;
    Engine::Log::Warning("Safe-area fitter on '" + fitter.GetGameObject().Path() +
                         "' is under no canvas with a size; left as it is");
    return false;
}
