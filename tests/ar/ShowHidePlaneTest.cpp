/*
 * Instantiates a plane visual with two materials given as colour strings and checks that
 * SetVisible() switches the renderer's colour between them.
 */
#include "ar/RegisterARTypes.h"
#include "ar/ShowHidePlane.h"

#include "engine/content/TemplateLoader.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RegisterRenderTypes.h"

#include <gtest/gtest.h>

namespace {

TEST(ShowHidePlaneTest, SwitchesItsRenderersLook) {
    // Both registrations come before the parse, because the JSON names the components by type.
    RegisterARTypes();
    Engine::RegisterRenderTypes();
    Engine::Scene scene("ar-test");
    Engine::GameObject& visual = Engine::Instantiate(Engine::TemplateLoader::Parse(R"({"name": "PlaneVisual",
        "components": [{"type": "MeshRenderer", "mesh": "Plane"},
                       {"type": "ShowHidePlane", "VisibleMaterial": "#1FB5A880", "HiddenMaterial": "#00000000"}]})",
                                                                                   "PlaneVisual.json")
                                                         ->Root());
    auto& renderer = *visual.GetComponent<Engine::MeshRenderer>();
    auto& switcher = *visual.GetComponent<ShowHidePlane>();

    switcher.SetVisible(true);
    // The string is read as RRGGBBAA: the last pair, 80, is the alpha, 128 / 255 or about 0.5.
    EXPECT_EQ(renderer.Color(), Engine::Color(0x1F / 255.0f, 0xB5 / 255.0f, 0xA8 / 255.0f, 0x80 / 255.0f));
    switcher.SetVisible(false);
    // All four channels of #00000000 are zero, which equals Color::Clear().
    EXPECT_EQ(renderer.Color(), Engine::Color::Clear());
}

}  // namespace
