#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Log.h"
#include "engine/device/LocationDevice.h"
#include "framework/navigation/PageEvent.h"
#include "sim/AnalyticsCall.h"
#include "sim/LineWriter.h"
#include "sim/NativeCall.h"
#include "sim/TraceValue.h"

namespace Sim {

using PageEvent = MVC::App::Navigation::PageEvent;

// Writes what the simulated phone saw as one JSON object a line, each with "frame", "time" and
// "kind" first. Every line is flushed as it is written, so a run that crashes keeps its trace up
// to the crash. Text that is not UTF-8 is written with U+FFFD in place of the bad bytes.
// All calls come from the engine's main thread. Once the stream refuses a record nothing more is
// written, and Failure() says why; the runner stops the run there.
class TraceWriter {
public:
    // name: how messages name the destination, the file; may be empty.
    explicit TraceWriter(std::ostream& out, std::string name = {}) : lines_(out), name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    // Why a record could not be written, as the system says it; nothing while all went well.
    const std::optional<std::string>& Failure() const { return lines_.Failure(); }
    // Records written whole.
    std::int64_t Written() const { return lines_.Written(); }

    // Where records read their frame and game time at the moment they are written; a session hands
    // the engine's clock here so that whatever runs early in a frame (queued work, input) is
    // stamped with that frame. Without a clock, records carry the last stamp it gave (frame 0,
    // time 0 before any).
    using Clock = std::function<std::pair<std::int64_t, double>()>;
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    void Page(std::string_view pageClass, PageEvent event);
    void Log(Engine::LogLevel level, std::string_view text);
    // A screen record carries the screen's class as "class" too.
    void Analytics(const AnalyticsCall& call);
    // target: what the script asked to tap; receiver: the object that got the touch, if any.
    void Tap(std::string_view target, std::optional<std::string_view> receiver);
    void Link(std::string_view url);
    // Each argument as {"type", "value"}.
    void Native(const NativeCall& call);
    void Setting(std::string_view key, int value);
    void File(std::string_view path);
    void Quit();
    // AR tracking: a plane detected or dropped ("detected", "dropped"), with the room surface it
    // stands for; a session reset.
    void Plane(std::string_view event, std::uint64_t id, std::string_view alignment, std::string_view surface);
    void SessionReset();
    // A runtime permission request, once the user has answered it ("granted" or "denied").
    void Permission(std::string_view name, std::string_view answer);
    // The location service: started (with what was asked), stopped, or a new status (with the fix
    // while running).
    void LocationStart(float desiredAccuracyInMeters, float updateDistanceInMeters);
    void LocationStop();
    void LocationStatus(Engine::LocationServiceStatus status, const Engine::LocationFix& fix);
    // message is written only for a failed expect.
    void Expect(int line, bool ok, std::string_view message);

private:
    void Write(std::string_view kind, nlohmann::ordered_json fields);

    LineWriter lines_;
    std::string name_;
    std::int64_t frame_ = 0;
    double time_ = 0;
    Clock clock_;
};

}  // namespace Sim
