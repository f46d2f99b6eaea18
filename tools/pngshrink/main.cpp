// pngshrink IN.png OUT.png WIDTH: writes IN shrunk to WIDTH pixels across, its shape kept, as an
// RGB PNG. Each pixel averages the part of IN it covers (the content sketch's supersampling, at
// about one sample per pixel of IN), so text and edges stay smooth rather than jagged.
#include "tools/contentgen/Sketch.h"

#include "engine/content/PngCodec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

int Usage(std::string_view problem) {
    std::cerr << "pngshrink: " << problem << "\nusage: pngshrink IN.png OUT.png WIDTH\n";
    return ExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Usage("expected three arguments");
    const std::string_view widthText = argv[3];
    int width = 0;
    const auto [end, error] = std::from_chars(widthText.data(), widthText.data() + widthText.size(), width);
    if (error != std::errc() || end != widthText.data() + widthText.size() || width < 1) {
        return Usage("WIDTH must be a whole number of pixels, 1 or more, got '" + std::string(widthText) + "'");
    }
    try {
        const Engine::Picture picture = Engine::PngCodec::ReadFile(argv[1]);
        if (width > picture.Width()) {
            std::cerr << "pngshrink: " << argv[1] << " is " << picture.Width() << " pixels wide, less than " << width
                      << ": it can only be shrunk\n";
            return ExitFailed;
        }
        const double ratio = static_cast<double>(picture.Width()) / width;
        const int height = std::max(1, static_cast<int>(std::lround(picture.Height() / ratio)));
        ContentGen::Sketch sketch(width, height, static_cast<int>(std::ceil(ratio)));
        sketch.DrawPicture(picture, {0, 0}, {static_cast<float>(width), static_cast<float>(height)});
        Engine::PngCodec::WriteFile(sketch.ToPicture(), argv[2], Engine::PngChannels::Rgb);
    } catch (const std::exception& failure) {
        std::cerr << "pngshrink: " << failure.what() << '\n';
        return ExitFailed;
    }
    return 0;
}
