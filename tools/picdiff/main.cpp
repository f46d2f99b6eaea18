// picdiff FIRST SECOND: compares two PNG pictures, or every PNG picture under two folders paired by
// path, and prints one line per picture with its mean difference per channel and its worst 16x16
// tile. Exit 0 when every picture is within the bounds, 1 when one is not (or is missing, unreadable
// or of another size), 2 for a bad command line.
#include "tools/picdiff/PictureComparison.h"

#include "engine/core/Errors.h"

#include <algorithm>
#include <exception>
#include <iostream>

namespace {

constexpr int ExitDiffers = 1;
constexpr int ExitUsage = 2;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr
            << "picdiff: expected two arguments\nusage: picdiff FIRST.png SECOND.png | picdiff FIRST_DIR SECOND_DIR\n";
        return ExitUsage;
    }
    const PicDiff::Tolerance tolerance;
    try {
        const std::vector<PicDiff::ComparedPicture> pictures = PicDiff::ComparePictures(argv[1], argv[2]);
        for (const PicDiff::ComparedPicture& picture : pictures) std::cout << picture.ReportLine(tolerance) << '\n';
        const auto failed =
            std::count_if(pictures.begin(), pictures.end(),
                          [&](const PicDiff::ComparedPicture& picture) { return !picture.Passes(tolerance); });
        std::cout << "picdiff: " << pictures.size() - static_cast<std::size_t>(failed) << " of " << pictures.size()
                  << " pictures alike\n";
        return failed == 0 ? 0 : ExitDiffers;
    } catch (const Engine::ArgumentError& failure) {
        std::cerr << "picdiff: " << failure.what() << '\n';
        return ExitUsage;
    } catch (const std::exception& failure) {  // a folder that cannot be listed
        std::cerr << "picdiff: " << failure.what() << '\n';
        return ExitDiffers;
    }
}
