#pragma once

#include "framework/app/PreregisteredServiceProvider.h"

// The app's service registry: the scene services pages look up by interface, found by search in
// the loaded scene once, when the registry is built: the InputOrientationService and the
// LocationService. A service the scene lacks is registered as missing.
class VantoraServiceProvider : public MVC::Content::Services::PreregisteredServiceProvider {
public:
    using PreregisteredServiceProvider::PreregisteredServiceProvider;

protected:
    void Configure() override;
    void SetupContentService();
};
