#pragma once

// Registers the store finder's data asset classes (LocationDatabase, AvailabilityDatabase), its
// components (LocationService, PermissionsComponent, the views) and its page type
// (WhereToBuyPageController); call once at start-up (again is harmless).
void RegisterStoresTypes();
