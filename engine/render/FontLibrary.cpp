/*
 * Turns a family name and style into a loaded Font, asking fontconfig only when its own record of
 * past requests has no answer. Locate builds a pattern, takes the closest match and rejects it if
 * the family differs. The path and face index it returns key byFile_, which owns the Fonts, while
 * byRequest_ holds plain pointers to them. Those pointers stay good because Fonts are released
 * only in the destructor.
 */
#include "engine/render/FontLibrary.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>

namespace Engine {
namespace {

// The four-iterator std::equal also compares lengths, so "DejaVu Sans" does not match "DejaVu Sans
// Mono". The casts are needed because std::tolower is undefined for negative char values.
bool SameFamily(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string_view StyleName(FontStyle style) {
    switch (style) {
        case FontStyle::Regular: return "regular";
        case FontStyle::Bold: return "bold";
        case FontStyle::Italic: return "italic";
        case FontStyle::BoldItalic: return "bold italic";
    }
    return "regular";
}

// Releases fontconfig objects on every path out of Locate.
struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct ConfigDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;

// Copies the first value out, since the pointer fontconfig returns belongs to the pattern and dies
// with it. A missing property gives an empty string.
std::string GetString(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    return FcPatternGetString(pattern, object, 0, &value) == FcResultMatch ? reinterpret_cast<const char*>(value) : "";
}

}  // namespace

FontLibrary::FontLibrary() {
    if (const FT_Error error = FT_Init_FreeType(&library_)) {
        throw Error(fmt::format("cannot start FreeType: error {}", error));
    }
}

FontLibrary::~FontLibrary() {
    byFile_.clear();  // faces go before the library that made them
    FT_Done_FreeType(library_);
}

Font& FontLibrary::Get(std::string_view family, FontStyle style) {
    auto request = std::make_pair(std::string(family), style);
    if (auto it = byRequest_.find(request); it != byRequest_.end()) return *it->second;
    // Throws before either map is touched, so a failed request is not remembered and is looked up
    // afresh next time.
    const FontFile file = Locate(family, style);
    auto& font = byFile_[{file.path, file.faceIndex}];
    // Asking for "dejavu sans" after "DejaVu Sans" misses byRequest_, but if fontconfig gives the
    // same file and index, the existing Font is found here.
    if (!font) font = std::make_unique<Font>(library_, file.path, file.faceIndex, file.family);
    byRequest_.emplace(std::move(request), font.get());
    return *font;
}

FontLibrary::FontFile FontLibrary::Locate(std::string_view family, FontStyle style) {
    const Config config(FcInitLoadConfigAndFonts());
    if (!config) throw Error(fmt::format("cannot look up font '{}': fontconfig failed to load its configuration", family));
    const Pattern pattern(FcPatternCreate());
    const std::string familyName(family);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(familyName.c_str()));
    const bool bold = style == FontStyle::Bold || style == FontStyle::BoldItalic;
    const bool italic = style == FontStyle::Italic || style == FontStyle::BoldItalic;
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // Both substitutions must come before FcFontMatch: the first applies the configuration's
    // rules, the second fills in properties still unset.
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(config.get(), pattern.get(), &result));
    const std::string matchedFamily = match ? GetString(match.get(), FC_FAMILY) : "";
    // FcFontMatch picks the nearest font even when the family is absent, so the name comparison is
    // what reveals a substitute.
    if (!match || !SameFamily(matchedFamily, family)) {
        throw Error(fmt::format("font '{}' ({}) is not installed: fontconfig offers '{}' instead; install the "
                                "package that carries it (fonts-dejavu-core for DejaVu Sans)",
                                family, StyleName(style), matchedFamily.empty() ? "nothing" : matchedFamily));
    }
    // Stays 0, the first face, when the match carries no index.
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    const std::string path = GetString(match.get(), FC_FILE);
    if (path.empty()) throw Error(fmt::format("font '{}' ({}): fontconfig gave no file", family, StyleName(style)));
    return {path, index, matchedFamily};
}

}  // namespace Engine
