#pragma once

#include "engine/content/Picture.h"
#include "window/WindowSystem.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace Window::Testing {

// A desktop without a display for WindowPlay: input comes at set times of its own clock, which
// moves only while the play waits for its next frame, so a run takes no real time and frame N
// starts at N/60 s. It notes when each picture was shown, and keeps the last.
class ScriptedDesktop final : public WindowSystem {
public:
    // The input at that time; made when it comes, so it may ask the running scene where things are.
    using Input = std::function<std::vector<WindowEvent>()>;
    // Past this the desktop closes the window, so that a play that never ends fails its test.
    static constexpr std::chrono::seconds Limit{120};

    void At(double seconds, Input input) {
        const Clock::time_point at =
            Start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        script_.push_back({at, std::move(input)});
        std::stable_sort(script_.begin(), script_.end(), [](const Entry& a, const Entry& b) { return a.at < b.at; });
    }
    void At(double seconds, WindowEvent event) {
        At(seconds, [event] { return std::vector<WindowEvent>{event}; });
    }

    double Seconds() const { return std::chrono::duration<double>(now_ - Start).count(); }
    // When each picture was shown, in seconds of the desktop's clock.
    const std::vector<double>& ShownAt() const { return shownAt_; }
    const Engine::Picture& LastPicture() const { return last_; }
    const std::vector<glm::ivec2>& Shapes() const { return shapes_; }

    void FitScreen(glm::ivec2 screen) override {
        if (shapes_.empty() || shapes_.back() != screen) shapes_.push_back(screen);
    }
    void Show(const Engine::Picture& picture) override {
        shownAt_.push_back(Seconds());
        last_ = picture;
    }
    void WaitForEvents(std::chrono::milliseconds timeout, std::deque<WindowEvent>& events) override {
        const Clock::time_point until = now_ + timeout;
        if (until - Start > Limit) {
            events.push_back({.kind = WindowEvent::Kind::Close});
            return;
        }
        if (next_ == script_.size() || script_[next_].at > until) {
            now_ = until;
            return;
        }
        now_ = std::max(now_, script_[next_].at);
        while (next_ < script_.size() && script_[next_].at <= now_) {
            for (const WindowEvent& event : script_[next_++].input()) events.push_back(event);
        }
    }
    Clock::time_point Now() const override { return now_; }

private:
    static constexpr Clock::time_point Start{};
    struct Entry {
        Clock::time_point at;
        Input input;
    };

    std::vector<Entry> script_;
    std::size_t next_ = 0;
    Clock::time_point now_ = Start;
    std::vector<double> shownAt_;
    Engine::Picture last_;
    std::vector<glm::ivec2> shapes_;
};

}  // namespace Window::Testing
