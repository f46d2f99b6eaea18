#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace TvGen {

// Whether the committed content is what tvgen writes today: the files of tvgen's folders in two
// content folders compared, pictures by their pixels (PNG bytes differ between library versions).
class ContentCheck {
public:
    // One line per file that differs, is missing or should not be there, as paths under `committed`.
    static std::vector<std::string> Differences(const std::filesystem::path& generated,
                                                const std::filesystem::path& committed);
};

}  // namespace TvGen
