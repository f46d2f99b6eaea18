#pragma once

#include <functional>
#include <vector>

namespace MVC::Util {

class ActionHelper {
public:
    using Action = std::function<void()>;

    ActionHelper() = delete;

    // One action running `actions` in order, skipping the empty ones. An error from one stops the
    // rest and reaches the caller.
    static Action PackageActions(std::vector<Action> actions);
};

}  // namespace MVC::Util
