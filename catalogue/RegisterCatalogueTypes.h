#pragma once

// Registers the catalogue's classes: the component DeviceManager and the data assets Device and
// DeviceCollection; the listing page and the components of its view. Call once at start-up (again
// is harmless).
void RegisterCatalogueTypes();
