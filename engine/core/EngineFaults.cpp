/*
 * Logs each reported fault first, then raises it on a single event that is created on first use.
 */
#include "engine/core/EngineFaults.h"

#include "engine/core/Log.h"

namespace Engine {

void EngineFaults::Report(std::string_view text) {
    Log::Error(text);
    Reported().Invoke(std::string(text));
}

Event<const std::string&>& EngineFaults::Reported() {
    static Event<const std::string&> reported;
    return reported;
}

}  // namespace Engine
