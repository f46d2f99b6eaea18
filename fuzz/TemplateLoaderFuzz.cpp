// Template and data asset files are written by hand and reach the loaders as whatever bytes are on
// disk, so any input must give a template, a data asset or a ContentError, never a crash or another
// error. Whatever loads as a template must also clone, since every view is an instance of its
// template; whatever loads as a model line must go through the catalogue's check. The classes are
// the content tests' own, the UI toolkit's and the app's catalogue, listing and television ones
// (with their lists of data asset references, template references in data assets and views, and
// anchoring fields); asset references resolve against the content tests' fixtures.

#include "tests/content/ContentTestTypes.h"

#include "ar/RegisterARTypes.h"
#include "catalogue/CatalogueCheck.h"
#include "catalogue/RegisterCatalogueTypes.h"

#include "engine/content/ContentError.h"
#include "engine/content/DataAssetLoader.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Instantiate.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/RegisterUITypes.h"

#include <cstdint>
#include <string_view>

namespace {

void LoadAsTemplate(std::string_view text) {
    std::shared_ptr<Engine::ObjectTemplate> loaded;
    try {
        loaded = Engine::TemplateLoader::Parse(text, "fuzz input");
    } catch (const Engine::ContentError&) {
        return;
    }
    Engine::Clone(loaded->Root());
}

void LoadAsDataAsset(std::string_view text) {
    std::shared_ptr<Engine::DataAsset> loaded;
    try {
        loaded = Engine::DataAssetLoader::Parse(text, "fuzz input");
    } catch (const Engine::ContentError&) {
        return;
    }
    loaded->FieldsLeftOut();
    if (auto line = std::dynamic_pointer_cast<DeviceCollection>(loaded)) {
        CatalogueCheck::Problems({line, nullptr, line},
                                 {"fuzz scene", "DeviceManager", "DeviceManager.deviceCollections"});
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        ContentTest::UseFixtures();
        Engine::RegisterUITypes();
        RegisterCatalogueTypes();
        RegisterARTypes();
        Engine::RegisterRenderTypes();
        return true;
    }();
    (void)ready;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LoadAsTemplate(text);
    LoadAsDataAsset(text);
    return 0;
}
