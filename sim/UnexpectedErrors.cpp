/*
 * Filters and counts error records in one pass, with a set of expected texts and a map from each
 * text to its place in the result. Both sides lose their frame prefix first, so they compare
 * alike.
 */
#include "sim/UnexpectedErrors.h"

#include "engine/core/EngineFaults.h"

#include <unordered_map>
#include <unordered_set>

namespace Sim {

std::vector<UnexpectedError> FindUnexpectedErrors(const std::vector<Engine::LogRecord>& records,
                                                  std::span<const std::string_view> named) {
    std::unordered_set<std::string_view> expected;
    for (const std::string_view text : named) expected.insert(Engine::EngineFaults::WithoutFrame(text).what);
    std::vector<UnexpectedError> unexpected;
    std::unordered_map<std::string_view, std::size_t> indexOf;
    for (const Engine::LogRecord& record : records) {
        if (record.level != Engine::LogLevel::Error) continue;
        const auto [text, frame] = Engine::EngineFaults::WithoutFrame(record.text);
        if (expected.contains(text)) continue;
        // The size is the index the new entry is about to get; a repeat keeps the old one. Texts
        // A, B, A give counts 2 and 1.
        const auto [seen, added] = indexOf.try_emplace(text, unexpected.size());
        if (added) unexpected.push_back({text, 0, frame});
        ++unexpected[seen->second].count;
    }
    return unexpected;
}

}  // namespace Sim
