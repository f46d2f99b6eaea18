/*
 * Answers for a command by visiting the variant and asking the struct it holds, after a
 * compile-time check that each alternative's traits agree with the functions it defines.
 */
#include "sim/ScenarioCommand.h"

#include <type_traits>

namespace Sim {

namespace {

// A compile error here names the command whose traits promise what it does not define.
template <class C>
constexpr bool Checked() {
    static_assert(KeepsItsTraits<C>,
                  "a command is available exactly when it has Play, and spans time exactly when it has Seconds");
    return true;
}

// The pointer only carries the variant's type so that `Cs` can be deduced; it is null and not
// read.
template <class... Cs>
constexpr bool EveryCommandChecked(std::variant<Cs...>*) {
    return (Checked<Cs>() && ...);
}
static_assert(EveryCommandChecked(static_cast<ScenarioAction*>(nullptr)));

}  // namespace

std::string_view ScenarioCommand::Name() const {
    return std::visit([](const auto& command) { return command.keyword; }, action);
}

std::string ScenarioCommand::ToScript() const {
    return std::visit([](const auto& command) { return command.ToScript(); }, action);
}

CommandTraits ScenarioCommand::Traits() const {
    return std::visit([](const auto& command) { return command.traits; }, action);
}

double ScenarioCommand::Seconds() const {
    return std::visit(
        [](const auto& command) {
            // The branch has to be chosen at compile time: a command that spans no time has no
            // Seconds, and a plain `if` would not compile.
            if constexpr (std::decay_t<decltype(command)>::traits.spansTime) {
                return command.Seconds();
            } else {
                return 0.0;
            }
        },
        action);
}

std::ostream& operator<<(std::ostream& out, const ScenarioCommand& command) {
    return out << "line " << command.line << ": " << command.ToScript();
}

}  // namespace Sim
