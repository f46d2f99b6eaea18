/*
 * Writes a small catalogue and a scene with one selector to a folder, loads them and drives the
 * selector as a page would: LoadOptions makes the size buttons, SelectInitial makes the first
 * choice, and taps follow. The outcome is read from the selector's children, their order,
 * visibility, labels and sprites, and from the choices its event reports. The vertical layout acts
 * as a drop-down that keeps the current size last, while the row shows the sizes in ascending
 * order. A few cases feed it unknown lines, sizes that are not sold and incomplete templates.
 */
#include "tests/catalogue/CatalogueFolder.h"

#include "ar/DeviceSelection.h"
#include "ar/DeviceSizeButton.h"
#include "ar/DeviceSizeButtons.h"
#include "ar/RegisterARTypes.h"

#include "engine/core/HookOverrides.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterUITypes.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using CatalogueTest::CatalogueFolder;
using CatalogueTest::Json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A size button as the views author it: the label, the arrow and the background as children.
Json SizeButton() {
    // The reference "." means the object itself, so Background and Button point to the Image and
    // Button beside the DeviceSizeButton, while Label and Arrow are children. DeviceSizeButton has
    // to stay the first component, because the test of incomplete templates edits it by index 0.
    return Json::parse(R"({
      "name": "SizeButton", "ui": true,
      "components": [ { "type": "DeviceSizeButton", "SizeText": { "ref": "Label" }, "Arrow": { "ref": "Arrow" },
                        "ArrowOpen": { "asset": "ArrowOpen" }, "ArrowClose": { "asset": "ArrowClose" },
                        "Background": { "ref": "." }, "BackgroundSelected": { "asset": "Selected" },
                        "BackgroundUnselected": { "asset": "Unselected" }, "Button": { "ref": "." } },
                      { "type": "Image" }, { "type": "Button" } ],
      "children": [ { "name": "Label", "ui": true, "components": [ { "type": "Text" } ] },
                    { "name": "Arrow", "ui": true, "components": [ { "type": "Image" } ] } ]
    })");
}

// The line "Beta" in sizes 75, 55 and 65, stored in that order, and a selector per layout.
class DeviceSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterUITypes();
        RegisterARTypes();
        // The four pictures share one colour, so it is by sprite and not by pixels that the tests
        // tell them apart.
        for (const char* picture : {"ArrowOpen", "ArrowClose", "Selected", "Unselected"}) {
            folder_.WritePicture(picture, {1, 2, 3, 255});
        }
        folder_.WriteResource("SizeButton", SizeButton());
        // The stored order is neither ascending nor descending, so a selector that merely kept it
        // would fail the checks of order.
        for (const int size : {75, 55, 65})
            folder_.WriteResource("B/" + std::to_string(size), CatalogueFolder::Device(size));
        folder_.WriteResource("B", CatalogueFolder::Line("Beta", {"B/75", "B/55", "B/65"}));
    }

    // Loads into `scene` the catalogue and one selector, made from `button` as its size button template.
    DeviceSelection& Load(Engine::Scene& scene, bool vertical, const Json& button = SizeButton()) {
        // Each call writes its template under a new path, Button1, then Button2, so a second load
        // in the same test cannot pick up the template of the first.
        const std::string path = "Button" + std::to_string(++templates_);
        folder_.WriteResource(path, button);
        folder_.WriteScene(
            {"B"},
            Json::array(
                {{{"name", "Selector"},
                  {"ui", true},
                  {"components",
                   {{{"type", "DeviceSelection"}, {"buttonPrefab", {{"asset", path}}}, {"isVertical", vertical}}}}}}));
        folder_.LoadScene(scene);
        DeviceSelection* selection = scene.FindFirstActive<DeviceSelection>();
        // The listener is added once the scene has loaded and before the test makes a choice.
        // Every selector a test loads this way reports into the same list.
        selection->OnDeviceSelected.Add(
            [this](const std::string& name, int size) { reported_.emplace_back(name, size); });
        return *selection;
    }
    DeviceSelection& Load(bool vertical) { return Load(scene_, vertical); }

    // The selector's children that show, first to last, by their labels.
    static std::vector<std::string> Shown(const DeviceSelection& selection) {
        std::vector<std::string> labels;
        for (const auto& child : selection.GetGameObject().Children()) {
            // A child marked for destruction stays among the children until the scene flushes, so
            // after a reload it has to be left out by hand.
            if (child->ActiveSelf() && !child->IsMarkedForDestroy()) labels.push_back(Label(*child));
        }
        return labels;
    }

    // Hidden texts are searched too, so a button of a closed drop-down can still be found by its
    // label. A button without a Text gives an empty label.
    static std::string Label(const Engine::GameObject& button) {
        const auto* text = button.GetComponentInChildren<Engine::UI::Text>(true);
        return text ? text->GetText() : "";
    }

    // The button labelled `label`, that is the size and the inch mark.
    static DeviceSizeButton& Button(const DeviceSelection& selection, const std::string& label) {
        for (const auto& child : selection.GetGameObject().Children()) {
            // After a reload an old and a new button can carry the same label; skipping the marked
            // one makes sure the new one is returned, whether it shows or not.
            if (!child->IsMarkedForDestroy() && Label(*child) == label) return *child->GetComponent<DeviceSizeButton>();
        }
        // Throwing ends the test with the missing label named, where a reference could not stand
        // for "none".
        throw std::runtime_error("no size button " + label);
    }

    // `toggle` means the button carries the arrow, as the current size does in the vertical
    // layout; `selected` means it is highlighted, as that button is while the drop-down is open.
    // The arrow's sprite is compared even when the arrow is hidden.
    static void ExpectLook(const DeviceSizeButton& button, bool toggle, bool selected) {
        EXPECT_EQ(button.Arrow->GetGameObject().ActiveSelf(), toggle);
        EXPECT_EQ(button.Background->Sprite(), selected ? button.BackgroundSelected : button.BackgroundUnselected);
        EXPECT_EQ(button.Arrow->Sprite(), selected ? button.ArrowClose : button.ArrowOpen);
    }

    // Declared before the scene, so the folder outlives it.
    CatalogueFolder folder_;
    Engine::Scene scene_{"ar-test"};
    std::vector<std::pair<std::string, int>> reported_;
    int templates_ = 0;
};

TEST_F(DeviceSelectionTest, MakesOneLabelledButtonPerSizeSmallestFirst) {
    DeviceSelection& selection = Load(true);
    selection.LoadOptions("Beta");

    EXPECT_THAT(Shown(selection), ElementsAre("55\"", "65\"", "75\""));
    for (const char* label : {"55\"", "65\"", "75\""}) {
        EXPECT_FALSE(Button(selection, label).Arrow->GetGameObject().ActiveSelf()) << label;
    }
    // Making the buttons is no choice, so nothing may be reported yet.
    EXPECT_THAT(reported_, IsEmpty());
}

TEST_F(DeviceSelectionTest, TheFirstChoiceReportsTheSizeAndOpensTheDropDownLargestFirst) {
    DeviceSelection& selection = Load(true);
    selection.LoadOptions("Beta");
    selection.SelectInitial("Beta", 65);

    EXPECT_THAT(reported_, ElementsAre(std::pair<std::string, int>("Beta", 65)));
    EXPECT_EQ(selection.CurrentSize(), 65);
    EXPECT_TRUE(selection.IsSelecting());
    // The other sizes come first in descending order and the current one last: with 65 chosen, 75,
    // 55, 65.
    EXPECT_THAT(Shown(selection), ElementsAre("75\"", "55\"", "65\""));
    ExpectLook(Button(selection, "65\""), true, true);
    ExpectLook(Button(selection, "55\""), false, false);
    ExpectLook(Button(selection, "75\""), false, false);

    // The same size again reports nothing and only closes the drop-down.
    selection.SelectInitial("Beta", 65);
    EXPECT_EQ(reported_.size(), 1u);
    EXPECT_FALSE(selection.IsSelecting());
    EXPECT_THAT(Shown(selection), ElementsAre("65\""));
    ExpectLook(Button(selection, "65\""), true, false);
}

TEST_F(DeviceSelectionTest, ATapOnTheCurrentSizeClosesAndOnAnotherReportsItThenCloses) {
    DeviceSelection& selection = Load(true);
    selection.LoadOptions("Beta");
    selection.SelectInitial("Beta", 65);
    // The first choice has been reported and has left the drop-down open. Clearing the list leaves
    // only what the taps report, and the first tap below therefore closes.
    reported_.clear();

    Button(selection, "65\"").Button->Tap();
    EXPECT_THAT(reported_, IsEmpty());
    EXPECT_THAT(Shown(selection), ElementsAre("65\""));

    Button(selection, "65\"").Button->Tap();
    EXPECT_THAT(Shown(selection), ElementsAre("75\"", "55\"", "65\""));
    // The drop-down was opened again by the tap before, so this one picks from the open list: 55
    // is reported, becomes current and is the only button left showing.
    Button(selection, "55\"").Button->Tap();
    EXPECT_THAT(reported_, ElementsAre(std::pair<std::string, int>("Beta", 55)));
    EXPECT_EQ(selection.CurrentSize(), 55);
    EXPECT_FALSE(selection.IsSelecting());
    EXPECT_THAT(Shown(selection), ElementsAre("55\""));
    ExpectLook(Button(selection, "55\""), true, false);

    // Opened again, the new current size is last and the old one takes its place among the others.
    Button(selection, "55\"").Button->Tap();
    EXPECT_THAT(Shown(selection), ElementsAre("75\"", "65\"", "55\""));
    ExpectLook(Button(selection, "65\""), false, false);
}

TEST_F(DeviceSelectionTest, InARowEverySizeShowsInPlaceWithTheCurrentOneHighlighted) {
    DeviceSelection& selection = Load(false);
    selection.LoadOptions("Beta");
    selection.SelectInitial("Beta", 65);

    // 0 stands for no tap and checks the state after the first choice. The first 75 changes the
    // size; the second taps the size already current, which has to leave everything as it is.
    for (const int tap : {0, 75, 75}) {
        SCOPED_TRACE(tap);
        if (tap) Button(selection, std::to_string(tap) + "\"").Button->Tap();
        const int current = tap ? tap : 65;
        EXPECT_EQ(selection.CurrentSize(), current);
        EXPECT_THAT(Shown(selection), ElementsAre("55\"", "65\"", "75\""));
        for (const int size : {55, 65, 75}) {
            const DeviceSizeButton& button = Button(selection, std::to_string(size) + "\"");
            EXPECT_EQ(button.Background->Sprite(),
                      size == current ? button.BackgroundSelected : button.BackgroundUnselected);
            EXPECT_FALSE(button.Arrow->GetGameObject().ActiveSelf());
        }
    }
    // Three passes, yet two reports: the repeated tap on 75 adds none.
    EXPECT_THAT(reported_,
                ElementsAre(std::pair<std::string, int>("Beta", 65), std::pair<std::string, int>("Beta", 75)));
}

TEST_F(DeviceSelectionTest, LoadingAgainKeepsOnlyTheNewButtons) {
    DeviceSelection& selection = Load(true);
    selection.LoadOptions("Beta");
    selection.SelectInitial("Beta", 65);
    // The pointers are taken before the reload and read before FlushDestroyed, while the old
    // objects still exist.
    std::vector<const Engine::GameObject*> first;
    for (const auto& child : selection.GetGameObject().Children()) first.push_back(child.get());

    selection.LoadOptions("Beta");
    selection.SelectInitial("Beta", 65);  // closes the drop-down of the new buttons

    for (const auto* old : first) {
        EXPECT_TRUE(old->IsMarkedForDestroy());
        // The drop-down was open at the reload, so all the old buttons showed. Closing the new one
        // hides 55 and 75 among the new buttons; had the old ones still been registered, theirs
        // would be hidden too.
        EXPECT_TRUE(old->ActiveSelf()) << "an old button was laid out again";
    }
    EXPECT_THAT(Shown(selection), ElementsAre("65\""));
    scene_.FlushDestroyed();
    // Only the three new buttons are left after the flush, hidden ones included.
    EXPECT_EQ(selection.GetGameObject().Children().size(), 3u);
}

// Content may mark the selector's object as the group of its buttons: the mark loads by its name,
// takes no frame hook and leaves the buttons as they are.
TEST_F(DeviceSelectionTest, TheButtonsGroupMarkLoadsFromContentAndDoesNothing) {
    // The scene is written here and not through Load, because the mark has to sit beside the
    // selector on the same object.
    folder_.WriteResource("Button", SizeButton());
    folder_.WriteScene(
        {"B"},
        Json::array(
            {{{"name", "Selector"},
              {"ui", true},
              {"components",
               {{{"type", "DeviceSizeButtons"}},
                {{"type", "DeviceSelection"}, {"buttonPrefab", {{"asset", "Button"}}}, {"isVertical", true}}}}}}));
    folder_.LoadScene(scene_);
    const DeviceSizeButtons* mark = scene_.FindFirstActive<DeviceSizeButtons>();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(Engine::HookOverrides::Of(*mark).Empty());

    DeviceSelection& selection = *scene_.FindFirstActive<DeviceSelection>();
    selection.LoadOptions("Beta");
    EXPECT_THAT(Shown(selection), ElementsAre("55\"", "65\"", "75\""));
}

TEST_F(DeviceSelectionTest, ALineTheCatalogueDoesNotHoldGetsNoButtons) {
    DeviceSelection& selection = Load(true);
    // "beta" differs from the stored "Beta" only in case, which shows that names are matched
    // exactly.
    for (const char* name : {"Gamma", "beta"}) {
        // A new recorder for each name, so the error for one cannot satisfy the check for the
        // other.
        Engine::LogRecorder log;
        selection.LoadOptions(name);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, std::string("Collection \"") + name + "\" does not exist"));
        EXPECT_TRUE(selection.GetGameObject().Children().empty());
    }
    // An empty selector still takes a choice.
    selection.SelectInitial("Gamma", 75);
    // The choice is remembered even without buttons: the second call finds the same size and
    // reports nothing.
    selection.SelectInitial("Gamma", 75);
    EXPECT_THAT(reported_, ElementsAre(std::pair<std::string, int>("Gamma", 75)));
}

// A template without its parts makes children that stay but are never laid out or labelled.
TEST_F(DeviceSelectionTest, AButtonTemplateWithoutItsPartsIsReportedAndLeftUnregistered) {
    struct Case {
        const char* name;
        // The reference to set to null in the template, or null to take the whole DeviceSizeButton
        // component out.
        const char* field;
        const char* error;
    };
    const Case cases[] = {
        {"no Button", "Button", "Button prefab lacks Button component"},
        {"no SizeText", "SizeText", "Button prefab lacks Text component"},
        {"no DeviceSizeButton", nullptr, "Button prefab lacks DeviceSizeButton component"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json button = SizeButton();
        if (c.field) {
            button["components"][0][c.field] = nullptr;
        } else {
            button["components"].erase(0);
        }
        // A scene for each case keeps the selector of an earlier case from being found first.
        Engine::Scene scene("ar-test");
        DeviceSelection& selection = Load(scene, true, button);
        // Recording starts after the load, so only errors from the two calls below are counted.
        Engine::LogRecorder log;
        selection.LoadOptions("Beta");
        selection.SelectInitial("Beta", 65);

        // One error for each of the sizes 75, 55 and 65; the choice that follows adds none.
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, c.error), 3);
        ASSERT_EQ(selection.GetGameObject().Children().size(), 3u);
        for (const auto& child : selection.GetGameObject().Children()) {
            // SelectInitial has run on a vertical selector, yet the children keep their first
            // state, since unregistered buttons take no part in the layout.
            EXPECT_TRUE(child->ActiveSelf());
            EXPECT_EQ(Label(*child), "");
        }
    }
}

// A page size the line does not sell: the other sizes are laid out all the same.
TEST_F(DeviceSelectionTest, ASizeWithoutAButtonLaysOutTheOthers) {
    DeviceSelection& vertical = Load(true);
    vertical.LoadOptions("Beta");
    vertical.SelectInitial("Beta", 70);
    EXPECT_THAT(reported_, ElementsAre(std::pair<std::string, int>("Beta", 70)));
    // With no button for 70 there is none to put last, so the list is simply descending.
    EXPECT_THAT(Shown(vertical), ElementsAre("75\"", "65\"", "55\""));
    vertical.SelectInitial("Beta", 70);
    // A closed drop-down shows only the current size's button, and 70 has none, so nothing is
    // left.
    EXPECT_THAT(Shown(vertical), IsEmpty());

    // A second scene, so the search for the selector cannot return the vertical one.
    Engine::Scene scene("ar-test");
    DeviceSelection& row = Load(scene, false);
    row.LoadOptions("Beta");
    row.SelectInitial("Beta", 70);
    EXPECT_THAT(Shown(row), ElementsAre("55\"", "65\"", "75\""));
    for (const char* label : {"55\"", "65\"", "75\""}) {
        const DeviceSizeButton& button = Button(row, label);
        // The row hides nothing, but no button matches 70, so none is highlighted.
        EXPECT_EQ(button.Background->Sprite(), button.BackgroundUnselected) << label;
    }
}

}  // namespace
