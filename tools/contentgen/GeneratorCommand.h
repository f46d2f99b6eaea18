#pragma once

#include "tools/contentgen/ContentCheck.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace ContentGen {

// The command line every content generator takes:
//   TOOL CONTENT_DIR           writes its content into CONTENT_DIR and says what it wrote
//   TOOL --check CONTENT_DIR   lists what differs from what it writes (exit 1 if anything)
// and any command of its own. An error ends it with "TOOL: what" and exit 1; arguments it does
// not take print the usage, exit 2.
class GeneratorCommand {
public:
    // Writes the content, reading what it needs from `content`, into `out` (a fresh folder for a
    // check, `content` itself otherwise); returns what it wrote, as "drew ..." or "wrote ...".
    using Write = std::function<std::string(const std::filesystem::path& content, const std::filesystem::path& out)>;
    // A command of the tool's own, given the arguments after the tool's name: its exit code, or
    // nothing for arguments it does not take.
    using Extra = std::function<std::optional<int>(std::span<char* const> arguments)>;

    GeneratorCommand(std::string tool, ContentCheck::Folders folders, std::string usage, Write write,
                     Extra extra = nullptr);

    int Run(int argc, char** argv) const;

private:
    std::optional<int> Dispatch(std::span<char* const> arguments) const;

    std::string tool_;
    ContentCheck::Folders folders_;
    std::string usage_;
    Write write_;
    Extra extra_;
};

}  // namespace ContentGen
