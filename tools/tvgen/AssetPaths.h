#pragma once

#include <string>

namespace TvGen {

// Where the generated content lives, by asset path (resources/<path>.json, sprites/<path>.png).
// tvgen owns the folders Catalogue/ and Televisions/ under both.
namespace AssetPaths {

inline const char* const Folders[] = {"resources/Catalogue", "resources/Televisions", "sprites/Catalogue",
                                      "sprites/Televisions"};

// The DeviceCollection, and the listing picture.
inline std::string Line(const std::string& key) { return "Catalogue/" + key; }
// One size's Device.
inline std::string Device(const std::string& key, int inches) {
    return "Catalogue/" + key + "/" + key + std::to_string(inches);
}
// One size's television template.
inline std::string Template(const std::string& key, int inches) {
    return "Televisions/" + key + "/" + key + std::to_string(inches);
}
// What the line's screens show.
inline std::string ScreenPicture(const std::string& key) { return "Televisions/" + key; }

}  // namespace AssetPaths
}  // namespace TvGen
