#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace Sim {

class Session;

// A seeded random user of the app: each call picks what they do next, from what the screen shows
// now, as one scenario line. Mostly taps on the controls a finger can reach, the kinds tapped less
// so far likelier; also taps anywhere, drags, twists, the back key, turns of the phone, moves of
// the AR camera, waits, changes of what the phone answers (runtime permissions, location), which
// mostly let the app go on, and now and then a walk into another of the rooms it is given. The
// same seed and the same screens give the same lines.
class RandomUser {
public:
    // `rooms`: the virtual rooms (`room NAME`) they may take the phone to; none, they stay in one.
    explicit RandomUser(std::uint64_t seed, std::vector<std::string> rooms = {})
        : random_(seed), rooms_(std::move(rooms)) {}

    // The analytics SDK's answer for the next visit: a line that comes before the scene starts.
    std::string AnalyticsLine();
    std::string NextLine(const Session& session);

private:
    std::string TapControl(const Session& session);
    std::string TapAnywhere(const Session& session);
    std::string Drag(const Session& session);
    std::string Twist();
    std::string Camera();
    std::string Permission();
    std::string Location();

    // A line takes its draws one declaration at a time, in the order it reads them, never two in one
    // call's arguments: a compiler evaluates those in an order of its own (gcc's differs between
    // x86-64 and arm64), and a seed must walk the same everywhere.
    // 0 .. n-1; mt19937_64's output is the same everywhere, unlike the standard distributions.
    std::uint64_t Below(std::uint64_t n) { return random_() % n; }
    // Uniform in [low, high).
    double Between(double low, double high);

    // A kind of control's weight among those in view is this over one more than its taps so far.
    static constexpr std::uint64_t CuriosityScale = 1 << 20;

    std::mt19937_64 random_;
    std::vector<std::string> rooms_;
    std::map<std::string, std::int64_t, std::less<>> tapsByName_;  // by the control object's name
    bool watching_ = false;                                        // the next line waits
};

}  // namespace Sim
