#include "sim/ScenarioRunner.h"

#include "engine/content/ContentError.h"
#include "engine/core/GameObject.h"
#include "sim/Expectations.h"
#include "sim/GesturePlayer.h"
#include "sim/SceneQuery.h"
#include "sim/ScenarioError.h"
#include "sim/Session.h"

#include <fmt/format.h>

#include <optional>
#include <type_traits>

namespace Sim {

namespace {

using namespace Commands;

template <class C, class... Cs>
constexpr bool IsOneOf = (std::is_same_v<C, Cs> || ...);

// Commands that no layer of this build gives a meaning to yet.
template <class C>
constexpr bool IsAvailable =
    !IsOneOf<C, Camera, CameraMove, Room, Permission, LocationAt, LocationOff, LocationFail, AnalyticsReady,
             AnalyticsUnavailable, ExpectAnalyticsScreen, ExpectAnalyticsEvent, ExpectShare>;

// Commands that set up the phone rather than act on the app; everything else needs the scene.
template <class C>
constexpr bool NeedsScene = !IsOneOf<C, Start, Rotate>;

// Commands a person does to the phone with a finger or a key; they cannot happen once the app ended.
template <class C>
constexpr bool IsUserInput = IsOneOf<C, Tap, TapAt, TapText, Hold, Drag, Twist, Back>;

template <class C>
constexpr bool IsExpect =
    IsOneOf<C, ExpectPage, ExpectLog, ExpectLink, ExpectQuit, ExpectText, ExpectVisible, ExpectHidden>;

glm::vec2 Point(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

// The state of one run: the line being played and whether a line has failed.
class ScenarioRunner::Player {
public:
    explicit Player(ScenarioRunner& runner) : runner_(runner), session_(runner.session_), gestures_(runner.session_) {}

    bool Failed() const { return failed_; }

    void Play(const ScenarioCommand& command) {
        command_ = &command;
        std::visit(
            [&](const auto& action) {
                using C = std::decay_t<decltype(action)>;
                if constexpr (IsAvailable<C>) {
                    if constexpr (NeedsScene<C>) {
                        if (!session_.IsLoaded()) StartScene(runner_.options_.defaultScene);
                    }
                    if constexpr (IsUserInput<C>) {
                        if (session_.Ended()) return Fail("the app has ended; nothing takes input any more");
                    }
                    if constexpr (IsExpect<C>) {
                        Expect(Expectations(session_).Check(action));
                    } else {
                        Do(action);
                    }
                }
            },
            command.action);
    }

private:
    void Fail(const std::string& found) {
        failed_ = true;
        runner_.report_ << "line " << command_->line << ": " << command_->ToScript() << ": " << found << '\n';
    }

    void Expect(const std::optional<std::string>& failure) {
        if (TraceWriter* trace = session_.Trace()) trace->Expect(command_->line, !failure, failure.value_or(""));
        if (failure) Fail(*failure);
    }

    void StartScene(const std::string& name) {
        try {
            session_.Load(name);
        } catch (const Engine::ContentError& error) {
            throw ScenarioError(command_->line, fmt::format("{}: cannot load the scene '{}': {}", command_->Name(),
                                                            name, error.what()));
        }
        session_.RunFrame();
    }

    void Do(const Start& start) { StartScene(start.scene.value_or(runner_.options_.defaultScene)); }
    void Do(const Wait& wait) { session_.RunFor(wait.seconds); }
    void Do(const Frames& frames) { session_.RunFrames(frames.count); }
    void Do(const Rotate& rotate) { session_.Phone().Screen().SetOrientation(rotate.orientation); }

    void Do(const Back&) {
        session_.PressBack();
        session_.RunFrame();
    }

    void Do(const Hold& hold) { gestures_.Hold(Point(hold.x, hold.y), hold.seconds); }
    void Do(const Drag& drag) { gestures_.Drag(Point(drag.x1, drag.y1), Point(drag.x2, drag.y2), drag.seconds); }
    void Do(const Twist& twist) { gestures_.Twist(twist.degrees, twist.seconds); }

    void Do(const TapAt& tap) { TapPoint(Point(tap.x, tap.y), command_->ToScript()); }

    void Do(const Tap& tap) {
        const SceneQuery query(session_.GetScene());
        Engine::GameObject* object = query.Find(tap.target);
        if (!object) return Fail(Expectations::Missing(tap.target, query.CountActive(tap.target.name)));
        TapObject(query, *object, ToString(tap.target));
    }

    void Do(const TapText& tap) {
        const SceneQuery query(session_.GetScene());
        Engine::GameObject* object = query.FindControlWithText(tap.text);
        if (!object) return Fail(fmt::format("no active control shows the text \"{}\"", tap.text));
        TapObject(query, *object, command_->ToScript());
    }

    void Do(const Snapshot& snapshot) {
        const std::filesystem::path path = runner_.options_.outDir / snapshot.file;
        try {
            session_.Renderer().WriteSnapshot(path);
        } catch (const Engine::ContentError& error) {
            throw ScenarioError(command_->line, fmt::format("snapshot: {}", error.what()));
        }
        if (TraceWriter* trace = session_.Trace()) trace->File(path.string());
        runner_.OnSnapshot.Invoke(path);
    }

    void TapObject(const SceneQuery& query, Engine::GameObject& object, const std::string& target) {
        const std::optional<glm::vec2> point = query.TapPoint(object);
        if (!point) return Fail(fmt::format("{} is not a UI object, so it has no rectangle to touch", object.Path()));
        TapPoint(*point, target);
    }

    // The trace names the control the finger landed on, which need not be the one aimed at.
    void TapPoint(glm::vec2 point, const std::string& target) {
        gestures_.Tap(point, [&] {
            const Engine::GameObject* receiver =
                SceneQuery::Receiver(session_.Events().PressTarget(GesturePlayer::FirstFinger));
            if (TraceWriter* trace = session_.Trace()) {
                trace->Tap(target, receiver ? std::optional<std::string_view>(receiver->Name()) : std::nullopt);
            }
            runner_.OnTap.Invoke(target, receiver);
        });
    }

    ScenarioRunner& runner_;
    Session& session_;
    GesturePlayer gestures_;
    const ScenarioCommand* command_ = nullptr;
    bool failed_ = false;
};

ScenarioRunner::ScenarioRunner(Session& session, RunnerOptions options, std::ostream& report)
    : session_(session), options_(std::move(options)), report_(report) {}

void ScenarioRunner::Check(const std::vector<ScenarioCommand>& commands) {
    std::optional<int> sceneLine;  // the line that started the scene, or first needed it
    for (const ScenarioCommand& command : commands) {
        std::visit(
            [&](const auto& action) {
                using C = std::decay_t<decltype(action)>;
                if constexpr (!IsAvailable<C>) {
                    throw ScenarioError(command.line, fmt::format("{}: not available yet", command.Name()));
                } else if constexpr (std::is_same_v<C, Start>) {
                    if (sceneLine) {
                        throw ScenarioError(command.line,
                                            fmt::format("start: the scene has already started at line {}", *sceneLine));
                    }
                    sceneLine = command.line;
                } else if constexpr (NeedsScene<C>) {
                    if (!sceneLine) sceneLine = command.line;
                }
            },
            command.action);
    }
}

RunStatus ScenarioRunner::Run(const std::vector<ScenarioCommand>& commands) {
    Player player(*this);
    try {
        Check(commands);
        for (const ScenarioCommand& command : commands) {
            try {
                player.Play(command);
            } catch (const ScenarioError&) {
                throw;
            } catch (const std::exception& error) {
                report_ << "line " << command.line << ": " << command.ToScript() << ": the app failed: " << error.what()
                        << '\n';
                return RunStatus::Failed;
            }
            OnStep.Invoke(command);
        }
    } catch (const ScenarioError& error) {
        report_ << error.what() << '\n';
        return RunStatus::Invalid;
    }
    return player.Failed() ? RunStatus::Failed : RunStatus::Passed;
}

}  // namespace Sim
