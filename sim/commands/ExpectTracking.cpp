/*
 * Compares tracking's state, and its reason if the script names one, with the current status. Two
 * tables pair the engine's values with the script's words; Read goes from word to value for Parse,
 * and WordOf goes back for ToScript and the failure text.
 */
#include "sim/commands/ExpectTracking.h"

#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace Sim::Commands {

namespace {

// Both directions use this table, so a word that ToScript writes is one that Parse reads. A state
// without an entry could not be asked for and would be shown as "none".
constexpr std::array<std::pair<Engine::TrackingState, std::string_view>, 3> States{
    {{Engine::TrackingState::Normal, "normal"},
     {Engine::TrackingState::Limited, "limited"},
     {Engine::TrackingState::Lost, "lost"}}};
// TrackingReason::None has no entry, so a script cannot ask for it; it leaves the reason out
// instead, which accepts any.
constexpr std::array<std::pair<Engine::TrackingReason, std::string_view>, 3> Reasons{
    {{Engine::TrackingReason::ExcessiveMotion, "excessive-motion"},
     {Engine::TrackingReason::InsufficientFeatures, "insufficient-features"},
     {Engine::TrackingReason::InsufficientLight, "insufficient-light"}}};

template <class E, std::size_t N>
std::string_view WordOf(const std::array<std::pair<E, std::string_view>, N>& words, E value) {
    for (const auto& [each, word] : words) {
        if (each == value) return word;
    }
    return "none";
}

// Returns the value whose word stands at position i. The names are gathered during the search, so
// the list is complete by the time the failure message needs it.
template <class E, std::size_t N>
E Read(const CommandLine& line, std::size_t i, const std::array<std::pair<E, std::string_view>, N>& words) {
    std::array<std::string_view, N> names;
    for (std::size_t k = 0; k < N; ++k) {
        if (line.Text(i) == words[k].second) return words[k].first;
        names[k] = words[k].second;
    }
    // Nothing is returned after this, so Fail must not come back to the caller.
    line.Fail("expected " + CommandLine::OneOf(names) + ", got " + CommandLine::Shown(line.Text(i)));
}

}  // namespace

ExpectTracking ExpectTracking::Parse(const CommandLine& line) {
    line.RequireCount(1, 2, "normal|limited|lost [REASON]");
    ExpectTracking expect{Read(line, 0, States), std::nullopt};
    if (line.Count() == 2) {
        // Tested before the second word is read, so `normal` with any second word gets this
        // message, even if the word is no known reason.
        if (expect.state == Engine::TrackingState::Normal) line.Fail("normal tracking has no reason");
        expect.reason = Read(line, 1, Reasons);
    }
    return expect;
}

std::string ExpectTracking::ToScript() const {
    ScriptLine script(keyword);
    script.Word(WordOf(States, state));
    if (reason) script.Word(WordOf(Reasons, *reason));
    return script.Text();
}

void ExpectTracking::Play(StepContext& step) const {
    const Engine::TrackingStatus status = step.GetSession().Phone().Tracking().Status();
    // `limited` alone holds for limited tracking whatever the reason; `limited insufficient-light`
    // fails if the reason is excessive-motion.
    if (status.state == state && (!reason || status.reason == *reason)) return step.Expect(std::nullopt);
    std::string found(WordOf(States, status.state));
    if (status.reason != Engine::TrackingReason::None) found += fmt::format(" ({})", WordOf(Reasons, status.reason));
    step.Expect("tracking is " + found);
}

}  // namespace Sim::Commands
