#pragma once

#include "engine/ar/ARPlane.h"
#include "engine/ar/TrackableId.h"
#include "engine/core/Component.h"

#include <vector>

namespace Engine {

// Plane detection: new planes are found, and found ones grow, only while it is enabled. The
// planes found stay tracked while it is disabled, until the session is reset. One per scene.
class ARPlaneManager : public Component {
public:
    // The planes tracked now, in the order they were found.
    const std::vector<ARPlane>& Trackables() const;
    // The tracked plane with this id, or nullptr once it is dropped (or for an id never given).
    const ARPlane* GetPlane(TrackableId id) const;
    // The plane that took `id`'s plane in when they merged (ARTrackingDevice::SubsumedBy).
    TrackableId SubsumedBy(TrackableId id) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
