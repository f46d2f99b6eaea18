#pragma once

#include "sim/room/VirtualRoom.h"

#include <string>
#include <string_view>
#include <vector>

namespace Sim {

// Reads virtual rooms from their JSON files (docs/ar-tracking.md gives the format).
class RoomReader {
public:
    // Caps on what a room holds.
    static constexpr std::size_t MaxSurfaces = 64;
    static constexpr std::size_t MaxBoxes = 128;
    static constexpr std::size_t MaxLights = 8;
    static constexpr float MaxExtent = 100.0f;  // metres, for any size or coordinate
    // Caps on what baking a room takes (RoomBaker::CostOf), which the caps on entries alone leave
    // at gigabytes and minutes: pictures that fit a phone's memory beside the app's, and lighting
    // that bakes within moments of the first frame. The living room takes 2.7 MB and 4.6 million.
    static constexpr std::size_t MaxPictureBytes = 32u << 20;
    static constexpr std::size_t MaxLightTests = 100'000'000;

    // The room a file's text describes; `file` names it in errors. Anything malformed, unknown or
    // out of range is a ContentError naming the file and the field ("surfaces[2].size"), and a
    // room past the caps on baking it one naming the file and the cap.
    static VirtualRoom Parse(std::string_view text, const std::string& file, std::string name);

    // content/rooms/NAME.json under the content root. A name that leaves the rooms folder, a
    // missing file and a malformed one are ContentErrors naming it.
    static VirtualRoom Load(std::string_view name);
    // The names Load takes: the room files in content/rooms/ under the content root, sorted; none
    // when the folder is missing or cannot be read.
    static std::vector<std::string> Names();
};

}  // namespace Sim
