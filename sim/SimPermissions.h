#pragma once

#include "engine/core/Event.h"
#include "engine/core/FrameLoop.h"
#include "engine/device/PermissionsDevice.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Sim {

// The simulated phone's runtime permissions and the user who answers their dialogs. At first no
// permission is held, and the user grants every request DialogSeconds after its dialog opens; the
// answer shows when a frame reads its input (step 3). A request for a permission that is held is
// answered at once, without a dialog. Main thread only.
class SimPermissions : public Engine::PermissionsDevice, public Engine::FrameSystem {
public:
    enum class Answer { Grant, Deny };
    static constexpr double DialogSeconds = 0.5;

    // The runtime permissions the phone knows: the platform's name and the short one scripts may
    // use instead.
    struct Known {
        std::string_view shortName;
        std::string_view platformName;
    };
    static constexpr Known KnownPermissions[] = {
        {"location", "android.permission.ACCESS_COARSE_LOCATION"},
        {"storage", "android.permission.WRITE_EXTERNAL_STORAGE"},
        {"camera", "android.permission.CAMERA"},
        {"mic", "android.permission.RECORD_AUDIO"},
    };
    // The platform's name for a short or platform name the phone knows; nothing for another name.
    static std::optional<std::string_view> PlatformName(std::string_view name);

    // The permission is held from now on.
    void Grant(const std::string& permission);
    // Not held, and the user refuses every request for it until told otherwise.
    void Deny(const std::string& permission);
    // Not held, and the user answers the next request for it so (later ones as before).
    void AnswerNextRequest(const std::string& permission, Answer answer);
    // As at first: nothing held, every request granted, no dialog open.
    void Reset();

    bool HasUserAuthorizedPermission(const std::string& permission) const override;
    void RequestUserPermission(const std::string& permission) override;
    bool IsRequestOpen(const std::string& permission) const override;

    // Frame step 3: the dialogs whose time has come are answered.
    void ReadInput() override;

    // Raised for each request once it is answered, for the trace.
    Engine::Event<const std::string&, Answer> OnAnswer;

private:
    struct Held {
        bool granted = false;
        Answer usualAnswer = Answer::Grant;
        std::optional<Answer> nextAnswer;
    };
    struct Dialog {
        std::string permission;
        Answer answer;
        double due;  // game time
    };

    void Answered(const std::string& permission, Answer answer);

    std::map<std::string, Held, std::less<>> permissions_;
    std::vector<Dialog> dialogs_;  // open, oldest first
};

std::string_view ToString(SimPermissions::Answer answer);

}  // namespace Sim
