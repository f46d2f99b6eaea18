#pragma once

#include "engine/core/Event.h"
#include "engine/core/FrameLoop.h"
#include "engine/device/LocationDevice.h"

namespace Sim {

// What the simulated location service does when it is started.
struct LocationAnswer {
    enum class Mode { On, Off, Fail };
    static constexpr double DefaultDelay = 0.5;
    static constexpr Engine::LocationFix DefaultFix{43.6532, -79.3832};

    Mode mode = Mode::On;
    // On: the fix it delivers once running.
    Engine::LocationFix fix = DefaultFix;
    // On and Fail: how long it initializes after a start before it runs or fails (game time).
    double afterSeconds = DefaultDelay;
};

// The simulated phone's location service. A start leaves it stopped while location is off;
// otherwise it initializes and, in the first frame whose game time has reached the start +
// afterSeconds, runs with the answer's fix or fails. A new answer while it runs takes effect at
// once: the phone has moved, location was switched off (stopped) or the service broke (failed).
// Status changes show when a frame reads its input (step 3), so every routine of that frame sees
// them. Main thread only.
class SimLocation : public Engine::LocationDevice, public Engine::FrameSystem {
public:
    void SetAnswer(const LocationAnswer& answer);
    const LocationAnswer& Answer() const { return answer_; }

    Engine::LocationServiceStatus Status() const override { return status_; }
    void Start(float desiredAccuracyInMeters, float updateDistanceInMeters) override;
    void Stop() override;
    Engine::LocationFix LastData() const override { return lastFix_; }

    // Frame step 3: an initializing service whose time has come settles as the answer says.
    void ReadInput() override;

    // Raised inside each call and change, for the trace: a start with its accuracy and update
    // distance, a stop, and every new status (with the fix while running).
    Engine::Event<float, float> OnStart;
    Engine::Event<> OnStop;
    Engine::Event<Engine::LocationServiceStatus, const Engine::LocationFix&> OnStatus;

private:
    // Runs with the answer's fix, stops or fails, as the answer says.
    void Settle();
    void SetStatus(Engine::LocationServiceStatus status);

    LocationAnswer answer_;
    Engine::LocationServiceStatus status_ = Engine::LocationServiceStatus::Stopped;
    Engine::LocationFix lastFix_;
    double due_ = 0;  // game time at which an initializing service runs or fails
};

}  // namespace Sim
