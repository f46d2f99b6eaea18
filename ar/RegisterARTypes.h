#pragma once

// Registers the AR viewing components (the television templates' TVAnchoringController, the size
// selector and its buttons, the AR view and its parts, the TV holder and its rotation, the size
// swap and the upsell hint, the placement switch and its two modes, the plane visual's switch, the
// set's shadow and the viewing guidance), their data assets and the AR page. Call once at start-up
// (again is harmless).
void RegisterARTypes();
