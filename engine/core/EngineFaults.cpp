/*
 * Logs caught faults and raises them to listeners, and puts a frame number in front of a fault's
 * text or takes it off again. InFrame and WithoutFrame share the prefix constants, so the two stay
 * inverse.
 */
#include "engine/core/EngineFaults.h"

#include "engine/core/Log.h"

#include <charconv>

namespace Engine {

namespace {

constexpr std::string_view FramePrefix = "Frame ";
constexpr std::string_view FrameEnd = ": ";

}  // namespace

void EngineFaults::Report(std::string_view text) {
    Log::Error(text);
    Reported().Invoke(std::string(text));
}

Event<const std::string&>& EngineFaults::Reported() {
    static Event<const std::string&> reported;
    return reported;
}

std::string EngineFaults::InFrame(std::int64_t frame, std::string_view what) {
    return std::string(FramePrefix) + std::to_string(frame) + std::string(FrameEnd) + std::string(what);
}

// The returned text is a view into the argument. "Frame 12: what" gives "what" and 12.
EngineFaults::Unframed EngineFaults::WithoutFrame(std::string_view text) {
    if (!text.starts_with(FramePrefix)) return {text};
    const char* digits = text.data() + FramePrefix.size();
    const char* end = text.data() + text.size();
    std::int64_t frame = 0;
    const auto [after, error] = std::from_chars(digits, end, frame);
    // The error test comes first: after a bare "Frame " there is no digit to read. A minus sign is
    // refused because from_chars would accept it.
    if (error != std::errc() || after == digits || *digits == '-' ||
        !std::string_view(after, end - after).starts_with(FrameEnd)) {
        return {text};
    }
    return {std::string_view(after + FrameEnd.size(), end - after - FrameEnd.size()), frame};
}

}  // namespace Engine
