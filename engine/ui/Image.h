#pragma once

#include "engine/content/Picture.h"
#include "engine/core/PictureRevision.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace Engine::UI {

// A sprite tinted by the graphic's colour; without a sprite, a plain rectangle of that colour.
class Image : public Graphic {
public:
    const std::shared_ptr<Engine::Picture>& Sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Engine::Picture> sprite) { PictureRevision::Assign(sprite_, std::move(sprite)); }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { PictureRevision::Assign(preserveAspect_, preserve); }

    // Where the sprite is drawn, in screen pixels: the whole rectangle, or with `preserveAspect`
    // the largest centred rectangle of the sprite's proportions inside it.
    Rect SpriteRect() const;

    void DescribeFields(FieldVisitor& visitor) override;

private:
    std::shared_ptr<Engine::Picture> sprite_;
    bool preserveAspect_ = false;
};

}  // namespace Engine::UI
