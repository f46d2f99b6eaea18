#pragma once

#include "engine/content/DataAsset.h"
#include "engine/content/Picture.h"

#include <memory>
#include <vector>

// An authored list of pictures: the frames of an animation, in order.
class SpriteList : public Engine::DataAsset {
public:
    const std::vector<std::shared_ptr<Engine::Picture>>& Sprites() const { return sprites; }

    // "sprites".
    void DescribeFields(Engine::FieldVisitor& visitor) override;

private:
    std::vector<std::shared_ptr<Engine::Picture>> sprites;
};
