/*
 * Reads a camera pose from a script line, writes it back in the same argument order, and converts
 * it to the single-precision placement. The bounds are checked while parsing, so a pose filled in
 * directly reaches Placement unchecked.
 */
#include "sim/commands/CameraPose.h"

#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"

namespace Sim::Commands {

namespace {

double Metres(const CommandLine& line, std::size_t i, std::string_view what) {
    return line.Number<double>(i, what, -CameraPose::MaxMetres, CameraPose::MaxMetres);
}

}  // namespace

double CameraPose::ParseDegrees(const CommandLine& line, std::size_t index, std::string_view what) {
    return line.Number<double>(index, what, -MaxDegrees, MaxDegrees);
}

CameraPose CameraPose::Parse(const CommandLine& line) {
    // Braced initialisers run left to right, so the first bad argument is the one reported; a
    // missing one must be ruled out by the caller beforehand.
    return CameraPose{Metres(line, 0, "an x in metres"), Metres(line, 1, "a y in metres"),
                      Metres(line, 2, "a z in metres"), ParseDegrees(line, 3, "a yaw in degrees"),
                      ParseDegrees(line, 4, "a pitch in degrees")};
}

ScriptLine& CameraPose::AppendTo(ScriptLine& script) const {
    return script.Number(x).Number(y).Number(z).Number(yaw).Number(pitch);
}

CameraPlacement CameraPose::Placement(double roll) const {
    return {{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)},
            static_cast<float>(yaw),
            static_cast<float>(pitch),
            static_cast<float>(roll)};
}

}  // namespace Sim::Commands
