#pragma once

#include "sim/room/VirtualRoom.h"

#include <string>
#include <string_view>

namespace Sim {

// Reads virtual rooms from their JSON files (docs/rooms.md gives the format).
class RoomReader {
public:
    // Caps that keep a room's pictures to a size a phone's memory holds.
    static constexpr std::size_t MaxSurfaces = 64;
    static constexpr std::size_t MaxBoxes = 128;
    static constexpr std::size_t MaxLights = 8;
    static constexpr float MaxExtent = 100.0f;  // metres, for any size or coordinate

    // The room a file's text describes; `file` names it in errors. Anything malformed, unknown or
    // out of range is a ContentError naming the file and the field ("surfaces[2].size").
    static VirtualRoom Parse(std::string_view text, const std::string& file, std::string name);

    // content/rooms/NAME.json under the content root. A name that leaves the rooms folder, a
    // missing file and a malformed one are ContentErrors naming it.
    static VirtualRoom Load(std::string_view name);
};

}  // namespace Sim
