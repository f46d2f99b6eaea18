#pragma once

// Registers the catalogue's classes: the component DeviceManager and the data assets Device and
// DeviceCollection. Call once at start-up (again is harmless).
void RegisterCatalogueTypes();
