/*
 * Turns a family and style into a loaded face, and a character that face lacks into another face
 * that has it. Get answers from byRequest_ or has Locate ask fontconfig for a file, which Load
 * opens once per path and face index. Each font Get returns carries a callback into FallbackFor,
 * which runs Sort when its family and style first need it and then searches that list. byFile_
 * alone owns the fonts; the other maps hold plain pointers into it, valid because only the
 * destructor removes entries.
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

bool SameFamily(std::string_view a, std::string_view b) {
    // Comparing both ends makes a prefix fail: "DejaVu Sans" does not match "DejaVu Sans Mono".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // tolower is undefined for negative values, which bytes of a UTF-8 name can be where char
        // is signed.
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

// Releases fontconfig objects on every path out of Locate and Sort.
struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct ConfigDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* fonts) const { FcFontSetDestroy(fonts); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;
using FontSet = std::unique_ptr<FcFontSet, FontSetDeleter>;

// Takes the first value of the property, or an empty string when there is none. The string belongs
// to the pattern, so it is copied to outlive it.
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

// Character sets are reference counted: this gives back the reference Sort took with
// FcCharSetCopy.
void FontLibrary::CharSetDeleter::operator()(FcCharSet* charset) const { FcCharSetDestroy(charset); }

Font& FontLibrary::Get(std::string_view family, FontStyle style) {
    Request request(std::string(family), style);
    // The key is the spelling as asked, so "dejavu sans" and "DejaVu Sans" are two entries that
    // lead to one Font. A failed Locate throws before anything is stored, and the next call asks
    // again.
    if (auto it = byRequest_.find(request); it != byRequest_.end()) return *it->second;
    const FontFile file = Locate(family, style);
    Font& font = Load(file);
    // Keyed by the family found, so that names and aliases of one family share what they found.
    if (!font.HasFallback()) {
        font.SetFallback([this, found = Request(file.family, style)](char32_t c) { return FallbackFor(found, c); });
    }
    byRequest_.emplace(std::move(request), &font);
    return font;
}

Font& FontLibrary::Load(const FontFile& file) {
    // One collection file can hold several faces, so the path alone is not enough. If the Font
    // constructor throws, the slot stays null and a later call tries again.
    auto& font = byFile_[{file.path, file.faceIndex}];
    if (!font) font = std::make_unique<Font>(library_, file.path, file.faceIndex, file.family);
    return *font;
}

Font* FontLibrary::FallbackFor(const Request& request, char32_t codepoint) {
    auto chain = fallbacks_.find(request);
    if (chain == fallbacks_.end()) chain = fallbacks_.emplace(request, Sort(request.first, request.second)).first;
    Fallbacks& fallbacks = chain->second;
    if (auto it = fallbacks.found.find(codepoint); it != fallbacks.found.end()) return it->second;
    Font* found = nullptr;
    for (const Fallbacks::Candidate& candidate : fallbacks.candidates) {
        // Tested before Load, so that a font file is opened only when fontconfig says it has the
        // character.
        if (!FcCharSetHasChar(candidate.charset.get(), codepoint)) continue;
        Font& font = Load(candidate.file);
        // fontconfig's character set and the face's own map may differ; the face decides.
        if (font.HasGlyph(codepoint)) {
            found = &font;
            break;
        }
    }
    // Null is stored too, so a character that no font has is searched for once per family and
    // style.
    fallbacks.found.emplace(codepoint, found);
    return found;
}

namespace {

// The pattern fontconfig matches a family and style against, with its defaults filled in.
Pattern MatchPattern(FcConfig* config, std::string_view family, FontStyle style) {
    Pattern pattern(FcPatternCreate());
    const std::string familyName(family);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(familyName.c_str()));
    const bool bold = style == FontStyle::Bold || style == FontStyle::BoldItalic;
    const bool italic = style == FontStyle::Italic || style == FontStyle::BoldItalic;
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // This only weighs in the ranking and excludes nothing, which is why Sort tests FC_SCALABLE
    // again.
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // The configuration's rules run first, then the defaults fill what is still unset; fontconfig
    // expects both before a match or sort.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

// Builds a new configuration and font list on each call, which is slow; Get and FallbackFor keep
// their results to avoid repeating it. The family serves only the error message.
Config LoadConfig(std::string_view family) {
    Config config(FcInitLoadConfigAndFonts());
    if (!config)
        throw Error(fmt::format("cannot look up font '{}': fontconfig failed to load its configuration", family));
    return config;
}

// A missing property counts as false: in Sort, a font without FC_COLOR is kept and one without
// FC_SCALABLE is dropped.
bool GetBool(FcPattern* pattern, const char* object) {
    FcBool value = FcFalse;
    return FcPatternGetBool(pattern, object, 0, &value) == FcResultMatch && value;
}

}  // namespace

FontLibrary::FontFile FontLibrary::Locate(std::string_view family, FontStyle style) {
    const Config config = LoadConfig(family);
    const Pattern pattern = MatchPattern(config.get(), family, style);
    FcResult result = FcResultNoMatch;
    // fontconfig answers with its closest font even for an unknown family, so success alone proves
    // nothing and the name is compared below. A request for "sans-serif" answered with "DejaVu
    // Sans" is therefore an Error.
    const Pattern match(FcFontMatch(config.get(), pattern.get(), &result));
    const std::string matchedFamily = match ? GetString(match.get(), FC_FAMILY) : "";
    if (!match || !SameFamily(matchedFamily, family)) {
        throw Error(
            fmt::format("font '{}' ({}) is not installed: fontconfig offers '{}' instead; install the "
                        "package that carries it (fonts-dejavu-core for DejaVu Sans)",
                        family, StyleName(style), matchedFamily.empty() ? "nothing" : matchedFamily));
    }
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    const std::string path = GetString(match.get(), FC_FILE);
    if (path.empty()) throw Error(fmt::format("font '{}' ({}): fontconfig gave no file", family, StyleName(style)));
    return {path, index, matchedFamily};
}

FontLibrary::Fallbacks FontLibrary::Sort(std::string_view family, FontStyle style) {
    const Config config = LoadConfig(family);
    const Pattern pattern = MatchPattern(config.get(), family, style);
    FcResult result = FcResultNoMatch;
    // FcFalse turns trimming off: fonts that add no new characters stay in the list, so
    // FallbackFor has others to try when a face turns out to lack a character.
    const FontSet sorted(FcFontSort(config.get(), pattern.get(), FcFalse, nullptr, &result));
    Fallbacks fallbacks;
    for (int i = 0; sorted && i < sorted->nfont; ++i) {
        FcPattern* font = sorted->fonts[i];
        FcCharSet* charset = nullptr;
        const std::string path = GetString(font, FC_FILE);
        // Only outline faces in grey, as Font draws them: no bitmap-only or colour (emoji) fonts.
        if (path.empty() || !GetBool(font, FC_SCALABLE) || GetBool(font, FC_COLOR) ||
            FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch) {
            continue;
        }
        int index = 0;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        // The set owns the pattern and its character set, and is destroyed on return;
        // FcCharSetCopy takes a reference that keeps the characters alive for the candidate.
        fallbacks.candidates.push_back({{path, index, GetString(font, FC_FAMILY)},
                                        std::unique_ptr<FcCharSet, CharSetDeleter>(FcCharSetCopy(charset))});
    }
    return fallbacks;
}

}  // namespace Engine
