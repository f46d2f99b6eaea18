#pragma once

#include "engine/render/Font.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct _FcCharSet;

namespace Engine {

enum class FontStyle { Regular, Bold, Italic, BoldItalic };

// Finds font files through fontconfig and keeps each loaded Font for the library's lifetime.
// A character a font lacks is drawn from the first font that has it in fontconfig's order of
// preference for the font's family and style (a CJK font for Chinese, Japanese or Korean text).
// That order depends only on the fonts installed, so the same text draws the same on every run;
// the missing-glyph box shows only for a character no installed font has. The renderer owns one;
// main thread only.
class FontLibrary {
public:
    static constexpr std::string_view DefaultFamily = "DejaVu Sans";

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The same family and style give the same Font. A family fontconfig does not have is an Error
    // naming it and the closest match fontconfig offered instead.
    Font& Get(std::string_view family = DefaultFamily, FontStyle style = FontStyle::Regular);

private:
    struct FontFile {
        std::string path;
        int faceIndex;
        std::string family;
    };
    struct CharSetDeleter {
        void operator()(_FcCharSet* charset) const;
    };
    // fontconfig's fonts for one family and style, most preferred first, with the characters each
    // has; and what was found in them so far (null: no font has the character).
    struct Fallbacks {
        struct Candidate {
            FontFile file;
            std::unique_ptr<_FcCharSet, CharSetDeleter> charset;
        };
        std::vector<Candidate> candidates;
        std::unordered_map<char32_t, Font*> found;
    };
    using Request = std::pair<std::string, FontStyle>;

    static FontFile Locate(std::string_view family, FontStyle style);
    static Fallbacks Sort(std::string_view family, FontStyle style);
    Font& Load(const FontFile& file);
    Font* FallbackFor(const Request& request, char32_t codepoint);

    FT_LibraryRec_* library_ = nullptr;
    // Names differ in case and aliases; each font file is loaded once whatever it was asked by.
    std::map<Request, Font*> byRequest_;
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> byFile_;
    std::map<Request, Fallbacks> fallbacks_;
};

}  // namespace Engine
