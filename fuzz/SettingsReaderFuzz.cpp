// The settings reader takes whatever bytes are on disk, so any input must give values or an error,
// never a crash; and whatever it accepts, the writer must write back to the same values.

#include "engine/content/SettingsStore.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Engine::SettingsStore;
    const SettingsStore::ParseResult parsed = SettingsStore::Parse({reinterpret_cast<const char*>(data), size});
    if (parsed.error) {
        if (!parsed.values.empty()) std::abort();  // a rejected file must not be half used
        return 0;
    }
    const SettingsStore::ParseResult again = SettingsStore::Parse(SettingsStore::Serialize(parsed.values));
    if (again.error || again.values != parsed.values) std::abort();
    return 0;
}
