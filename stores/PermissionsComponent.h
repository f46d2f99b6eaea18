#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>

// Makes sure a runtime permission is granted before a feature uses it, then runs the feature's
// continuation. The platform's request reports nothing, so a request that has to ask the user is
// followed by polling once a frame until the permission shows granted; one wait runs at a time.
// Main thread only: the continuation runs inside GetPermission or at a frame boundary.
class PermissionsComponent : public Engine::Component {
public:
    static constexpr const char* CameraPermission = "android.permission.CAMERA";
    static constexpr const char* StoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* MicPermission = "android.permission.RECORD_AUDIO";
    static constexpr const char* LocationPermission = "android.permission.ACCESS_COARSE_LOCATION";

    using Action = std::function<void()>;

    // Granted already: runs doOnComplete before returning true; a wait already running goes on.
    // Otherwise asks the user, drops the wait of an earlier request (its continuation never runs)
    // and returns false; doOnComplete runs once, later, if and when the permission is granted.
    bool GetPermission(const std::string& permission, Action doOnComplete);

private:
    // Checks at once, then once a frame, without end: until the permission is granted (then runs
    // doOnComplete), the next request that has to ask stops it, or the component goes.
    Engine::Routine WaitForRequestInProgress(std::string permission, Action doOnComplete);

    // Of the last request that had to ask; kept after that wait has ended.
    Engine::RoutineHandle _waitForRequestInProgress;
};
