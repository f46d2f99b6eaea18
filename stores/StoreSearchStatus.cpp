/*
 * Gives each state of the store search its message and says whether that message is a warning.
 */
#include "stores/StoreSearchStatus.h"

// The views point at string literals, so they stay valid for the whole run.
std::string_view StatusMessage(StoreSearchStatus status) {
    switch (status) {
        case StoreSearchStatus::Idle:
        case StoreSearchStatus::Listed: return "";
        case StoreSearchStatus::AskingPermission: return "Allow location access to find the stores near you.";
        case StoreSearchStatus::PermissionRefused:
            return "Location access is off for Vantora AR. Allow it in Settings > Apps > Vantora AR > Permissions, "
                   "then tap Find stores near me.";
        case StoreSearchStatus::FindingLocation: return "Finding your location...";
        case StoreSearchStatus::LocationOff:
            return "Location is switched off. Turn it on in your phone's settings, then tap Find stores near me.";
        case StoreSearchStatus::NoPosition:
            return "Your location could not be found. Tap Find stores near me to try again.";
        case StoreSearchStatus::NoStores: return "No store sells this TV yet.";
    }
    // Reached only by a value that matches no case above; without this return, such a value would
    // run off the end of the function.
    return "";
}

// True for the states whose message tells the user to tap the search button again. NoStores is not
// among them, and a status added later counts as no warning until it is listed here.
bool IsWarning(StoreSearchStatus status) {
    switch (status) {
        case StoreSearchStatus::PermissionRefused:
        case StoreSearchStatus::LocationOff:
        case StoreSearchStatus::NoPosition: return true;
        default: return false;
    }
}
