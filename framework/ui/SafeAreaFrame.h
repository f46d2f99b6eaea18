#pragma once

#include "framework/ui/SafeAreaTerms.h"

#include "engine/core/Component.h"

#include <optional>

// Spans the screen's safe area and follows it as the phone turns: for a canvas of the scene's
// own, which lives through turns, where a page view is built again after each one and fitted once
// by a SafeAreaFitter.
class SafeAreaFrame : public Engine::Component {
protected:
    void OnEnable() override;
    // Frame loop only: a turn moves the safe area and enables nothing again.
    void LateUpdate() override;

private:
    void Fit();

    // What the last fit measured with.
    std::optional<SafeAreaTerms> fitted;
};
