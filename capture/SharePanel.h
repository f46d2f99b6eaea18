#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>

class PhotoShare;

namespace Engine {
class GameObject;
}

// What the AR view offers after a capture: a panel with share and save-to-gallery for the picture
// just taken. Wired in content: the capture's OnCapture calls Offer, the panel's buttons Share,
// Save and Dismiss. The panel ("panel") shows from Offer until Dismiss; sharing goes through the
// scene's PhotoShare ("photoShare"). A native call that fails ends here, where the tap began: an
// error line with the picture and the native side's reason, and the panel stays for another try.
class SharePanel : public Engine::Component {
public:
    void Offer(const std::string& photoUrl);
    // Hand the offered picture to other apps, with no text.
    void Share();
    // Add it to the phone's gallery.
    void Save();
    void Dismiss();

    // "panel", "photoShare".
    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;

private:
    void Show(bool shown);

    Engine::Ref<Engine::GameObject> panel;
    Engine::Ref<PhotoShare> photoShare;
    std::optional<std::string> photoUrl_;
};
