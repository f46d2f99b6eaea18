#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/PictureRevision.h"
#include "engine/ui/TextAlignment.h"

#include <glm/vec2.hpp>

#include <string>

namespace Engine {

// A text label placed in the 3D scene, drawn by the 3D pass after the solid shapes. The text lies
// in the object's xy plane, readable by a viewer looking along the object's forward (its front
// faces -z, as a quad's does), and is not drawn from behind. `alignment` says which point of the
// text block sits at the object's origin: MiddleCenter centres it there, UpperLeft hangs it from
// its top-left corner.
class WorldText : public Component {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { PictureRevision::Assign(text_, std::move(text)); }
    // Height of the font's em (about a capital letter and a descender) in metres, before the
    // object's scale.
    float Size() const { return size_; }
    void SetSize(float metres) { PictureRevision::Assign(size_, metres); }
    const Engine::Color& Color() const { return color_; }
    void SetColor(const Engine::Color& color) { PictureRevision::Assign(color_, color); }
    UI::TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(UI::TextAlignment alignment) { PictureRevision::Assign(alignment_, alignment); }

    // The text block's width and height in metres before the object's scale: the widest line by
    // the lines' height, the box that `alignment` places. Zero without text. Laid out at
    // MeasurePixels to the em; drawn at another size it may differ by about a pixel a line. Kept
    // until the text, size or alignment change, so asking in every frame costs nothing.
    // Main thread only.
    static constexpr int MeasurePixels = 64;
    glm::vec2 BlockSize() const;

    void DescribeFields(FieldVisitor& visitor) override;

private:
    std::string text_;
    float size_ = 0.1f;
    Engine::Color color_ = Engine::Color::White();
    UI::TextAlignment alignment_ = UI::TextAlignment::MiddleCenter;

    // What BlockSize measured last, and its answer.
    struct Measured {
        std::string text;
        float size = 0;
        UI::TextAlignment alignment = UI::TextAlignment::MiddleCenter;
        glm::vec2 block{0};
    };
    mutable Measured measured_;
};

}  // namespace Engine
