/*
 * A small state machine driven by calls and frames: Start sets a due time, ReadInput waits for it,
 * and Settle turns the current answer into a status. SetStatus stores each change before raising
 * OnStatus.
 */
#include "sim/SimLocation.h"

#include "engine/core/Time.h"

namespace Sim {

namespace {

using Engine::LocationServiceStatus;

// Game times within this of each other are the same moment.
constexpr double Tolerance = 1e-9;

}  // namespace

void SimLocation::SetAnswer(const LocationAnswer& answer) {
    answer_ = answer;
    // An initializing service keeps its due time and reads the new answer only then: started at
    // 2.0 with a 0.5 s delay and switched to Fail at 2.2, it fails at 2.5.
    if (status_ == LocationServiceStatus::Running) Settle();
}

void SimLocation::Start(float desiredAccuracyInMeters, float updateDistanceInMeters) {
    OnStart.Invoke(desiredAccuracyInMeters, updateDistanceInMeters);
    if (status_ == LocationServiceStatus::Initializing || status_ == LocationServiceStatus::Running) return;
    if (answer_.mode == LocationAnswer::Mode::Off) return;
    due_ = Engine::Time::SinceStart() + answer_.afterSeconds;
    SetStatus(LocationServiceStatus::Initializing);
}

void SimLocation::Stop() {
    OnStop.Invoke();
    // Leaving Initializing also cancels the pending start, because ReadInput settles only in that
    // state.
    if (status_ != LocationServiceStatus::Stopped) SetStatus(LocationServiceStatus::Stopped);
}

void SimLocation::ReadInput() {
    if (status_ != LocationServiceStatus::Initializing || Engine::Time::SinceStart() + Tolerance < due_) return;
    Settle();
}

void SimLocation::Settle() {
    switch (answer_.mode) {
        case LocationAnswer::Mode::On:
            // The fix is stored first because SetStatus passes lastFix_ to the listeners.
            lastFix_ = answer_.fix;
            SetStatus(LocationServiceStatus::Running);
            break;
        case LocationAnswer::Mode::Off: SetStatus(LocationServiceStatus::Stopped); break;
        case LocationAnswer::Mode::Fail: SetStatus(LocationServiceStatus::Failed); break;
    }
}

void SimLocation::SetStatus(LocationServiceStatus status) {
    status_ = status;
    OnStatus.Invoke(status_, lastFix_);
}

}  // namespace Sim
