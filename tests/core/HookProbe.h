#pragma once

#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GuiEvent.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Testing {

// What ran, in order: hook names as "who.Hook" and whatever the test adds.
class HookLog {
public:
    void Add(std::string entry) { entries_.push_back(std::move(entry)); }
    const std::vector<std::string>& Entries() const { return entries_; }
    std::vector<std::string> Take() { return std::exchange(entries_, {}); }
    bool Contains(const std::string& entry) const {
        return std::find(entries_.begin(), entries_.end(), entry) != entries_.end();
    }

private:
    std::vector<std::string> entries_;
};

// "name@frame", the entry routines and actions add to show when they ran.
inline std::string At(const std::string& name) { return name + "@" + std::to_string(Time::FrameCount()); }

// A component that logs every hook and then runs the action set for it, if any.
class HookProbe : public Component {
public:
    HookProbe(HookLog& log, std::string name) : log_(log), name_(std::move(name)) {}

    std::function<void()> onAwake, onEnable, onStart, onUpdate, onFixedUpdate, onLateUpdate, onDisable, onDestroy;
    std::function<void(const GuiEvent&)> onGui;

    const std::string& ProbeName() const { return name_; }

protected:
    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { Record("OnEnable", onEnable); }
    void Start() override { Record("Start", onStart); }
    void Update() override { Record("Update", onUpdate); }
    void FixedUpdate() override { Record("FixedUpdate", onFixedUpdate); }
    void LateUpdate() override { Record("LateUpdate", onLateUpdate); }
    void OnDisable() override { Record("OnDisable", onDisable); }
    void OnDestroy() override { Record("OnDestroy", onDestroy); }
    void OnGUI(const GuiEvent& event) override {
        log_.Add(name_ + ".OnGUI(" + event.key + ")");
        if (auto action = onGui) action(event);
    }

private:
    // A copy runs, so an action may replace itself.
    void Record(const char* hook, const std::function<void()>& action) {
        log_.Add(name_ + "." + hook);
        if (auto run = action) run();
    }

    HookLog& log_;
    std::string name_;
};

// A frame system that logs its four calls.
class SystemProbe : public FrameSystem {
public:
    explicit SystemProbe(HookLog& log, std::string name = "system") : log_(log), name_(std::move(name)) {}

    std::function<void()> onDraw;

    void ReadInput() override { log_.Add(name_ + ".ReadInput"); }
    void DispatchPointer() override { log_.Add(name_ + ".DispatchPointer"); }
    void Draw() override {
        log_.Add(name_ + ".Draw");
        if (auto run = onDraw) run();
    }
    void AfterEndOfFrame() override { log_.Add(name_ + ".AfterEndOfFrame"); }

private:
    HookLog& log_;
    std::string name_;
};

// Logs `name` at its start and after every wait, then ends.
inline Routine LogAround(HookLog& log, std::string name, std::vector<YieldValue> waits) {
    log.Add(At(name + ".start"));
    for (auto& wait : waits) {
        co_yield wait;
        log.Add(At(name + ".resumed"));
    }
    log.Add(At(name + ".end"));
}

// Logs `name` every time it resumes from `wait`, forever.
inline Routine LogEvery(HookLog& log, std::string name, YieldValue wait) {
    for (;;) {
        co_yield wait;
        log.Add(name);
    }
}

}  // namespace Engine::Testing
