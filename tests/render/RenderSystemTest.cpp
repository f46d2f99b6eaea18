/*
 * Checks how the render system delivers frames as files, through direct snapshots and through
 * queued screenshot requests. The fixture shows one blue box on a small screen, sends relative
 * file names to a temporary data folder and records each path reported as written. A request only
 * waits in a queue until a frame is drawn, so the tests look at the disk before and after running
 * the loop. Failed writes must reach the log and the request's own callback without stopping the
 * frame.
 */
#include "engine/content/PngCodec.h"
#include "engine/core/Log.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Image.h"
#include "tests/content/TempFolder.h"
#include "tests/render/RenderWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

constexpr Rgba8 Red{255, 0, 0, 255};
constexpr Rgba8 Blue{0, 0, 255, 255};

// Turns its image red in Update: what a capture taken in the same frame must show.
class TurnsRedInUpdate : public Component {
protected:
    void Update() override { GetComponent<UI::Image>()->SetColor(Color(1, 0, 0)); }
};

// Asks for a capture from an end-of-frame routine, after the frame has been drawn.
class CapturesAtEndOfFrame : public Component {
public:
    // Read when the routine resumes, so it may be set after the component is added, as long as no
    // frame has run.
    std::string file;

protected:
    void Start() override { StartRoutine(Capture()); }

private:
    Routine Capture() {
        // Everything after this line runs once the frame is drawn, too late for that frame's
        // captures.
        co_yield Wait::EndOfFrame{};
        ScreenCapture::CaptureScreenshot(file);
    }
};

class RenderSystemTest : public RenderFixture {
protected:
    RenderSystemTest() {
        // The base class has already installed the host; it returns this field when asked, so
        // setting it now is early enough.
        host.dataPath = folder.Path().string();
        render.OnCaptureWritten.Add([this](const std::string& path) { written.push_back(path); });
        // Covers x 10 to 20 and y 20 to 40 from the bottom-left corner, so the tests look at (15,
        // 30), well inside it.
        image = &MakeBox(MakeCanvas(), "Panel", {10, 20, 10, 20}).AddComponent<UI::Image>();
        image->SetColor(Color(0, 0, 1));
    }
    // The queue is shared by all tests, so requests left over are taken out before the next one
    // starts.
    ~RenderSystemTest() override { ScreenCapture::TakePending(); }

    std::filesystem::path InData(const std::string& name) const { return folder.Path() / name; }

    TempFolder folder;
    UI::Image* image = nullptr;
    std::vector<std::string> written;
};

TEST_F(RenderSystemTest, ASnapshotFileReadsBackAsTheFrame) {
    // Nothing here makes the "shots" folder, so writing the file has to.
    const std::filesystem::path file = InData("shots/first.png");
    render.WriteSnapshot(file);
    // Comes before the read, so that the file is complete by then.
    EXPECT_TRUE(render.FinishSnapshots().empty());
    const Picture read = PngCodec::ReadFile(file);
    EXPECT_EQ(read, render.LastFrame());
    EXPECT_EQ(ScreenPixel(render.LastFrame(), 15, 30), Blue);
    EXPECT_EQ(read.Width(), 40);
    EXPECT_EQ(read.Height(), 80);
}

TEST_F(RenderSystemTest, NothingIsDrawnWhileNothingAsks) {
    loop.RunFrames(3);
    // A width of 0 means that no frame has been drawn yet: running the loop alone does not cause
    // drawing.
    EXPECT_EQ(render.LastFrame().Width(), 0);
}

TEST_F(RenderSystemTest, ACaptureIsWrittenInTheDataFolderAfterTheFrameIsDrawn) {
    image->GetGameObject().AddComponent<TurnsRedInUpdate>();
    ScreenCapture::CaptureScreenshot("VantoraTV.png");
    EXPECT_FALSE(std::filesystem::exists(InData("VantoraTV.png"))) << "not before the frame";

    loop.RunFrame();
    ASSERT_TRUE(std::filesystem::exists(InData("VantoraTV.png")));
    const Picture read = PngCodec::ReadFile(InData("VantoraTV.png"));
    // A picture's rows count from the top and the screen's from the bottom, so screen row 30 of 80
    // is picture row 49.
    EXPECT_EQ(read.GetPixel(15, 80 - 1 - 30), Red) << "the frame as Update left it";
    EXPECT_EQ(written, std::vector<std::string>{InData("VantoraTV.png").string()});

    // A second frame with no new request must add nothing to the list.
    loop.RunFrame();
    EXPECT_EQ(written.size(), 1u) << "each request is written once";
}

TEST_F(RenderSystemTest, AnAbsolutePathIsUsedAsItIs) {
    TempFolder elsewhere;
    const std::filesystem::path file = elsewhere.Path() / "capture.png";
    ScreenCapture::CaptureScreenshot(file.string());
    loop.RunFrame();
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(InData("capture.png")));
}

TEST_F(RenderSystemTest, ACaptureAskedForAfterTheDrawingWaitsForTheNextFrame) {
    MakeCanvas("Capturer").AddComponent<CapturesAtEndOfFrame>().file = "late.png";
    // The routine asks during this frame, but after its drawing, so the file appears only with the
    // second one.
    loop.RunFrame();
    EXPECT_FALSE(std::filesystem::exists(InData("late.png")));
    loop.RunFrame();
    EXPECT_TRUE(std::filesystem::exists(InData("late.png")));
}

TEST_F(RenderSystemTest, ACaptureThatCannotBeWrittenIsLoggedAndTheFrameGoesOn) {
    // A plain file stands where the capture's path needs a folder, so the write is bound to fail.
    std::ofstream(InData("plain-file")) << "not a folder";
    LogRecorder log;
    ScreenCapture::CaptureScreenshot((InData("plain-file") / "shot.png").string());
    EXPECT_NO_THROW(loop.RunFrame());
    // Stops here if nothing was logged, since the next lines read the first record.
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(log.Records()[0].level, LogLevel::Error);
    EXPECT_NE(log.Records()[0].text.find("plain-file/shot.png"), std::string::npos) << log.Records()[0].text;
    EXPECT_TRUE(written.empty());
}

TEST_F(RenderSystemTest, EachRequestLearnsWhetherItsOwnFileWasWritten) {
    std::ofstream(InData("plain-file")) << "not a folder";
    LogRecorder log;
    std::vector<std::pair<std::string, bool>> outcomes;
    auto note = [&outcomes](std::string name) {
        // The name is copied because the callback runs long after note has returned; outcomes
        // lives until the end of the test.
        return [&outcomes, name](bool written) { outcomes.emplace_back(name, written); };
    };
    ScreenCapture::CaptureScreenshot("good.png", note("good"));
    ScreenCapture::CaptureScreenshot((InData("plain-file") / "bad.png").string(), note("bad"));
    EXPECT_TRUE(outcomes.empty()) << "not before the frame";
    loop.RunFrame();
    // Outcomes come in the order of the requests, and the failure of one leaves the other
    // untouched.
    EXPECT_EQ(outcomes, (std::vector<std::pair<std::string, bool>>{{"good", true}, {"bad", false}}));
}

}  // namespace
}  // namespace Engine::Testing
