/*
 * Holds the table of television lines that the drawing and modelling code reads: six lines with 26
 * sizes in total. The same row supplies the catalogue texts, the list of diagonals and the
 * dimensions and colours from which a set is built. The key also goes into asset paths and preview
 * file names, so changing it changes where those are looked for or written.
 */
#include "tools/tvgen/TelevisionLine.h"

namespace TvGen {

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Rows are filled by position and must follow the field order of TelevisionLine, with
// the nested braces following TelevisionLook; swapping two floats would still compile. Row order
// is separate from the index field, which runs 3, 1, 2, 5, 4, 6, and sizes need not ascend. In the
// first row, 0.026 and 0.046 are panel and housing depth, 72 mm together, and a viewing factor of
// 1.2 puts a 55 inch set at about 1.68 m.
const std::vector<TelevisionLine>& TelevisionLines() {
    // clang-format off
    static const std::vector<TelevisionLine> lines = {
        {"Lumen", 3, "Vantora Lumen", "LM5", "4K UHD", "U",
         "The everyday Vantora: a bright 4K UHD LED set with true colour for lit living rooms.",
         "Bright 4K LED picture, Dolby Vision and three HDMI 2.1 inputs.", 1.2f, {50, 55, 65, 75, 85},
         {0.026f, 0.046f, {0.86f, 0.74f}, 0.010f, 0.015f, 0.075f, {0.13f, 0.13f, 0.14f}, {0.18f, 0.18f, 0.19f},
          StandStyle::SplayedFeet, {0.16f, 0.16f, 0.17f}, ScreenScene::AlpineLake}},
        {"AuroraOled", 1, "Vantora Aurora OLED", "AR7", "4K OLED", "K",
         "Self-lit OLED pixels for perfect black and infinite contrast, in a panel a few millimetres thin.",
         "Self-lit OLED pixels for perfect black, with 120 Hz motion.", 1.2f, {55, 65, 75, 83},
         {0.006f, 0.040f, {0.70f, 0.46f}, 0.005f, 0.008f, 0.050f, {0.05f, 0.05f, 0.06f}, {0.20f, 0.21f, 0.23f},
          StandStyle::LowPlate, {0.10f, 0.10f, 0.11f}, ScreenScene::NorthernLights}},
        {"Horizon8K", 2, "Vantora Horizon 8K", "HZ9", "8K", "Q",
         "Four times the pixels of 4K: 8K Mini LED with an AI upscaler that sharpens every source.",
         "Mini LED backlight, AI upscaling and 2,000 nits of peak brightness.", 0.8f, {65, 75, 85, 98},
         {0.030f, 0.036f, {0.80f, 0.70f}, 0.008f, 0.009f, 0.090f, {0.70f, 0.71f, 0.74f}, {0.55f, 0.56f, 0.59f},
          StandStyle::TwinPosts, {0.78f, 0.79f, 0.82f}, ScreenScene::CityAtDusk}},
        {"Nova", 5, "Vantora Nova", "NV3", "4K UHD", "E",
         "The smart first 4K: Vantora picture and streaming apps built in, at an easy price.",
         "4K HDR LED picture with streaming apps and voice control built in.", 1.3f, {43, 50, 55, 65, 75},
         {0.040f, 0.046f, {0.80f, 0.70f}, 0.014f, 0.024f, 0.065f, {0.07f, 0.07f, 0.08f}, {0.10f, 0.10f, 0.11f},
          StandStyle::BlockFeet, {0.07f, 0.07f, 0.08f}, ScreenScene::TropicalBeach}},
        {"VistaMiniLed", 4, "Vantora Vista Mini LED", "VS6", "4K Mini LED", "M",
         "Thousands of Mini LED zones for deep contrast and bright highlights in 4K.",
         "Over a thousand Mini LED dimming zones and a 144 Hz gaming mode.", 1.2f, {85, 75, 65, 55},
         {0.028f, 0.040f, {0.84f, 0.74f}, 0.008f, 0.011f, 0.100f, {0.24f, 0.25f, 0.27f}, {0.30f, 0.31f, 0.33f},
          StandStyle::Column, {0.28f, 0.29f, 0.31f}, ScreenScene::DesertDunes}},
        {"Cinema", 6, "Vantora Cinema", "CN8", "8K", "X",
         "The home cinema flagship: 8K OLED with a matched Dolby Atmos soundbar stand.",
         "8K OLED with a built-in 5.1.2 Dolby Atmos soundbar stand.", 0.8f, {75, 85, 98, 115},
         {0.022f, 0.040f, {0.76f, 0.60f}, 0.006f, 0.009f, 0.095f, {0.40f, 0.33f, 0.25f}, {0.30f, 0.26f, 0.21f},
          StandStyle::Soundbar, {0.16f, 0.15f, 0.14f}, ScreenScene::SpaceEpic}},
    };
    // clang-format on
    return lines;
}

}  // namespace TvGen
