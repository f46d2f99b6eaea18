#pragma once

#include "engine/core/GameObject.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// What `vantora run --entry CLASS --start-page NAME` changes about the scene it starts: another
// entry class in the place of the scene's own entry object, and the first page of the development
// entry. A start page without an entry class makes the entry a VantoraDevApp unless it is one.
class EntryOverride {
public:
    // Checks both against the registered classes; an Engine::ArgumentError naming the option for
    // an entry class that is no entry object, a page name that names no page type, or a start
    // page for an entry that opens no page by name.
    EntryOverride(std::optional<std::string> entryClass, std::optional<std::string> startPage);

    // Applies to a scene's root objects read but not yet added, so no hook has run. A scene whose
    // objects hold no entry object cannot be started so: an Engine::ContentError.
    void Apply(const std::vector<std::unique_ptr<Engine::GameObject>>& roots) const;

private:
    std::optional<std::string> entryClass_;
    std::optional<std::string> startPage_;
};
