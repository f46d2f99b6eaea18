#pragma once

#include "tools/tvgen/TelevisionModel.h"

#include "engine/content/Picture.h"

namespace TvGen {

// A line's listing picture: the front of one of its sets, stand and all, with what its screen
// shows, on a transparent background with a soft shadow under the stand.
class ProductArt {
public:
    static constexpr int Width = 512;
    static constexpr int Height = 320;

    static Engine::Picture Draw(const TelevisionModel& model, const Engine::Picture& screen);
};

}  // namespace TvGen
