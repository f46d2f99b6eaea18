/*
 * Judges how much of the target the room hides, using the share of covered pixels that
 * OcclusionShare works out from tracking's depth at the phone's screen size. Play first finds the
 * camera drawn over the camera picture, then gives the step a check that measures the target
 * through it. A missing camera or a target that covers no pixel fails with its own message.
 */
#include "sim/commands/ExpectOccluded.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ScenePass.h"
#include "sim/OcclusionShare.h"
#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

#include <fmt/format.h>

#include <cmath>

namespace Sim::Commands {

namespace {

// The camera whose picture lies over the camera picture on the screen, the one the room hides
// things from.
const Engine::Camera* ScreenCamera(const Engine::Scene& scene) {
    // The first match in gathered order wins; a camera that renders to a texture is passed over
    // even if it clears to the camera feed.
    for (const Engine::Camera* camera : Engine::ScenePass::Gather(scene).cameras) {
        if (!camera->TargetTexture() && camera->ClearFlags() == Engine::CameraClearFlags::CameraFeed) return camera;
    }
    return nullptr;
}

}  // namespace

ExpectOccluded ExpectOccluded::Parse(const CommandLine& line) {
    line.RequireCount(1, 2, "TARGET [FRACTION]");
    ExpectOccluded expect{line.TargetAt(0), std::nullopt};
    // Leaving the fraction out is not the same as giving 0: 0 asks for a share of at most 0.05, no
    // fraction asks for more than 0.05.
    if (line.Count() == 2) expect.fraction = line.Number<double>(1, "a fraction", 0.0, 1.0);
    return expect;
}

std::string ExpectOccluded::ToScript() const {
    ScriptLine script(keyword);
    script.TargetWord(target);
    if (fraction) script.Number(*fraction);
    return script.Text();
}

void ExpectOccluded::Play(StepContext& step) const {
    Session& session = step.GetSession();
    const Engine::Camera* camera = ScreenCamera(session.GetScene());
    SimulatedPhone& phone = session.Phone();
    step.ExpectOn(target, [&](const Engine::GameObject& object) -> std::optional<std::string> {
        if (!camera) return "no camera draws over the camera picture";
        const OcclusionShare share = OcclusionShare::Of(object, *camera, phone.Tracking().Depth(),
                                                        phone.Screen().Width(), phone.Screen().Height());
        // With no pixels there is no share to judge, so this fails even when the script expects a
        // fraction of 0.
        if (share.pixels == 0) return fmt::format("{} covers no pixel of the screen", object.Path());
        // For a fraction of 0.5, a share of 0.53 holds and 0.56 fails; without a fraction, 0.04
        // fails and 0.06 holds.
        const bool holds = fraction ? std::abs(share.hidden - *fraction) <= Tolerance : share.hidden > Tolerance;
        if (holds) return std::nullopt;
        return fmt::format("the room hides {:.3f} of it", share.hidden);
    });
}

}  // namespace Sim::Commands
