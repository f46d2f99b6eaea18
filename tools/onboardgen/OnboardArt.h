#pragma once

#include "engine/content/Picture.h"

#include <filesystem>

namespace OnboardGen {

// The two tutorial pictures: a phone held up to a wall whose screen shows the wall being found,
// then the same phone showing one of the brand's televisions placed in the room with a finger
// tapping it. The television is the catalogue's own listing picture, read from the content.
class OnboardArt {
public:
    static constexpr int Width = 800;
    static constexpr int Height = 1000;

    // Both are drawn on a transparent background, to sit on the view's card.
    static Engine::Picture FindWall();
    static Engine::Picture PlaceTv(const Engine::Picture& television);
};

}  // namespace OnboardGen
