#pragma once

#include "ar/AnchorDirection.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

#include <string>

class DeviceManager;
class TVHolderController;
class UpsellController;

// Swaps the set in the AR view for another size of the line, and keeps the upsell hint in step
// with the set: shown for a size below the offered one, laid out after every anchoring change.
// Finds by search in the loaded scene, unless authored: the DeviceManager.
class SwapController : public Engine::Component {
public:
    // Records the chosen and the offered size, then has the holder replace the set with the
    // template of `size` in the line named `name` (exactly, case included). A line, size or
    // template that is not there is logged as an error and the old set stays. Called by the AR
    // page on every size selection; `anchorDirection` goes to the holder, which keeps its own.
    void SetupWith(const std::string& name, int size, int upsell, AnchorDirection anchorDirection);

    // "tVHolderController", "deviceManager", "upsellController". A scene's references reach only
    // inside their own root object, so a swap without "deviceManager" uses the scene's first one.
    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static bool ShouldUpsell(int size, int upsell) { return size < upsell; }
    // Runs inside the holder's OnAnchorUpdated.
    void HandleAnchorUpdated();

    Engine::Ref<TVHolderController> tVHolderController;
    Engine::Ref<DeviceManager> deviceManager;
    Engine::Ref<UpsellController> upsellController;
    Engine::Subscription anchorUpdated;  // while enabled
    int size = 0;
    int upsellSize = 0;
};
