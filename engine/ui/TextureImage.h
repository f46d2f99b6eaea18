#pragma once

#include "engine/content/Picture.h"
#include "engine/core/PictureRevision.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace Engine::UI {

// A texture shown raw over the whole rectangle (a camera picture, a render target). Page fades
// switch these off while a view's alpha moves and back on once it is opaque.
class TextureImage : public Graphic {
public:
    const std::shared_ptr<Engine::Picture>& Texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Engine::Picture> texture) { PictureRevision::Assign(texture_, std::move(texture)); }

    void DescribeFields(FieldVisitor& visitor) override;

private:
    std::shared_ptr<Engine::Picture> texture_;
};

}  // namespace Engine::UI
