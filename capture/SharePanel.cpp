#include "capture/SharePanel.h"

#include "capture/PhotoShare.h"
#include "capture/WrenSharePlugin.h"

#include "engine/core/Errors.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <string_view>

namespace {

// Makes the native call; its failure is an error line saying `what` failed, and why.
template <class NativeCall>
void HandOn(std::string_view what, NativeCall call) {
    try {
        call();
    } catch (const Engine::NativeError& error) {
        Engine::Log::Error(fmt::format("{} failed: {}", what, error.what()));
    }
}

}  // namespace

void SharePanel::Awake() { Show(false); }

void SharePanel::Offer(const std::string& photoUrl) {
    photoUrl_ = photoUrl;
    Show(true);
}

void SharePanel::Share() {
    if (photoUrl_ && photoShare) HandOn("Sharing " + *photoUrl_, [this] { photoShare->Share(*photoUrl_); });
}

void SharePanel::Save() {
    if (photoUrl_) {
        HandOn("Saving " + *photoUrl_ + " to the gallery", [this] { WrenSharePlugin::_Save("", *photoUrl_); });
    }
}

// Only hides the panel: photoUrl_ stays set until the next Offer replaces it.
void SharePanel::Dismiss() { Show(false); }

void SharePanel::Show(bool shown) {
    if (panel) panel->SetActive(shown);
}

void SharePanel::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("panel", panel);
    visitor.Field("photoShare", photoShare);
}
