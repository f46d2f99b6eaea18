#pragma once

// Registers the component classes, data asset classes and page types of every subsystem the app
// runs with: the engine's, the framework's and the app's own. The app's start-up calls it once.
void RegisterAppTypes();
