#pragma once

#include "engine/device/LocationServiceStatus.h"

namespace Engine {

// A position on the globe in degrees, north and east positive.
struct LocationFix {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const LocationFix&) const = default;
};

// The phone's location service. Starting it returns at once; the service then initializes and,
// unless location is off or it fails, runs and keeps a last fix. Main thread only.
class LocationDevice {
public:
    virtual ~LocationDevice() = default;

    virtual LocationServiceStatus Status() const = 0;
    // Asks for fixes good to `desiredAccuracyInMeters`, updated each time the phone moves
    // `updateDistanceInMeters`. Starting a service that is initializing or running changes nothing.
    virtual void Start(float desiredAccuracyInMeters, float updateDistanceInMeters) = 0;
    virtual void Stop() = 0;
    // The last fix; meaningful while the service runs.
    virtual LocationFix LastData() const = 0;
};

}  // namespace Engine
