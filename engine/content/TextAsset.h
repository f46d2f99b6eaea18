#pragma once

#include "engine/core/Asset.h"

#include <string>

namespace Engine {

// The text of content/resources/<path>.txt, for data kept as lines (tab-separated tables).
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace Engine
