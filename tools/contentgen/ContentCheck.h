#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ContentGen {

// Whether the committed content is what a generator writes today: the files of the generator's
// folders in two content folders compared, pictures by their pixels (PNG bytes differ between
// library versions).
class ContentCheck {
public:
    using Folders = std::span<const char* const>;

    // One line per file that differs, is missing or should not be there, as paths under `committed`.
    static std::vector<std::string> Differences(const std::filesystem::path& generated,
                                                const std::filesystem::path& committed, Folders folders,
                                                std::string_view tool);

    // Has `write` fill a fresh temporary content folder, prints the differences from `committed`
    // to stderr, and gives the exit code of a check: 0 when there are none, 1 otherwise.
    static int Run(const std::filesystem::path& committed, Folders folders, std::string_view tool,
                   const std::function<void(const std::filesystem::path& folder)>& write);
};

}  // namespace ContentGen
