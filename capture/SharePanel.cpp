/*
 * Keeps the last offered picture's URL and shows or hides the panel around it. Before the first
 * Offer, Share and Save do nothing.
 */
#include "capture/SharePanel.h"

#include "capture/PhotoShare.h"
#include "capture/WrenSharePlugin.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"

void SharePanel::Awake() { Show(false); }

void SharePanel::Offer(const std::string& photoUrl) {
    photoUrl_ = photoUrl;
    Show(true);
}

void SharePanel::Share() {
    if (photoUrl_ && photoShare) photoShare->Share(*photoUrl_);
}

void SharePanel::Save() {
    if (photoUrl_) WrenSharePlugin::_Save("", *photoUrl_);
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
