#pragma once

#include <glm/vec2.hpp>

namespace Window {

// The keys the play window gives a meaning to; every other key is None.
enum class Key { None, Escape, Backspace, R, F12, W, A, S, D, Q, E, Left, Right, Up, Down };

// What the window system reported, with points already in the phone screen's pixels (x to the
// right, y up from the bottom-left corner, on the screen even when the mouse left the window).
struct WindowEvent {
    enum class Kind {
        Close,        // the window's close button, or the desktop ending the program
        Exposed,      // the window must show its picture again
        PointerDown,  // the left mouse button went down
        PointerMove,  // the mouse moved while its button was down
        PointerUp,
        KeyDown,  // first press only, never the key's repeats
        KeyUp,
    };

    Kind kind = Kind::Close;
    glm::vec2 point{0, 0};  // pointer events
    bool ctrl = false;      // PointerDown: Ctrl was held
    Key key = Key::None;    // key events
};

}  // namespace Window
