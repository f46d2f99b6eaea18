/*
 * Moves the list into the returned closure, so the action can run more than once.
 */
#include "framework/util/ActionHelper.h"

namespace MVC::Util {

ActionHelper::Action ActionHelper::PackageActions(std::vector<Action> actions) {
    return [actions = std::move(actions)] {
        for (const auto& action : actions) {
            if (action) action();
        }
    };
}

}  // namespace MVC::Util
