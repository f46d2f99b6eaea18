#pragma once

#include "engine/render/Font.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

enum class FontStyle { Regular, Bold, Italic, BoldItalic };

// Finds font files through fontconfig and keeps each loaded Font for the library's lifetime.
// The renderer owns one; main thread only.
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
    static FontFile Locate(std::string_view family, FontStyle style);

    FT_LibraryRec_* library_ = nullptr;
    // Names differ in case and aliases; each font file is loaded once whatever it was asked by.
    std::map<std::pair<std::string, FontStyle>, Font*> byRequest_;
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> byFile_;
};

}  // namespace Engine
