#pragma once

#include <string>

namespace Engine {

// The phone's runtime permissions, by their platform names ("android.permission.CAMERA"). Main
// thread only.
class PermissionsDevice {
public:
    virtual ~PermissionsDevice() = default;

    virtual bool HasUserAuthorizedPermission(const std::string& permission) const = 0;
    // Shows the system's dialog asking the user and returns at once; the answer is never reported,
    // it only shows in HasUserAuthorizedPermission once the user has given it.
    virtual void RequestUserPermission(const std::string& permission) = 0;
    // The system's dialog asking for `permission` is still open: the user has not answered yet.
    // Once it has closed and the permission is not held, the user refused.
    virtual bool IsRequestOpen(const std::string& permission) const = 0;
};

}  // namespace Engine
