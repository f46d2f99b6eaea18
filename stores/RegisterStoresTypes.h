#pragma once

// Registers the store finder's data asset classes (LocationDatabase, AvailabilityDatabase) and
// components (LocationService, PermissionsComponent, the row views); call once at start-up
// (again is harmless).
void RegisterStoresTypes();
