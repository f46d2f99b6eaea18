#pragma once

// The app shell's component classes (entry objects, views, UI helpers) and page types.
void RegisterShellTypes();
