#pragma once

#include "engine/core/Event.h"
#include "engine/device/NativeBridge.h"
#include "sim/NativeCall.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Sim {

// The simulated phone's native side. It knows one class, the share helper: its "share" hands a
// file to the share sheet and "addToPublicMediaAndView" to the gallery, and each keeps a copy
// under the run's output folder (shared/ and gallery/) for a person to look at. Every
// construction and call is recorded first, also those that then fail: an unknown class or method,
// arguments of the wrong types, a file that cannot be read, or a copy that cannot be kept raise a
// NativeError as the platform's bridge would. Main thread only.
class SimNativeBridge : public Engine::NativeBridge {
public:
    static constexpr std::string_view ShareClass = "com.tesselbrook.androidnative.Share";
    static constexpr std::string_view ActivityClass = "android.app.Activity";

    // `outDir` empty: the files are not kept.
    explicit SimNativeBridge(std::filesystem::path outDir = {});

    Engine::NativeObject CurrentActivity() override;
    Engine::NativeObject Construct(const std::string& className, const std::vector<Engine::NativeArg>& args) override;
    void Call(const Engine::NativeObject& object, const std::string& method,
              const std::vector<Engine::NativeArg>& args) override;

    // Every construction and call, in order.
    const std::vector<NativeCall>& Calls() const { return calls_; }
    // Raised as each is recorded, for the trace.
    Engine::Event<const NativeCall&> OnCall;

private:
    void Record(std::string_view className, std::string_view method, const std::vector<Engine::NativeArg>& args);
    const std::string& ClassOf(const Engine::NativeObject& object) const;
    // Copies the file into `folder` under the output folder, replacing an earlier copy of that name
    // atomically: a copy that cannot be written whole leaves the earlier one.
    void Keep(const std::string& method, const std::string& file, std::string_view folder) const;

    std::filesystem::path outDir_;
    std::vector<NativeCall> calls_;
    std::unordered_map<std::uint64_t, std::string> classes_;
    std::uint64_t next_ = 1;
    Engine::NativeObject activity_;
};

}  // namespace Sim
