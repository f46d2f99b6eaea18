#pragma once

#include "framework/app/PreregisteredServiceProvider.h"

// The app's service registry: the scene services pages look up by interface, found in the loaded
// scene once, when the registry is built. A service the scene lacks is registered as missing.
class VantoraServiceProvider : public MVC::Content::Services::PreregisteredServiceProvider {
public:
    using PreregisteredServiceProvider::PreregisteredServiceProvider;

protected:
    void Configure() override;
    void SetupContentService();
};
