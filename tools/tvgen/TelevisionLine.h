#pragma once

#include "engine/core/Color.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace TvGen {

// What the set stands on when it is not hung on a wall.
enum class StandStyle {
    SplayedFeet,  // two feet near the ends, turned outward
    LowPlate,     // a wide, thin plate under the middle on a short neck
    TwinPosts,    // two slim posts on a wide bar
    BlockFeet,    // two chunky blocks near the ends
    Column,       // one column on a square base
    Soundbar,     // a speaker bar under the panel, on two small feet
};

// What the screen shows, in the 3D model and in the listing picture.
enum class ScreenScene { AlpineLake, NorthernLights, CityAtDusk, TropicalBeach, DesertDunes, SpaceEpic };

// How a line's sets look and measure, in metres: the same for every size of the line.
struct TelevisionLook {
    float panelDepth;    // the front panel, bezel included
    float backDepth;     // the housing behind its lower part
    glm::vec2 backSpan;  // the housing's width and height as fractions of the screen's
    float bezel;         // at the sides and the top
    float chin;          // at the bottom
    float clearance;     // from the floor to the bottom of the panel, standing
    Engine::Color frame;
    Engine::Color back;
    StandStyle stand;
    Engine::Color standColor;
    ScreenScene screen;
};

// One model line of the catalogue with its sizes and its look.
struct TelevisionLine {
    std::string key;  // file stem of its assets: "Lumen" gives Catalogue/Lumen, Televisions/Lumen/Lumen75, ...
    int index;
    std::string modelName;
    std::string series;
    std::string resolution;
    std::string modelSuffix;  // ends each size's model number
    std::string description;
    std::string sizeBlurb;   // the line's sentence in each size's description
    float viewingFactor;     // best viewing distance over the diagonal
    std::vector<int> sizes;  // in authored order
    TelevisionLook look;
};

// The brand's range, in the catalogue's array order.
const std::vector<TelevisionLine>& TelevisionLines();

}  // namespace TvGen
