#pragma once

#include <string_view>

// Where the where-to-buy page's store search stands, as the shopper is told.
enum class StoreSearchStatus {
    Idle,               // no search yet
    AskingPermission,   // the system's dialog asks for the location permission
    PermissionRefused,  // the user refused it
    FindingLocation,    // waiting for the phone's position
    LocationOff,        // location is switched off on the phone
    NoPosition,         // no position in time, or the phone's location service failed
    NoStores,           // no store sells the line
    Listed,             // the nearest stores are listed
};

// The line shown for it; empty where nothing needs saying (no search yet, stores listed).
std::string_view StatusMessage(StoreSearchStatus status);

// Something the shopper has to act on, shown as a warning.
bool IsWarning(StoreSearchStatus status);
