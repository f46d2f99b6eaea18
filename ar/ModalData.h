#pragma once

#include "engine/content/DataAsset.h"
#include "engine/core/Color.h"

#include <string>

// The texts and look of a modal, authored as a data asset.
class ModalData : public Engine::DataAsset {
public:
    const std::string& Title() const { return title; }
    const std::string& Body() const { return body; }
    // An icon in place of the buttons.
    bool HasIcon() const { return hasIcon; }
    const Engine::Color& BackgroundColor() const { return backgroundColor; }

    // "title", "body", "hasIcon", "backgroundColor".
    void DescribeFields(Engine::FieldVisitor& visitor) override;

private:
    std::string title;
    std::string body;
    bool hasIcon = false;
    Engine::Color backgroundColor = Engine::Color::White();
};
