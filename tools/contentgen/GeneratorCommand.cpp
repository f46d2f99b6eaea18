/*
 * Turns a command line into a call of the generator's callbacks and an exit code. Dispatch picks
 * the command and returns nothing for arguments that no command takes, which Run answers with the
 * usage; Run also turns standard exceptions from any command into exit code 1.
 */
#include "tools/contentgen/GeneratorCommand.h"

#include <exception>
#include <iostream>
#include <string_view>
#include <utility>

namespace ContentGen {

namespace fs = std::filesystem;

GeneratorCommand::GeneratorCommand(std::string tool, ContentCheck::Folders folders, std::string usage, Write write,
                                   Extra extra)
    : tool_(std::move(tool)),
      folders_(folders),
      usage_(std::move(usage)),
      write_(std::move(write)),
      extra_(std::move(extra)) {}

int GeneratorCommand::Run(int argc, char** argv) const {
    // With argc 0, argc - 1 would become a huge size, hence the empty span.
    const std::span<char* const> arguments =
        argc > 1 ? std::span<char* const>(argv + 1, static_cast<std::size_t>(argc - 1)) : std::span<char* const>();
    try {
        // This tests whether there is a code, not its value: a successful 0 is returned too.
        if (const std::optional<int> code = Dispatch(arguments)) return *code;
    } catch (const std::exception& error) {
        std::cerr << tool_ << ": " << error.what() << '\n';
        return 1;
    }
    std::cerr << usage_;
    return 2;
}

std::optional<int> GeneratorCommand::Dispatch(std::span<char* const> arguments) const {
    const std::string_view mode = arguments.empty() ? "" : arguments[0];
    // A lone argument starting with a dash is not taken as a folder, so `--check` by itself goes
    // on to extra_ or the usage.
    if (arguments.size() == 1 && !mode.starts_with("-")) {
        const std::string wrote = write_(arguments[0], arguments[0]);
        std::cout << tool_ << ": " << wrote << '\n';
        return 0;
    }
    if (arguments.size() == 2 && mode == "--check") {
        const fs::path content = arguments[1];
        return ContentCheck::Run(content, folders_, tool_, [&](const fs::path& out) { write_(content, out); });
    }
    if (extra_) return extra_(arguments);
    return std::nullopt;
}

}  // namespace ContentGen
