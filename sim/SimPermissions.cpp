/*
 * Keeps a table of permissions and a queue of open dialogs. A request for a permission not held
 * settles its answer and queues a dialog; ReadInput later takes out the dialogs that are due,
 * updates the table and raises OnAnswer. Grant, Deny and AnswerNextRequest change only the table,
 * so a dialog already open keeps its answer.
 */
#include "sim/SimPermissions.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace Sim {

namespace {

// Game times within this of each other are the same moment.
constexpr double Tolerance = 1e-9;

}  // namespace

std::string_view ToString(SimPermissions::Answer answer) {
    return answer == SimPermissions::Answer::Grant ? "granted" : "denied";
}

std::optional<std::string_view> SimPermissions::PlatformName(std::string_view name) {
    for (const Known& known : KnownPermissions) {
        if (name == known.shortName || name == known.platformName) return known.platformName;
    }
    return std::nullopt;
}

void SimPermissions::Grant(const std::string& permission) { permissions_[permission].granted = true; }

void SimPermissions::Deny(const std::string& permission) {
    permissions_[permission] = {.granted = false, .usualAnswer = Answer::Deny, .nextAnswer = std::nullopt};
}

void SimPermissions::Reset() {
    permissions_.clear();
    dialogs_.clear();
}

void SimPermissions::AnswerNextRequest(const std::string& permission, Answer answer) {
    Held& held = permissions_[permission];
    // A permission still held would be answered at once, without reaching the answer chosen here.
    held.granted = false;
    held.nextAnswer = answer;
}

bool SimPermissions::HasUserAuthorizedPermission(const std::string& permission) const {
    const auto it = permissions_.find(permission);
    return it != permissions_.end() && it->second.granted;
}

void SimPermissions::RequestUserPermission(const std::string& permission) {
    Held& held = permissions_[permission];
    if (held.granted) {
        OnAnswer.Invoke(permission, Answer::Grant);
        return;
    }
    // The one-time answer wins over the usual one and is cleared below, so it serves a single
    // dialog.
    const Answer answer = held.nextAnswer.value_or(held.usualAnswer);
    held.nextAnswer.reset();
    dialogs_.push_back({permission, answer, Engine::Time::SinceStart() + DialogSeconds});
}

bool SimPermissions::IsRequestOpen(const std::string& permission) const {
    return std::any_of(dialogs_.begin(), dialogs_.end(),
                       [&](const Dialog& dialog) { return dialog.permission == permission; });
}

void SimPermissions::ReadInput() {
    const double now = Engine::Time::SinceStart();
    std::vector<Dialog> due;
    std::erase_if(dialogs_, [&](const Dialog& dialog) {
        // A dialog opened at 2.0 is due at 2.5, and a frame at 2.4999999999 still answers it.
        if (dialog.due > now + Tolerance) return false;
        due.push_back(dialog);
        return true;
    });
    // Runs after the erase has finished, since an OnAnswer handler may request again and so add to
    // dialogs_.
    for (const Dialog& dialog : due) Answered(dialog.permission, dialog.answer);
}

void SimPermissions::Answered(const std::string& permission, Answer answer) {
    if (answer == Answer::Grant) permissions_[permission].granted = true;
    OnAnswer.Invoke(permission, answer);
}

}  // namespace Sim
