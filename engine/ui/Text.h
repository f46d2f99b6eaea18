#pragma once

#include "engine/core/PictureRevision.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAlignment.h"

#include <string>

namespace Engine::UI {

// A text label: the renderer lays out the string in the rectangle (wrapping at its width when
// `wrap` is set) and aligns the lines as `alignment` says. With `ellipsis` set, a line wider than
// the rectangle is cut short and ends in "…" instead of running past it.
class Text : public Graphic {
public:
    static constexpr int DefaultFontSize = 40;

    // (C++ forbids a member named like its class, hence GetText.)
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { PictureRevision::Assign(text_, std::move(text)); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { PictureRevision::Assign(fontSize_, size); }
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { PictureRevision::Assign(alignment_, alignment); }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { PictureRevision::Assign(wrap_, wrap); }
    bool Ellipsis() const { return ellipsis_; }
    void SetEllipsis(bool ellipsis) { PictureRevision::Assign(ellipsis_, ellipsis); }

    void DescribeFields(FieldVisitor& visitor) override;

private:
    std::string text_;
    int fontSize_ = DefaultFontSize;
    TextAlignment alignment_ = TextAlignment::UpperLeft;
    bool wrap_ = true;
    bool ellipsis_ = false;
};

}  // namespace Engine::UI
