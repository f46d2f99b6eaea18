#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

// Screen captures the app asks for: the whole screen as drawn, interface included, written as an
// RGB PNG once the frame has been drawn (frame step 9). A RenderSystem in the frame loop carries
// them out; without one they stay pending. Main thread only.
class ScreenCapture {
public:
    // A bare or relative `filename` lands in the app's persistent data folder
    // (Application::PersistentDataPath), an absolute one where it says. A request made before a
    // frame's drawing is written at the end of that frame; one made later (in end-of-frame
    // routines), at the end of the next. A file that cannot be written is logged as an error.
    static void CaptureScreenshot(const std::string& filename);

    // The renderer's side: the requested files, in request order, each handed out once.
    static bool HasPending();
    static std::vector<std::filesystem::path> TakePending();
};

}  // namespace Engine
