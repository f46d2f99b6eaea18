#pragma once

#include "engine/ar/ARPlane.h"
#include "engine/ar/ARTrackingDevice.h"
#include "engine/core/Rect.h"
#include "engine/core/Scene.h"
#include "engine/device/DeviceInstallation.h"
#include "engine/device/ScreenDevice.h"

#include <glm/gtx/quaternion.hpp>

#include <utility>
#include <vector>

namespace Engine::Testing {

// Tracking whose pose and planes a test sets by hand, and which records what the AR components
// asked of it.
class FakeTracking : public ARTrackingDevice {
public:
    Pose pose;
    float fieldOfView = 90;  // tan(45) = 1 keeps rays easy to work out
    std::vector<ARPlane> planes;
    bool running = false;
    bool detecting = false;
    int resets = 0;
    TrackingStatus status;
    // Subsumed plane id to the plane that took it in.
    std::vector<std::pair<TrackableId, TrackableId>> merges;

    void SetSessionRunning(bool on) override { running = on; }
    void ResetSession() override { ++resets; }
    void SetPlaneDetection(bool enabled) override { detecting = enabled; }
    Pose CameraPose() const override { return pose; }
    float FieldOfView(int, int) const override { return fieldOfView; }
    const std::vector<ARPlane>& Planes() const override { return planes; }
    TrackableId SubsumedBy(TrackableId plane) const override {
        for (const auto& [subsumed, by] : merges) {
            if (subsumed == plane) return by;
        }
        return {};
    }
    TrackingStatus Status() const override { return status; }
};

class SquareScreen : public ScreenDevice {
public:
    int side = 100;

    int Width() const override { return side; }
    int Height() const override { return side; }
    ScreenOrientation Orientation() const override { return ScreenOrientation::Portrait; }
    Rect SafeArea() const override { return {0, 0, static_cast<float>(side), static_cast<float>(side)}; }
    float Dpi() const override { return 160; }
};

// A plane through `centre` facing `normal`, `size` wide and long, its boundary the whole bounds
// unless given.
inline ARPlane MakePlane(std::uint64_t id, const glm::vec3& centre, const glm::vec3& normal, glm::vec2 size,
                         std::vector<glm::vec2> boundary = {}) {
    ARPlane plane;
    plane.trackableId = TrackableId{id};
    plane.alignment = PlaneAlignment::Vertical;
    plane.pose = Pose{centre, glm::rotation(glm::vec3(0, 1, 0), glm::normalize(normal))};
    plane.size = size;
    const glm::vec2 half = size * 0.5f;
    plane.boundary =
        boundary.empty()
            ? std::vector<glm::vec2>{{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}}
            : std::move(boundary);
    return plane;
}

// A scene on a 100 x 100 screen with fake tracking installed; the camera sits at the origin
// looking along +z with a 90-degree field of view.
class ARTestBed {
public:
    ARTestBed() {
        devices_.Add<ScreenDevice>(screen);
        devices_.Add<ARTrackingDevice>(tracking);
    }

    SquareScreen screen;
    FakeTracking tracking;

private:
    DeviceInstallation devices_;  // before the scene: its objects are torn down first

public:
    Scene scene{"ar-test"};
};

}  // namespace Engine::Testing
