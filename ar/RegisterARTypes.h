#pragma once

// Registers the AR viewing components (TVAnchoringController). Call once at start-up (again is
// harmless).
void RegisterARTypes();
