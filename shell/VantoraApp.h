#pragma once

#include "framework/app/DefaultApplication.h"

// The app's entry object in the shipped scene: starts analytics, fills the app's service
// registry and opens the first tutorial page.
class VantoraApp : public MVC::App::DefaultApplication {
protected:
    void Awake() override;
    void ConfigureServices() override;
};
