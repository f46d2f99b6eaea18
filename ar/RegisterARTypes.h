#pragma once

// Registers the AR viewing components (the television templates' TVAnchoringController, the size
// selector and its buttons, the AR view and its parts), their data assets and the AR page. Call
// once at start-up (again is harmless).
void RegisterARTypes();
