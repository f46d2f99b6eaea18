#pragma once

#include "analytics/Analytics.h"

// The analytics facade keeps its state for the life of the process; a test starts from the state
// a freshly started app process has.
class AnalyticsTesting {
public:
    static void Restart() {
        Analytics::dependencyStatus = Engine::DependencyStatus::Other;
        Analytics::serviceInitialized = false;
        Analytics::preInitializationQueue.clear();
    }
};
