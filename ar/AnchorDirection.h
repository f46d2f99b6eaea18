#pragma once

// How the television is put against the room.
enum class AnchorDirection {
    Vertical = 0,    // hung on a wall: stand hidden, at the vertical anchor point
    Horizontal = 1,  // standing on a floor or table: stand shown, at the horizontal anchor point
};
