/*
 * Reduces a content path to one spelling by walking its segments with a stack, and refuses a path
 * that climbs above its starting folder at any point. It works on the text alone and opens no
 * file.
 */
#include "engine/content/ContentPath.h"

#include "engine/content/ContentError.h"
#include "engine/core/MessageText.h"

#include <fmt/format.h>

#include <vector>

namespace Engine {

std::string ContentPath::Normalize(std::string_view path, std::string_view what) {
    auto refuse = [&](std::string_view why) {
        return ContentError(fmt::format("{} {} {}", what, MessageText::Quote(path, '\''), why));
    };
    if (path.empty()) throw refuse("is empty");
    if (path.front() == '/') throw refuse("is absolute; content paths are relative to their folder");
    if (path.find('\\') != std::string_view::npos) throw refuse("contains '\\'; folders are separated by '/'");
    if (path.find('\0') != std::string_view::npos) throw refuse("contains a NUL character");

    // The segments are views into `path`. "a/./b/../c" pushes a, skips ".", pushes b, pops it at
    // ".." and pushes c, which gives "a/c".
    std::vector<std::string_view> segments;
    std::string_view rest = path;
    while (true) {
        const auto slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        // Catches a trailing slash as well as a doubled one: after "a/" the rest is empty.
        if (segment.empty()) throw refuse("has an empty folder or file name");
        if (segment == "..") {
            if (segments.empty()) throw refuse("leaves its content folder");
            segments.pop_back();
        } else if (segment != ".") {
            segments.push_back(segment);
        }
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    // "." and "a/.." pass every check above but leave nothing to open.
    if (segments.empty()) throw refuse("names no file");

    std::string normal;
    for (auto segment : segments) {
        if (!normal.empty()) normal += '/';
        normal += segment;
    }
    return normal;
}

}  // namespace Engine
