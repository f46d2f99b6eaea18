#include "window/WindowPlay.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/PictureRevision.h"
#include "sim/AppProbe.h"
#include "sim/ScenarioRunner.h"
#include "sim/Session.h"
#include "window/FramePacer.h"
#include "window/SessionRecorder.h"
#include "window/WindowSystem.h"

#include <chrono>

namespace Window {

namespace {

using Clock = WindowSystem::Clock;

constexpr Clock::duration FrameTime =
    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Engine::FrameLoop::DefaultFrameTime));

}  // namespace

WindowPlay::WindowPlay(Sim::Session& session, Sim::ScenarioRunner& runner, WindowSystem& window,
                       SessionRecorder* recorder, std::string endPicture)
    : session_(session),
      runner_(runner),
      window_(window),
      recorder_(recorder),
      endPicture_(std::move(endPicture)),
      input_(session.Phone().Screen(), session.Phone().Tracking()) {
    frameSubscription_ = session_.OnFrame.Subscribe([this] { ShowFrame(); });
}

int WindowPlay::Run(const std::vector<Sim::ScenarioAction>& setup) {
    if (RecordingLost()) return static_cast<int>(Sim::RunStatus::Invalid);
    for (const Sim::ScenarioAction& line : setup) {
        if (const auto end = Play(line)) return static_cast<int>(*end);
    }
    FramePacer pacer(FrameTime, window_.Now());
    while (!session_.Ended()) {
        AwaitFrame(pacer);
        if (const auto end = PlayInput()) return static_cast<int>(*end);
        if (closed_) break;
        session_.RunFrame();
        pacer.Ran(window_.Now());
    }
    return Finish();
}

std::optional<Sim::RunStatus> WindowPlay::Play(Sim::ScenarioAction action) {
    const std::int64_t before = session_.FramesRun();
    const Sim::ScenarioCommand command{++lines_, std::move(action)};
    const std::optional<Sim::RunStatus> end = runner_.PlayLine(command);
    // A line that could not be played would not replay either.
    if (recorder_ && !end) recorder_->Played(command, before, session_.FramesRun());
    // Played on, the session would be lost from here.
    if (RecordingLost()) return Sim::RunStatus::Invalid;
    return end;
}

bool WindowPlay::RecordingLost() const { return recorder_ && recorder_->Failed(); }

void WindowPlay::AwaitFrame(FramePacer& pacer) {
    while (true) {
        const Clock::duration wait = pacer.UntilDue(window_.Now());
        const std::size_t seen = events_.size();
        window_.WaitForEvents(std::chrono::ceil<std::chrono::milliseconds>(wait), events_);
        // A window the desktop covered shows the next frame drawn whole again.
        for (std::size_t i = seen; i < events_.size(); ++i) {
            if (events_[i].kind == WindowEvent::Kind::Exposed) shownRevision_.reset();
        }
        if (wait == Clock::duration::zero()) return;
    }
}

std::optional<Sim::RunStatus> WindowPlay::PlayInput() {
    // Each event's lines play before the next event is taken, which may read what they changed
    // (the orientation a turn starts from). A lifted finger must report its end in a frame
    // before the next press, so the events after a lift wait for the frames that do.
    const Sim::SimTouches& touches = session_.Phone().Touches();
    std::vector<Sim::ScenarioAction> lines;
    while (!events_.empty() && !touches.AnyLifting()) {
        // What came before the close still counts; nothing after it does.
        closed_ = events_.front().kind == WindowEvent::Kind::Close;
        if (closed_) return std::nullopt;
        input_.Take(events_.front(), lines);
        events_.pop_front();
        if (const auto end = PlayAll(lines)) return end;
    }
    input_.BeforeFrame(lines);
    return PlayAll(lines);
}

std::optional<Sim::RunStatus> WindowPlay::PlayAll(std::vector<Sim::ScenarioAction>& lines) {
    for (Sim::ScenarioAction& line : lines) {
        if (session_.Ended()) break;  // the back key may have closed the app
        // A line that cannot be played (a snapshot that cannot be written) has said so; play goes on.
        if (const auto end = Play(std::move(line)); end == Sim::RunStatus::Failed || RecordingLost()) return end;
    }
    lines.clear();
    return std::nullopt;
}

void WindowPlay::ShowFrame() {
    const Sim::SimScreen& screen = session_.Phone().Screen();
    const glm::ivec2 size(screen.Width(), screen.Height());
    if (shownRevision_ == Engine::PictureRevision::Current() && size == shownSize_) return;
    window_.FitScreen(size);
    Engine::RenderSystem& render = session_.Renderer();
    if (!render.Present()) window_.Show(render.Snapshot());
    // Drawing lays the page out, which may count as a change itself.
    shownRevision_ = Engine::PictureRevision::Current();
    shownSize_ = size;
}

int WindowPlay::Finish() {
    if (recorder_) {
        Play(Sim::Commands::Snapshot{endPicture_});
        if (const Sim::AppProbe::TopPage top = Sim::AppProbe::Top(); top.state == Sim::AppProbe::Page::Shown) {
            Play(Sim::Commands::ExpectPage{top.className});
        }
    }
    // As for a snapshot refused at its line, one that could not be written has said so.
    runner_.FinishSnapshots();
    return RecordingLost() ? static_cast<int>(Sim::RunStatus::Invalid) : 0;
}

}  // namespace Window
