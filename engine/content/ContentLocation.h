#pragma once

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
};

}  // namespace Engine
