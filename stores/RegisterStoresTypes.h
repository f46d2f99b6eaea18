#pragma once

// Registers the store finder's data asset classes (LocationDatabase, AvailabilityDatabase) and
// scene components (LocationService, PermissionsComponent); call once at start-up (again is
// harmless).
void RegisterStoresTypes();
