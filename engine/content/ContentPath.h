#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Checks the paths that name content ("Example/CountedPage", a scene name) before any file is
// opened, so that no path reaches outside the content folders.
class ContentPath {
public:
    // The path with "." segments dropped and "a/.." pairs folded, so one resource has one name.
    // A ContentError naming the path (as `what`, e.g. "resource path") when it is empty, absolute,
    // has an empty segment or a backslash, or climbs out of its folder ("../x", "a/../../b").
    static std::string Normalize(std::string_view path, std::string_view what);
};

}  // namespace Engine
