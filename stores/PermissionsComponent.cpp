/*
 * Runs the continuation at once if the permission is granted, and otherwise asks the user and
 * leaves it to a polling routine.
 */
#include "stores/PermissionsComponent.h"

#include "engine/device/PermissionsDevice.h"
#include "engine/device/Platform.h"

#include <utility>

bool PermissionsComponent::GetPermission(const std::string& permission, Action doOnComplete) {
    auto& permissions = Engine::Platform::Get<Engine::PermissionsDevice>();
    if (permissions.HasUserAuthorizedPermission(permission)) {
        if (doOnComplete) doOnComplete();
        return true;
    }
    permissions.RequestUserPermission(permission);
    // Stopped before the handle is overwritten; otherwise the earlier wait would go on and its
    // continuation could still run.
    if (_waitForRequestInProgress) StopRoutine(_waitForRequestInProgress);
    _waitForRequestInProgress = StartRoutine(WaitForRequestInProgress(permission, std::move(doOnComplete)));
    return false;
}

// Both arguments are taken by value, so the routine owns them after GetPermission has returned.
Engine::Routine PermissionsComponent::WaitForRequestInProgress(std::string permission, Action doOnComplete) {
    auto& permissions = Engine::Platform::Get<Engine::PermissionsDevice>();
    while (!permissions.HasUserAuthorizedPermission(permission)) co_yield Engine::Wait::NextFrame{};
    if (doOnComplete) doOnComplete();
}
