#pragma once

#include "tools/tvgen/TelevisionLine.h"

#include "engine/content/Picture.h"

namespace TvGen {

// The pictures the screens show: a different scene per line, each one that shows off what the
// line is sold for (colour, black, detail, brightness, contrast, the cinema's wide frame).
class ScreenArt {
public:
    static constexpr int Width = 640;
    static constexpr int Height = 360;

    static Engine::Picture Draw(ScreenScene scene);
};

}  // namespace TvGen
