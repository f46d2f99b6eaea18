#pragma once

#include "engine/core/MessageText.h"

#include <string>

namespace Engine {

// Where in the content a fault sits: the file, the object path from the template root
// ("Root/Panel/Button") and the field ("Button.interactable"); the last two are empty where they
// do not apply.
struct ContentLocation {
    std::string file;
    std::string objectPath;
    std::string field;

    ContentLocation WithField(std::string name) const { return {file, objectPath, std::move(name)}; }

    // "<file>: object '<path>', field '<field>': <problem>", leaving out the parts that are empty:
    // how every content fault reads, thrown or logged. The parts come from the content, so they
    // are shown bounded and escaped.
    std::string Describe(const std::string& problem) const {
        std::string message = MessageText::Excerpt(file);
        if (!objectPath.empty()) message += ": object " + MessageText::Quote(objectPath, '\'');
        if (!field.empty()) message += (objectPath.empty() ? ": field " : ", field ") + MessageText::Quote(field, '\'');
        return message + ": " + problem;
    }
};

}  // namespace Engine
