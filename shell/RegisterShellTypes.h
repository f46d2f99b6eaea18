#pragma once

// The app shell's component classes (entry objects, tutorial views) and page types.
void RegisterShellTypes();
