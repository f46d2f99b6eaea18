/*
 * Checks that SwapController looks up a set by line name and size, puts it under the holder's
 * anchor and offers a larger size through the hint. The fixture writes a small catalogue of its
 * own, loads it into the scene and then adds the rig. The tests call SetupWith() with the size to
 * show and the size to offer, then read back the set, the hint and the number of anchor updates.
 * Failed lookups must leave the set alone and log an error.
 */
#include "tests/ar/HolderWorld.h"
#include "tests/catalogue/CatalogueFolder.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using CatalogueTest::CatalogueFolder;
using CatalogueTest::Json;

// The line "Vantora Test" in 55, 65 and 75 inches, each size with a template of its own whose
// vertical anchor point tells them apart; and a size 85 without a template.
class SwapControllerTest : public ::testing::Test, public ARTest::HolderWorld {
protected:
    // The order counts: templates, devices and the line are written before the scene that lists
    // them is loaded, and the rig runs its first frame only after that.
    void SetUp() override {
        std::vector<std::string> devices;
        for (int size : {55, 65, 75, 85}) {
            const std::string name = "Test" + std::to_string(size);
            Json device = CatalogueFolder::Device(size);
            if (size == 85) {
                // Size 85 is in the line but has no template, which gives the third failure case
                // below something to find.
                device["fields"]["prefab"] = nullptr;
            } else {
                device["fields"]["prefab"] = {{"asset", "Televisions/" + name}};
                folder_.WriteResource("Televisions/" + name, Television(size));
            }
            folder_.WriteResource("Catalogue/" + name, device);
            devices.push_back("Catalogue/" + name);
        }
        folder_.WriteResource("Catalogue/Test", CatalogueFolder::Line("Vantora Test", devices));
        folder_.WriteScene({"Catalogue/Test"});
        folder_.LoadScene(scene);
        AddRig();
        loop.RunFrame();
        CountAnchorUpdates();
    }

    static Json Television(int size) {
        // The size is hidden in the anchor point: 65 becomes z = -0.065, and SetSize() multiplies
        // by -1000 to get 65 back.
        const Json anchoring = {{"type", "TVAnchoringController"}, {"verticalPosition", {0, 0, -size / 1000.0}}};
        return {{"name", "Television"}, {"components", Json::array({anchoring})}};
    }

    // The size of the set under the anchor, read back from its vertical anchor point.
    int SetSize() const {
        // Rounded, because the float product can land just under the whole number and a plain cast
        // would then give 64 for 65.
        return static_cast<int>(std::lround(-Holder().GetCurrentTV()->GetVerticalAnchorPoint().z * 1000));
    }
    bool HintShown() const { return HintImage().ActiveSelf() && HintText().GetGameObject().ActiveSelf(); }

    CatalogueFolder folder_;
};

TEST_F(SwapControllerTest, SwapsTheSetAndOffersTheLargestSizeBelowIt) {
    struct Case {
        int size;
        bool hint;
    };
    // The hint shows only while the set is smaller than the 75 on offer; going back to 55 at the
    // end checks that a hidden hint returns.
    for (const Case c : {Case{55, true}, Case{65, true}, Case{75, false}, Case{55, true}}) {
        SCOPED_TRACE(c.size);
        const int before = AnchorUpdates();
        Swap().SetupWith("Vantora Test", c.size, 75, AnchorDirection::Vertical);
        EXPECT_EQ(SetSize(), c.size);
        // One swap raises the anchor update twice.
        EXPECT_EQ(AnchorUpdates(), before + 2);
        EXPECT_EQ(HintShown(), c.hint);
        if (c.hint) {
            EXPECT_EQ(HintText().GetText(), "75\"");
            // The scale is the same beside a 55 and a 65, so it goes with the size on offer and
            // not with the set shown.
            EXPECT_EQ(HintImage().GetTransform().LocalScale(), glm::vec3(1.66f, 0.93f, 1));
        }
        loop.RunFrame();
    }
}

// The hint follows the holder's direction, not the one the page passed.
TEST_F(SwapControllerTest, TheHintFollowsTheHoldersAnchoring) {
    // The holder is turned to Horizontal first, so the Vertical passed next disagrees with it; the
    // raised hint position shows which one won.
    Holder().SetupForAnchorDirection(AnchorDirection::Horizontal);
    Swap().SetupWith("Vantora Test", 65, 75, AnchorDirection::Vertical);
    EXPECT_EQ(HintImage().GetTransform().LocalPosition(), glm::vec3(0, 0.6f, 0.1f));

    Holder().SetManual(true);
    Upsell().SetManual(true);
    EXPECT_EQ(HintImage().GetTransform().LocalPosition(), glm::vec3(0));
}

TEST_F(SwapControllerTest, AFailedLookupLogsItKeepsTheSetAndRecordsTheSizes) {
    // A working set comes first, so that each failure has a 65 and a 75" hint to leave unchanged.
    Swap().SetupWith("Vantora Test", 65, 75, AnchorDirection::Vertical);
    struct Case {
        std::string name;
        int size;
        std::string error;
    };
    // The three cases fail one stage later each time: the line's name, which is case-sensitive,
    // then the size, then the template.
    const Case cases[] = {
        {"vantora test", 55, "Collection \"vantora test\" does not exist"},
        {"Vantora Test", 50, "Collection \"Vantora Test\" does not have a size 50 device"},
        {"Vantora Test", 85, "Collection \"Vantora Test\" does not have a prefab for the size 85 device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        Engine::LogRecorder log;
        const int before = AnchorUpdates();

        // Offered 98: every size is below it, so the next anchoring change offers it.
        Swap().SetupWith(c.name, c.size, 98, AnchorDirection::Vertical);

        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.error));
        EXPECT_EQ(SetSize(), 65);
        EXPECT_EQ(AnchorUpdates(), before);
        EXPECT_EQ(HintText().GetText(), "75\"") << "the hint waits for the next anchoring change";

        // Used only to cause an anchoring change. The 98 recorded by the failed call now reaches
        // the hint, since the 65 shown is smaller.
        Holder().SetManual(false);
        EXPECT_EQ(HintText().GetText(), "98\"");
        // Puts the 75 back on offer for the next case, which again expects to read 75".
        Swap().SetupWith("Vantora Test", 65, 75, AnchorDirection::Vertical);
    }
}

TEST_F(SwapControllerTest, ADisabledSwapNoLongerFollowsTheHolder) {
    Swap().SetupWith("Vantora Test", 75, 75, AnchorDirection::Vertical);
    Swap().SetEnabled(false);
    // The hint is raised by hand for a 75 set. A swap that still listened would clear it on the
    // next anchoring change, because 75 is not below 75.
    Upsell().SetUpsell(75);

    Holder().SetManual(false);

    EXPECT_TRUE(HintShown()) << "nobody cleared it";
}

}  // namespace
