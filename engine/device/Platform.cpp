/*
 * Keeps the one process-wide list that maps a device interface to its installed object.
 * Installing, looking up and removing all go through the same linear search by type, and
 * installing refuses a second entry for a type, so a search has at most one match.
 */
#include "engine/device/Platform.h"

#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Engine {
namespace {

struct Entry {
    std::type_index interface;
    // Not owned. It was converted from a pointer to exactly the keyed interface, which is what
    // makes Find's cast back valid.
    void* device;
};

// A handful of entries: a scan is cheaper than any map.
std::vector<Entry>& Table() {
    // Built on first use, so it exists even for a caller running during static initialization.
    static std::vector<Entry> table;
    return table;
}

// The iterator is good only until the next Install or Remove changes the vector.
std::vector<Entry>::iterator Position(std::type_index interface) {
    auto& table = Table();
    return std::find_if(table.begin(), table.end(), [&](const Entry& entry) { return entry.interface == interface; });
}

// "ScreenDevice", for messages.
std::string NameOf(std::type_index interface) { return UnqualifiedName(DemangledName(interface.name())); }

}  // namespace

void* Platform::Lookup(std::type_index interface) {
    auto it = Position(interface);
    return it == Table().end() ? nullptr : it->device;
}

void Platform::ThrowMissing(std::type_index interface) {
    throw InvalidOperationError("No " + NameOf(interface) + " is installed on this platform");
}

void Platform::Install(std::type_index interface, void* device) {
    if (Position(interface) != Table().end()) {
        throw InvalidOperationError("A " + NameOf(interface) +
                                    " is already installed on this platform; one backend at a time");
    }
    Table().push_back({interface, device});
}

void Platform::Remove(std::type_index interface) {
    auto it = Position(interface);
    // Removing an interface that is not installed does nothing.
    if (it != Table().end()) Table().erase(it);
}

}  // namespace Engine
