#include "sim/RandomUser.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/ScreenOrientation.h"
#include "engine/ui/Selectable.h"
#include "sim/SceneQuery.h"
#include "sim/Session.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace Sim {

namespace {

// Where the next step's kind falls, by weight out of 100.
enum class Act { TapControl, TapAnywhere, Drag, Twist, Back, Rotate, Camera, Permission, Location, Room, Wait };
constexpr std::array<std::pair<Act, int>, 11> Weights{{{Act::TapControl, 48},
                                                       {Act::TapAnywhere, 5},
                                                       {Act::Drag, 10},
                                                       {Act::Twist, 4},
                                                       {Act::Back, 6},
                                                       {Act::Rotate, 5},
                                                       {Act::Camera, 9},
                                                       {Act::Permission, 5},
                                                       {Act::Location, 4},
                                                       {Act::Room, 1},
                                                       {Act::Wait, 3}}};

constexpr std::array<std::string_view, 4> Permissions{"storage", "location", "camera", "mic"};
// Mostly yes, as most people answer, so that what a permission guards is reached too.
constexpr std::array<std::string_view, 8> PermissionStates{"granted",   "granted",   "granted", "ask-grant",
                                                           "ask-grant", "ask-grant", "denied",  "ask-deny"};
constexpr std::array<Engine::ScreenOrientation, 4> Orientations{
    Engine::ScreenOrientation::Portrait, Engine::ScreenOrientation::PortraitUpsideDown,
    Engine::ScreenOrientation::LandscapeLeft, Engine::ScreenOrientation::LandscapeRight};

struct Reachable {
    glm::vec2 point;
    const std::string* name;
};

// The controls a finger can reach now, in scene order: those a touch at their centre goes to, so
// not those an overlay, a modal or a shade covers.
std::vector<Reachable> ControlsInView(const Session& session) {
    std::vector<Reachable> controls;
    if (!session.IsLoaded()) return controls;
    const Engine::Scene& scene = session.GetScene();
    const SceneQuery query(scene);
    const float width = static_cast<float>(session.Phone().Screen().Width());
    const float height = static_cast<float>(session.Phone().Screen().Height());
    for (const auto& root : scene.Roots()) {
        if (!root->ActiveInHierarchy()) continue;
        for (Engine::UI::Selectable* control : root->GetComponentsInChildren<Engine::UI::Selectable>()) {
            if (!control->IsInteractable() || !SceneQuery::IsVisible(control->GetGameObject())) continue;
            Engine::GameObject& object = control->GetGameObject();
            const auto point = query.TapPoint(object);
            if (!point || point->x < 0 || point->y < 0 || point->x >= width || point->y >= height) continue;
            if (SceneQuery::Receiver(session.Events().Raycast(*point)) != &object) continue;
            controls.push_back({*point, &object.Name()});
        }
    }
    return controls;
}

}  // namespace

double RandomUser::Between(double low, double high) {
    return low + (high - low) * static_cast<double>(random_() >> 11) * 0x1.0p-53;
}

std::string RandomUser::AnalyticsLine() {
    switch (Below(4)) {
        case 0: return "analytics ready";
        case 1: return fmt::format("analytics ready after {:.1f}", Between(0, 3));
        case 2: return fmt::format("analytics unavailable {}", 1 + Below(7));
        default: return "analytics fail";
    }
}

std::string RandomUser::NextLine(const Session& session) {
    if (std::exchange(watching_, false)) return fmt::format("wait {:.2f}", Between(0.3, 2));
    int roll = static_cast<int>(Below(100));
    Act act = Act::Wait;
    for (const auto& [kind, weight] : Weights) {
        if (roll < weight) {
            act = kind;
            break;
        }
        roll -= weight;
    }
    switch (act) {
        case Act::TapControl: return TapControl(session);
        case Act::TapAnywhere: return TapAnywhere(session);
        case Act::Drag: return Drag(session);
        case Act::Twist: return Twist();
        case Act::Back: return "back";
        case Act::Rotate: return fmt::format("rotate {}", Engine::ToString(Orientations[Below(Orientations.size())]));
        case Act::Camera: return Camera();
        case Act::Permission: return Permission();
        case Act::Location: return Location();
        // Without rooms to go to, the same draws as a wait: a walk given none walks as before.
        case Act::Room:
            if (!rooms_.empty()) return fmt::format("room {}", rooms_[Below(rooms_.size())]);
            break;
        case Act::Wait: break;
    }
    return fmt::format("wait {:.2f}", Between(0.05, 1.5));
}

std::string RandomUser::TapControl(const Session& session) {
    const std::vector<Reachable> controls = ControlsInView(session);
    if (controls.empty()) return TapAnywhere(session);
    // Curious: first a kind of control, by name, the less tapped so far the likelier, then one of
    // that kind. So what shows only for a while (a store's rows, the share offer, the directions
    // prompt) gets its turn beside the buttons that are always there, and eight rows of one kind
    // weigh as much as one button.
    std::vector<std::string_view> names;
    for (const Reachable& control : controls) {
        if (std::find(names.begin(), names.end(), *control.name) == names.end()) names.push_back(*control.name);
    }
    std::vector<std::uint64_t> weights;
    std::uint64_t total = 0;
    for (const std::string_view name : names) {
        const auto tapped = tapsByName_.find(name);
        weights.push_back(CuriosityScale / (1 + (tapped == tapsByName_.end() ? 0 : tapped->second)));
        total += weights.back();
    }
    std::uint64_t roll = Below(total);
    std::size_t chosen = 0;
    while (roll >= weights[chosen]) roll -= weights[chosen++];
    std::vector<glm::vec2> ofKind;
    for (const Reachable& control : controls) {
        if (*control.name == names[chosen]) ofKind.push_back(control.point);
    }
    ++tapsByName_[std::string(names[chosen])];
    // Now and then they watch what the tap does: a prompt fading in, a search taking its second.
    watching_ = Below(3) == 0;
    const glm::vec2 point = ofKind[Below(ofKind.size())];
    return fmt::format("tap-at {:.0f} {:.0f}", point.x, point.y);
}

std::string RandomUser::TapAnywhere(const Session& session) {
    const auto& screen = session.Phone().Screen();
    const std::uint64_t x = Below(screen.Width()), y = Below(screen.Height());
    return fmt::format("tap-at {} {}", x, y);
}

std::string RandomUser::Drag(const Session& session) {
    const auto& screen = session.Phone().Screen();
    const std::uint64_t x0 = Below(screen.Width()), y0 = Below(screen.Height());
    const std::uint64_t x1 = Below(screen.Width()), y1 = Below(screen.Height());
    const double seconds = Between(0.1, 0.8);
    return fmt::format("drag {} {} {} {} {:.2f}", x0, y0, x1, y1, seconds);
}

std::string RandomUser::Twist() {
    const double degrees = Between(-120, 120), seconds = Between(0.1, 0.6);
    return fmt::format("twist {:.0f} {:.2f}", degrees, seconds);
}

std::string RandomUser::Camera() {
    // Somewhere a person stands in the room, eyes at a phone's height, looking about.
    const double x = Between(-2, 2), y = Between(1.1, 1.7), z = Between(-2, 1.5);
    const double yaw = Between(-180, 180), pitch = Between(-20, 50);
    if (Below(3) == 0)
        return fmt::format("camera-move {:.2f} {:.2f} {:.2f} {:.0f} {:.0f} {:.2f}", x, y, z, yaw, pitch,
                           Between(0.2, 1.5));
    return fmt::format("camera {:.2f} {:.2f} {:.2f} {:.0f} {:.0f}", x, y, z, yaw, pitch);
}

std::string RandomUser::Permission() {
    const std::string_view permission = Permissions[Below(Permissions.size())];
    return fmt::format("permission {} {}", permission, PermissionStates[Below(PermissionStates.size())]);
}

std::string RandomUser::Location() {
    switch (Below(8)) {
        case 0: return "location off";
        case 1: return "location fail";
        default: {
            // About the cities the stores are in, sometimes far from any.
            const double latitude = Between(42, 52), longitude = Between(-125, -72);
            return fmt::format("location {:.4f} {:.4f}", latitude, longitude);
        }
    }
}

}  // namespace Sim
