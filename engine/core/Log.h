#pragma once

#include "engine/core/Subscription.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

std::string_view ToString(LogLevel level);

struct LogRecord {
    LogLevel level;
    std::string text;
};

// The app's log: three levels, written through spdlog to stderr and to every attached listener.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    using Listener = std::function<void(const LogRecord&)>;
    // The listener receives every record until the subscription goes. Listeners run on the writing
    // thread.
    static Subscription Subscribe(Listener listener);

    // Silences the console sink (listeners still receive every record); tests and quiet runs use it.
    static void SetConsoleEnabled(bool enabled);
};

// Collects every record written while it lives; what tests read.
class LogRecorder {
public:
    LogRecorder();

    const std::vector<LogRecord>& Records() const { return records_; }
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level, std::string_view text) const;
    void Clear() { records_.clear(); }

private:
    std::vector<LogRecord> records_;
    Subscription subscription_;
};

}  // namespace Engine
