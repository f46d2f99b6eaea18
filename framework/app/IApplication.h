#pragma once

#include "framework/app/IServiceProvider.h"

namespace MVC::App {

class IApplication {
public:
    virtual ~IApplication() = default;

    // The service registry; nullptr until the application sets one.
    virtual Content::Services::IServiceProvider* Services() const = 0;
};

}  // namespace MVC::App
