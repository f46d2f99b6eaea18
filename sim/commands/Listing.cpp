/*
 * Formats the last few of a list of strings, in their own order, for a failure message.
 */
#include "sim/commands/Listing.h"

#include "engine/core/MessageText.h"

#include <fmt/format.h>

namespace Sim::Commands {

std::string Listing(const std::vector<std::string>& items) {
    constexpr std::size_t shown = 5;
    std::string text;
    // Seven items give first = 2, so "... (2 more), " comes before the last five.
    const std::size_t first = items.size() > shown ? items.size() - shown : 0;
    if (first > 0) text = fmt::format("... ({} more), ", first);
    for (std::size_t i = first; i < items.size(); ++i) {
        if (i > first) text += ", ";
        text += Engine::MessageText::Quote(items[i]);
    }
    return text;
}

}  // namespace Sim::Commands
