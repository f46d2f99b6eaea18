#include "tools/vantora/AppLandmarks.h"

std::vector<Sim::SoakLandmark> AppLandmarks() {
    return {
        {.label = "the filter", .tapped = "FilterButton"},
        // Plane placement shows the reset button, manual placement the wall and stand buttons.
        {.label = "the set placed on a plane", .after = "tap-at", .shows = {"TVVisuals", "ResetButton"}},
        {.label = "manual placement", .shows = {"StandModeButtons"}},
        {.label = "the set standing", .shows = {"Stand"}},
        {.label = "the set turned", .after = "twist", .shows = {"Stand"}},
        // Tracking limited or lost, which phone-like tracking gives.
        {.label = "the tracking hint", .shows = {"TrackingHint"}},
        {.label = "a size picked", .tapped = "DeviceSizeButton"},
        {.label = "the capture offer", .shows = {"ShareButton"}},
        {.label = "shared", .tapped = "ShareButton"},
        {.label = "saved to the gallery", .tapped = "SaveButton"},
        {.label = "the stores listed", .shows = {"LocationButton"}},
        {.label = "a store's directions", .shows = {"ProceedButton"}},
        {.label = "the directions opened", .tapped = "ProceedButton"},
    };
}
