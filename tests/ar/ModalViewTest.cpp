/*
 * Builds a small modal from JSON, instantiates it and checks what would be on screen: the two
 * texts, the card's colour, and which of the button and icon holders is active. Modal() makes the
 * template, Make() parses and instantiates it, and TextOf() reads a label back by its path. One
 * test feeds it data resources written through the fixture's folder; the other passes null and
 * expects the authored content to stay, with a warning in the log.
 */
#include "tests/catalogue/CatalogueFolder.h"

#include "ar/ModalData.h"
#include "ar/ModalView.h"
#include "ar/RegisterARTypes.h"

#include "engine/content/TemplateLoader.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterUITypes.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using CatalogueTest::CatalogueFolder;
using CatalogueTest::Json;

// A modal as the AR views author it, filled from `data` (an asset path, or null for none).
Json Modal(const Json& data) {
    // Buttons is authored active and Icon inactive, so the untouched modal has the button layout
    // and the icon case must flip both flags.
    Json modal = Json::parse(R"({
      "name": "ManualModal", "ui": true,
      "components": [ { "type": "ModalView", "BackgroundImage": { "ref": "Card" }, "Title": { "ref": "Card/Title" },
                        "Body": { "ref": "Card/Body" }, "ButtonsHolder": { "ref": "Card/Buttons" },
                        "ImageHolder": { "ref": "Card/Icon" } },
                      { "type": "ModalDataBinding" } ],
      "children": [ { "name": "Card", "ui": true, "components": [ { "type": "Image" } ],
                      "children": [ { "name": "Title", "ui": true, "components": [ { "type": "Text", "text": "authored" } ] },
                                    { "name": "Body", "ui": true, "components": [ { "type": "Text" } ] },
                                    { "name": "Buttons", "ui": true }, { "name": "Icon", "ui": true, "active": false } ] } ]
    })");
    // Index 1 is the ModalDataBinding entry; reordering the components above would put the data on
    // another component.
    modal["components"][1]["data"] = data;
    return modal;
}

class ModalViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterUITypes();
        RegisterARTypes();
    }

    Engine::GameObject& Make(const Json& data) {
        // The template is released at the end of this statement; what is returned is the
        // instantiated copy.
        return Engine::Instantiate(Engine::TemplateLoader::Parse(Modal(data).dump(), "ManualModal.json")->Root());
    }

    static std::string TextOf(const Engine::GameObject& modal, const char* path) {
        // The path must name an object that has a Text, since neither pointer is checked.
        return modal.Find(path)->GetComponent<Engine::UI::Text>()->GetText();
    }

    CatalogueFolder folder_;
    Engine::Scene scene_{"ar-test"};
};

TEST_F(ModalViewTest, TakesItsTextsColourAndHolderFromTheData) {
    for (const bool hasIcon : {false, true}) {
        SCOPED_TRACE(hasIcon ? "with an icon" : "with buttons");
        // Each pass writes its data under its own path, so the two resources stay apart.
        const std::string path = hasIcon ? "IconModal" : "ButtonsModal";
        folder_.WriteResource(path, {{"type", "ModalData"},
                                     {"fields",
                                      {{"title", "No surface found"},
                                       {"body", "Try placing it by hand."},
                                       {"hasIcon", hasIcon},
                                       {"backgroundColor", {0.1, 0.2, 0.3, 0.6}}}}});
        Engine::GameObject& modal = Make({{"asset", path}});

        EXPECT_EQ(TextOf(modal, "Card/Title"), "No surface found");
        EXPECT_EQ(TextOf(modal, "Card/Body"), "Try placing it by hand.");
        // The four numbers are red, green, blue and alpha in that order: the third, 0.3, must
        // arrive in b and the fourth, 0.6, in a.
        const Engine::Color colour = modal.Find("Card")->GetComponent<Engine::UI::Image>()->Color();
        EXPECT_FLOAT_EQ(colour.b, 0.3f);
        EXPECT_FLOAT_EQ(colour.a, 0.6f);
        // Just one holder is active: hasIcon false gives buttons on and icon off, true the
        // reverse.
        EXPECT_EQ(modal.Find("Card/Buttons")->ActiveSelf(), !hasIcon);
        EXPECT_EQ(modal.Find("Card/Icon")->ActiveSelf(), hasIcon);
    }
}

TEST_F(ModalViewTest, WithoutDataTheAuthoredModalStaysAndAWarningNamesIt) {
    // The recorder must exist before Make(), because the warning is logged while the modal is
    // instantiated.
    Engine::LogRecorder log;
    Engine::GameObject& modal = Make(nullptr);

    EXPECT_EQ(TextOf(modal, "Card/Title"), "authored");
    EXPECT_TRUE(modal.Find("Card/Buttons")->ActiveSelf());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "ModalDataBinding on 'ManualModal': no data to show"));
}

}  // namespace
