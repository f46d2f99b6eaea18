#pragma once

// Registers the AR viewing components (the television templates' TVAnchoringController, the size
// selector and its buttons, the AR view's parts) and their data assets. Call once at start-up
// (again is harmless).
void RegisterARTypes();
