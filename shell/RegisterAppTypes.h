#pragma once

// Registers the component classes, data asset classes and page types of every subsystem the app
// runs with (the engine's, the framework's and its UI kit's, the framework examples' and the app's
// own) and names the page the catalogue's listing opens a line in: the AR page. The app's start-up
// calls it once (again is harmless).
void RegisterAppTypes();
