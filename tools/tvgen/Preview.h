#pragma once

#include <filesystem>

namespace TvGen {

// Pictures of the committed television templates for a person to look at: each set standing on a
// floor at its standing anchor point, seen from the front, and hung on a wall at its wall anchor
// point, seen from the side, one PNG per template. Draws through the engine's own renderer, so
// what it shows is what the app shows.
class Preview {
public:
    // Loads the templates from `contentRoot`; returns the number of pictures written.
    static int RenderAll(const std::filesystem::path& contentRoot, const std::filesystem::path& outDir);
};

}  // namespace TvGen
