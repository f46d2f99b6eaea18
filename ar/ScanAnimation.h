#pragma once

#include "ar/SpriteList.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <limits>
#include <memory>

namespace Engine::UI {
class Image;
}

// Plays the scan indicator's frames on the image of its object, forward and back again
// (0, 1, 2, 3, 2, 1, 0, 1, ...), at most one frame per fixed step. The AR page shows and hides
// the object while plane placement looks for a plane.
class ScanAnimation : public Engine::Component {
public:
    // "sprites", "fps".
    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void NextFrame();

    std::shared_ptr<SpriteList> sprites;
    float fps = 35;
    Engine::Ref<Engine::UI::Image> image;
    int currentFrame = 0;
    int direction = 1;
    double nextImageTime = -std::numeric_limits<double>::infinity();
    double secondsPerImage = 0;
};
