#pragma once

#include "engine/content/ObjectTemplate.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// Turns the text of a template file (one object tree in JSON) into an ObjectTemplate. Asset
// references in it load through Resources.
class TemplateLoader {
public:
    // `file` names the text in errors. Anything wrong with the text is a ContentError.
    static std::shared_ptr<ObjectTemplate> Parse(std::string_view text, const std::string& file);
    // The same text's object tree alone.
    static std::unique_ptr<GameObject> ReadTree(std::string_view text, const std::string& file);
};

}  // namespace Engine
