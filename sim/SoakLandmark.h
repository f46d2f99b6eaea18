#pragma once

#include <string>
#include <vector>

namespace Sim {

// A place in the app a walk ought to reach, as the screen shows it after a step: it holds when the
// step's line is the command `after` (any line when empty), its touch went to a control named
// `tapped` (wherever it went when empty), and for each name in `shows` an object of that name is
// visible.
struct SoakLandmark {
    std::string label;
    std::string after = {};
    std::string tapped = {};
    std::vector<std::string> shows = {};
};

}  // namespace Sim
