#pragma once

#include <string>
#include <string_view>

namespace Sim {

// A word as a POSIX shell must be given it to read it back whole, for the command lines the tool
// prints to be pasted: as it is when it holds only characters no shell treats specially, else in
// single quotes (a quote in it written '\'').
std::string ShellWord(std::string_view word);

}  // namespace Sim
