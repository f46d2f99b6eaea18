#pragma once

// Registers the store finder's data asset classes (LocationDatabase, AvailabilityDatabase); call
// once at start-up (again is harmless).
void RegisterStoresTypes();
