// Template files are written by hand and reach the loader as whatever bytes are on disk, so any
// input must give a template or a ContentError, never a crash or another error. Whatever loads
// must also clone, since every view is an instance of its template. The component and data asset
// classes are the content tests' own, and asset references resolve against their fixtures.

#include "tests/content/ContentTestTypes.h"

#include "engine/content/ContentError.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Instantiate.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        ContentTest::UseFixtures();
        return true;
    }();
    (void)ready;

    std::shared_ptr<Engine::ObjectTemplate> loaded;
    try {
        loaded = Engine::TemplateLoader::Parse({reinterpret_cast<const char*>(data), size}, "fuzz input");
    } catch (const Engine::ContentError&) {
        return 0;
    }
    Engine::Clone(loaded->Root());
    return 0;
}
