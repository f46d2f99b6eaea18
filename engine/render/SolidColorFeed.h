#pragma once

#include "engine/core/Color.h"
#include "engine/core/PictureRevision.h"
#include "engine/render/CameraFeed.h"

namespace Engine {

// A camera feed of one flat colour: what the renderer shows while no AR backend gives it a picture.
class SolidColorFeed final : public CameraFeed {
public:
    static constexpr Color DefaultColor{0.22f, 0.22f, 0.24f};

    explicit SolidColorFeed(const Color& color = DefaultColor) : color_(color) {}

    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { PictureRevision::Assign(color_, color); }

    // The feed is a camera picture, so the colour's alpha is ignored: the result is opaque.
    void Draw(DrawBackend& backend, DrawTarget& target) override;
    // Changes with the colour.
    std::optional<std::uint64_t> Revision() const override;

private:
    Color color_;
};

}  // namespace Engine
