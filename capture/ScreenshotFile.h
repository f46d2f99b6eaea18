#pragma once

#include <string>
#include <string_view>

// Where both capture components keep the picture: one file of a fixed name in the app's persistent
// data folder, so every capture replaces the one before. Built anew at every read.
class ScreenshotFile {
public:
    static constexpr std::string_view Filename = "VantoraTV.png";

    // The data folder followed by "/VantoraTV.png".
    static std::string Path();
    // "file://" followed by Path(); as the path is absolute, three slashes follow the colon.
    static std::string URL();
};
