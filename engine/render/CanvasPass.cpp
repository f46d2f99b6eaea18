/*
 * Walks each object tree from its root and turns the enabled graphics under a canvas into backend
 * calls. Opacity, clip and the under-a-canvas flag go down the recursion by value, so what one
 * subtree narrows never reaches its siblings. The backend's clip is the one state shared between
 * objects.
 */
#include "engine/render/CanvasPass.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/AlignedTextStyle.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextureImage.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void CanvasPass::Draw(const Scene& scene, DrawBackend& backend) {
    for (const auto& root : scene.Roots()) DrawObject(*root, false, 1.0f, std::nullopt, backend);
    // The last object drawn may have left its mask's clip set, which would cut whatever is drawn
    // into this target next.
    backend.SetClip(std::nullopt);
}

void CanvasPass::DrawObject(const GameObject& object, bool underCanvas, float alpha, std::optional<Rect> clip,
                            DrawBackend& backend) {
    // An object that is not UI ends the walk as well, so a canvas beneath it is not reached.
    if (!object.ActiveSelf() || object.IsMarkedForDestroy() || !object.IsUI()) return;
    // The groups' own rule, asked only where a group is, so that other objects inherit it cheaply.
    if (object.GetEnabledComponent<UI::CanvasGroup>()) alpha = UI::CanvasGroup::EffectiveAlpha(object);
    // Negated so that a NaN opacity is dropped too; returning here skips the children as well.
    if (!(alpha > 0.0f)) return;
    if (auto* mask = object.GetEnabledComponent<UI::RectMask>()) {
        // Masks can only narrow: one spanning x 50..200 inside one spanning 0..100 leaves 50..100.
        // Done before drawing, so a mask also clips the graphics on its own object.
        clip = clip ? clip->Intersect(mask->ScreenRect()) : mask->ScreenRect();
        if (!(clip->width > 0 && clip->height > 0)) return;
    }
    underCanvas = underCanvas || object.GetEnabledComponent<UI::Canvas>();
    if (underCanvas) {
        bool clipSet = false;
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<const UI::Graphic*>(component.get());
            if (!graphic || !graphic->Enabled()) continue;
            // Set once per object, and only if it draws something; the clip still in the backend
            // may belong to another subtree.
            if (!clipSet) {
                backend.SetClip(clip);
                clipSet = true;
            }
            DrawGraphic(*graphic, alpha, backend);
        }
    }
    for (const auto& child : object.Children()) DrawObject(*child, underCanvas, alpha, clip, backend);
}

void CanvasPass::DrawGraphic(const UI::Graphic& graphic, float alpha, DrawBackend& backend) {
    const Rect rect = graphic.ScreenRect();
    if (!(rect.width > 0 && rect.height > 0)) return;
    const Color color = graphic.Color();

    if (auto* image = dynamic_cast<const UI::Image*>(&graphic)) {
        if (image->Sprite() && !image->Sprite()->Empty()) {
            backend.DrawImage(*image->Sprite(), image->SpriteRect(), {.tint = color, .opacity = alpha});
        } else {
            backend.FillRect(rect, color, alpha);
        }
    } else if (auto* texture = dynamic_cast<const UI::TextureImage*>(&graphic)) {
        // Nothing to show without a texture: a blank texture image stays see-through.
        if (texture->Texture()) backend.DrawImage(*texture->Texture(), rect, {.tint = color, .opacity = alpha});
    } else if (auto* text = dynamic_cast<const UI::Text*>(&graphic)) {
        if (text->GetText().empty()) return;
        const float scaled = static_cast<float>(text->FontSize()) * text->GetTransform().LossyScale().y;
        // A size of 20 at a scale of 1.5 gives 30 pixels. Below 0.5 the rounding would give 0, a
        // size Font refuses with an error; the cap at MaxPixelSize guards the other end.
        if (!(scaled >= 0.5f)) return;
        const int pixelSize = static_cast<int>(std::lround(std::min(scaled, float{Font::MaxPixelSize})));
        TextStyle style = AlignedTextStyle(text->Alignment(), pixelSize, text->Wrap());
        style.ellipsis = text->Ellipsis();
        TextRasterizer::Draw(backend, fonts_.Get(), text->GetText(), style, rect, color, alpha);
    }
}

}  // namespace Engine
