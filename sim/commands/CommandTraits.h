#pragma once

#include <concepts>

namespace Sim {

class StepContext;

// How the runner treats a command's lines; each command states its own as `traits`.
struct CommandTraits {
    // The scene is started (the default one) before the line plays when the script has not
    // started it; lines that only set up the phone do without, and may come before `start`.
    bool needsScene = true;
    // The line sets up what the phone answers the app from its start (the analytics SDK's check,
    // asked while the scene loads), so it must come before the scene starts or is needed.
    bool beforeScene = false;
    // The line plays for a duration it gives, which its `Seconds()` returns; any other line runs
    // at most a frame or two.
    bool spansTime = false;
    // A finger or a key: nobody can do it once the app has ended, so the line fails then.
    bool userInput = false;
    // A gesture puts its own fingers down and lifts them (GesturePlayer), so it fails while a
    // `touch` line holds a finger: it would take that finger over. Gestures are user input.
    bool gesture = false;
    // False while no layer of this build gives the command a meaning: a script using it is refused
    // ("not available yet") before anything plays. A command becomes available by dropping this
    // and giving it a `Play`.
    bool available = true;
};

// What the traits promise, checked against what the command defines.
template <class C>
concept PlayableCommand = requires(const C& command, StepContext& step) { command.Play(step); };
template <class C>
concept TimedCommand = requires(const C& command) {
    { command.Seconds() } -> std::same_as<double>;
};
template <class C>
constexpr bool KeepsItsTraits = C::traits.available == PlayableCommand<C> && C::traits.spansTime == TimedCommand<C> &&
                                (!C::traits.gesture || C::traits.userInput);

}  // namespace Sim
