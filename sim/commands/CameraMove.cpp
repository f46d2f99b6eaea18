/*
 * Parses, prints and plays a camera move, blending from wherever the camera is when the step
 * starts.
 */
#include "sim/commands/CameraMove.h"

#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

#include <algorithm>

namespace Sim::Commands {

CameraMove CameraMove::Parse(const CommandLine& line) {
    line.RequireCount(6, 6, "X Y Z YAW PITCH S");
    return CameraMove{CameraPose::Parse(line), line.Seconds(5)};
}

std::string CameraMove::ToScript() const {
    ScriptLine script(keyword);
    return pose.AppendTo(script).Number(seconds).Text();
}

void CameraMove::Play(StepContext& step) const {
    Session& session = step.GetSession();
    SimARTracking& tracking = session.Phone().Tracking();
    const CameraPlacement from = tracking.Camera();
    const CameraPlacement to = pose.Placement(from.roll);
    // At least one frame, so a move of 0 seconds still reaches its goal and the share never
    // divides by zero.
    const std::int64_t frames = std::max<std::int64_t>(1, session.FramesFor(seconds));
    for (std::int64_t frame = 1; frame <= frames; ++frame) {
        const float share = static_cast<float>(frame) / static_cast<float>(frames);
        // Four frames give shares 0.25, 0.5 and 0.75, then the exact goal, free of rounding.
        tracking.PlaceCamera(frame == frames ? to : CameraPlacement::Between(from, to, share));
        // A false result ends the move early, leaving the camera where this frame put it.
        if (!session.RunFrame()) break;
    }
}

}  // namespace Sim::Commands
