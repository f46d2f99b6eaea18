/*
 * Keeps one reset callback per owner in a process-wide list, which Relaunch walks from front to
 * back.
 */
#include "engine/core/ProcessState.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine {

namespace {

struct Registered {
    std::string owner;
    std::function<void()> reset;
};

std::vector<Registered>& Resets() {
    // Built on first use, so a static initialiser in another file can already register.
    static std::vector<Registered> resets;
    return resets;
}

}  // namespace

void ProcessState::OnRelaunch(const std::string& owner, std::function<void()> reset) {
    auto& resets = Resets();
    auto found = std::find_if(resets.begin(), resets.end(), [&](const Registered& r) { return r.owner == owner; });
    if (found != resets.end()) {
        // Replaced in place, so the owner keeps its turn.
        found->reset = std::move(reset);
    } else {
        resets.push_back({owner, std::move(reset)});
    }
}

void ProcessState::Relaunch() {
    for (const Registered& registered : Resets()) registered.reset();
}

}  // namespace Engine
