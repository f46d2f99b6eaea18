#pragma once

#include "framework/app/DefaultApplication.h"

namespace Examples::Pages {

// The examples' entry object: opens the splash page; it registers no services.
class DemoApplication : public MVC::App::DefaultApplication {
protected:
    void Awake() override;
};

}  // namespace Examples::Pages
