#pragma once

#include "engine/content/Picture.h"

#include <string>
#include <vector>

namespace ArGen {

// One picture of the AR view and its path under sprites/.
struct NamedPicture {
    std::string path;
    Engine::Picture picture;
};

// The AR view's pictures: white shapes that the views tint (discs, rings, rounded panels of the
// sizes the views use), white icons, the size buttons' two backgrounds and arrows, the camera
// shutter, and the frames of the scan animation: a phone sweeping over a floor being found.
class ArArt {
public:
    static constexpr int ScanFrames = 16;

    static std::vector<NamedPicture> All();
};

}  // namespace ArGen
