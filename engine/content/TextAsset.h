#pragma once

#include "engine/core/Asset.h"

#include <string>

namespace Engine {

// The text of content/data/<path>.tsv: a table kept as lines of tab-separated fields, parsed by the
// code that loads it.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace Engine
