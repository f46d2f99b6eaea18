/*
 * Passes each read straight to the installed ScreenDevice and stores nothing, so a turn shows in
 * the next read; without a device the lookup throws InvalidOperationError.
 */
#include "engine/device/Screen.h"

#include "engine/device/Platform.h"
#include "engine/device/ScreenDevice.h"

namespace Engine {

int Screen::Width() { return Platform::Get<ScreenDevice>().Width(); }
int Screen::Height() { return Platform::Get<ScreenDevice>().Height(); }
ScreenOrientation Screen::Orientation() { return Platform::Get<ScreenDevice>().Orientation(); }
Rect Screen::SafeArea() { return Platform::Get<ScreenDevice>().SafeArea(); }
float Screen::Dpi() { return Platform::Get<ScreenDevice>().Dpi(); }

}  // namespace Engine
