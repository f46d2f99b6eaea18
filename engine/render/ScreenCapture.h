#pragma once

#include <filesystem>
#include <functional>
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
    // routines), at the end of the next. The file is replaced atomically; one that cannot be written
    // is logged as an error and leaves the earlier file as it was.
    // `onDone` learns whether this request's file was written, once the renderer has tried.
    using Done = std::function<void(bool written)>;
    static void CaptureScreenshot(const std::string& filename, Done onDone = {});

    struct Request {
        std::filesystem::path path;
        Done onDone;
    };
    // The renderer's side: the requests, in request order, each handed out once.
    static bool HasPending();
    static std::vector<Request> TakePending();
};

}  // namespace Engine
