#include "sim/commands/ExpectShare.h"

#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"

namespace Sim::Commands {

ExpectShare ExpectShare::Parse(const CommandLine& line) {
    ExpectShare share;
    for (std::size_t i = 0; i < line.Count(); ++i) share.words.push_back(line.Text(i));
    return share;
}

std::string ExpectShare::ToScript() const {
    ScriptLine script(keyword);
    for (const std::string& word : words) script.Word(word);
    return script.Text();
}

}  // namespace Sim::Commands
