/*
 * Sends log text through one spdlog logger to two sinks: the console on stderr, and a sink that
 * passes each message to the subscribed listeners as a LogRecord. Levels are translated to
 * spdlog's on the way in and back again for the listeners. LogRecorder is such a listener, which
 * stores the records so that they can be searched.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>

namespace Engine {
namespace {

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

LogLevel FromSpdlog(spdlog::level::level_enum level) {
    // Critical counts as Error too, and trace and debug end up as Info below.
    if (level >= spdlog::level::err) return LogLevel::Error;
    if (level == spdlog::level::warn) return LogLevel::Warning;
    return LogLevel::Info;
}

// Fans spdlog's messages out to the listeners that tests and the trace attach.
class ListenerSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::uint64_t Add(Log::Listener listener) {
        std::lock_guard lock(listenersMutex_);
        // Tokens start at 1 and are not reused. As the map is sorted by token, listeners are
        // called in the order they were added.
        listeners_.emplace(++lastToken_, std::move(listener));
        return lastToken_;
    }
    void Remove(std::uint64_t token) {
        std::lock_guard lock(listenersMutex_);
        listeners_.erase(token);
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // The payload is only a view that spdlog keeps valid during this call, so the text is
        // copied for listeners that store it.
        LogRecord record{FromSpdlog(msg.level), std::string(msg.payload.data(), msg.payload.size())};
        std::map<std::uint64_t, Log::Listener> snapshot;
        {
            std::lock_guard lock(listenersMutex_);
            // Listeners are called from a copy, with the lock released, so one may add or remove
            // listeners while it runs. One removed meanwhile can still get this record.
            snapshot = listeners_;
        }
        for (auto& [token, listener] : snapshot) listener(record);
    }
    void flush_() override {}

private:
    // Separate from base_sink's own mutex, which is held while the listeners run: with a shared
    // one, a listener that unsubscribes would wait for itself.
    std::mutex listenersMutex_;
    std::map<std::uint64_t, Log::Listener> listeners_;
    std::uint64_t lastToken_ = 0;
};

struct LogState {
    std::shared_ptr<ListenerSink> listeners = std::make_shared<ListenerSink>();
    std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> console =
        std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    std::shared_ptr<spdlog::logger> logger;

    LogState() {
        console->set_pattern("[%l] %v");
        logger = std::make_shared<spdlog::logger>("vantora", spdlog::sinks_init_list{console, listeners});
        logger->set_level(spdlog::level::info);
    }
};

LogState& State() {
    // Built on first use, so logging also works from the constructors of other static objects.
    static LogState state;
    return state;
}

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

// The text goes in as an argument, not as the format, so braces in it are printed as they are.
void Log::Write(LogLevel level, std::string_view text) { State().logger->log(ToSpdlog(level), "{}", text); }

Subscription Log::Subscribe(Listener listener) {
    const std::shared_ptr<ListenerSink>& sink = State().listeners;
    return Subscription(
        sink, sink.get(), [](void* s, std::uint64_t token) { static_cast<ListenerSink*>(s)->Remove(token); },
        sink->Add(std::move(listener)));
}

void Log::SetConsoleEnabled(bool enabled) {
    // Only the console sink changes; listeners still get each record. Even at trace the console
    // shows nothing below info, which the logger drops first.
    State().console->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

// The listener holds `this`, so the recorder must stay at its address while subscribed.
LogRecorder::LogRecorder()
    : subscription_(Log::Subscribe([this](const LogRecord& record) { records_.push_back(record); })) {}

bool LogRecorder::Contains(LogLevel level, std::string_view text) const { return Count(level, text) > 0; }

int LogRecorder::Count(LogLevel level, std::string_view text) const {
    // Compares the whole text: "disk" does not match a record that says "disk full".
    return static_cast<int>(std::count_if(records_.begin(), records_.end(),
                                          [&](const LogRecord& r) { return r.level == level && r.text == text; }));
}

}  // namespace Engine
