#pragma once

namespace ARViewVisit {

// From the app's start to the AR view of the Aurora OLED at 75 inches in the living room, with the
// storage permission held and the first visit's help closed, a wall in sight.
inline constexpr const char* ToTheARView = R"(permission storage granted
room living-room
start
tap NextButton
wait 1
tap NextButton
wait 1
tap SizeButton#10
wait 1
tap DoneButton
wait 1.5
)";

}  // namespace ARViewVisit
