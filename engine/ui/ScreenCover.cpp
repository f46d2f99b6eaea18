/*
 * Walks each root's tree depth first, passing the clip and canvas state down by value so siblings
 * don't affect each other, and appends visible graphics' clipped rectangles, parents before
 * children.
 */
#include "engine/ui/ScreenCover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

#include <optional>

namespace Engine::UI {
namespace {

void Collect(const GameObject& object, std::optional<Rect> clip, bool underCanvas, std::vector<Rect>& rects) {
    // Failing this test drops the whole subtree, not just the object.
    if (!object.ActiveSelf() || object.IsMarkedForDestroy() || !object.IsUI()) return;
    // Runs before the graphics are read, so a mask also clips those on its own object; nested
    // masks spanning x 0–100 and 50–200 leave 50–100.
    if (auto* mask = object.GetEnabledComponent<RectMask>()) {
        clip = clip ? clip->Intersect(mask->ScreenRect()) : mask->ScreenRect();
    }
    underCanvas = underCanvas || object.GetEnabledComponent<Canvas>();
    if (underCanvas) {
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (!graphic || !graphic->Enabled() || !(graphic->DrawColor().a > 0)) continue;
            const Rect rect = clip ? graphic->ScreenRect().Intersect(*clip) : graphic->ScreenRect();
            if (rect.width > 0 && rect.height > 0) rects.push_back(rect);
        }
    }
    for (const auto& child : object.Children()) Collect(*child, clip, underCanvas, rects);
}

}  // namespace

void ScreenCover::Collect(const Scene& scene, std::vector<Rect>& rects) {
    // Qualified because the member's name hides the free function here.
    for (const auto& root : scene.Roots()) UI::Collect(*root, std::nullopt, false, rects);
}

}  // namespace Engine::UI
