// Scenario scripts are typed by people and passed around as files, so any bytes must give
// commands or a ScenarioError, never a crash. What the parser accepts must also keep its lines in
// order and be written back by ToScript to a script that parses to the same commands.

#include "sim/ScenarioParser.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Sim::ScenarioCommand;
    using Sim::ScenarioParser;
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    // At most: a line ends at LF, CRLF or a lone CR.
    const long lines =
        std::count(script.begin(), script.end(), '\n') + std::count(script.begin(), script.end(), '\r') + 1;

    std::vector<ScenarioCommand> commands;
    try {
        commands = ScenarioParser::Parse(script);
    } catch (const Sim::ScenarioError& error) {
        const std::string prefix = "line " + std::to_string(error.Line()) + ": ";
        if (error.Line() < 1 || error.Line() > lines || !std::string_view(error.what()).starts_with(prefix)) {
            std::abort();
        }
        return 0;
    }

    int previous = 0;
    std::string written;
    for (const ScenarioCommand& command : commands) {
        if (command.line <= previous || command.line > lines) std::abort();
        previous = command.line;
        written += command.ToScript() + "\n";
    }
    std::vector<ScenarioCommand> again;
    try {
        again = ScenarioParser::Parse(written);
    } catch (const Sim::ScenarioError&) {
        std::abort();  // ToScript wrote something the parser refuses
    }
    const auto sameAction = [](const ScenarioCommand& a, const ScenarioCommand& b) { return a.action == b.action; };
    if (!std::equal(commands.begin(), commands.end(), again.begin(), again.end(), sameAction)) std::abort();
    return 0;
}
