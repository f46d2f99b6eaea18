/*
 * Drives the upsell hint of the AR rig by its setters and reads the result back from the hint's
 * image and text objects. The size picks the image scale and the label, while the direction and
 * the manual flag pick the positions. The direction laid out last is state that later calls build
 * on, so the order of calls matters and several tests turn on it. Visibility is separate from
 * layout: a cleared hint can still be moved.
 */
#include "tests/ar/HolderWorld.h"

#include <gtest/gtest.h>

namespace {

class UpsellControllerTest : public ::testing::Test, public ARTest::HolderWorld {
protected:
    void SetUp() override { AddRig(); }

    glm::vec3 ImagePosition() const { return HintImage().GetTransform().LocalPosition(); }
    glm::vec3 ImageScale() const { return HintImage().GetTransform().LocalScale(); }
    glm::vec3 TextPosition() const { return HintText().GetTransform().LocalPosition(); }
    bool Shown() const { return HintImage().ActiveSelf() && HintText().GetGameObject().ActiveSelf(); }
};

TEST_F(UpsellControllerTest, LaysTheHintOutByDirectionAndManualPlacement) {
    struct Case {
        AnchorDirection direction;
        bool manual;
        glm::vec3 image;
        // The text's offset is added to the image's position: 0.7 + 0.62 = 1.32 high and 0.1 + 0 =
        // 0.1 deep. With the image at the origin the offset stands alone.
        glm::vec3 text;
    };
    // The 85-inch entry: HorizontalPosition (0, 0.7, 0.1), TextPosition (0, 0.62, 0).
    const Case cases[] = {
        {AnchorDirection::Horizontal, false, {0, 0.7f, 0.1f}, {0, 1.32f, 0.1f}},
        {AnchorDirection::Vertical, false, {0, 0, 0}, {0, 0.62f, 0}},
        {AnchorDirection::Horizontal, true, {0, 0, 0}, {0, 0.62f, 0}},
        {AnchorDirection::Vertical, true, {0, 0, 0}, {0, 0.62f, 0}},
    };
    Upsell().SetUpsell(85);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << static_cast<int>(c.direction) << ", manual " << c.manual);
        Upsell().SetManual(c.manual);
        Upsell().SetOrientation(c.direction);
        EXPECT_EQ(ImagePosition(), c.image);
        EXPECT_EQ(ImageScale(), glm::vec3(1.88f, 1.06f, 1));
        // In floats 0.7 + 0.62 need not be exactly 1.32, hence the tolerance.
        EXPECT_NEAR(glm::distance(TextPosition(), c.text), 0, 1e-6f);
    }
    EXPECT_TRUE(Shown());
    EXPECT_EQ(HintText().GetText(), "85\"");
}

TEST_F(UpsellControllerTest, BeforeAnyUpsellLayingOutDoesNothingAndRecordsNoDirection) {
    // A position none of the layouts here gives, so an untouched image can be told from one placed
    // at the origin.
    HintImage().GetTransform().SetLocalPosition({9, 9, 9});
    Upsell().SetOrientation(AnchorDirection::Horizontal);
    EXPECT_EQ(ImagePosition(), glm::vec3(9, 9, 9));

    // The direction laid out last is still the initial Vertical: the image goes to the origin.
    Upsell().SetUpsell(75);
    Upsell().SetManual(false);
    EXPECT_EQ(ImagePosition(), glm::vec3(0));
    EXPECT_EQ(ImageScale(), glm::vec3(1.66f, 0.93f, 1));
}

TEST_F(UpsellControllerTest, AnOfferedSizeMissingFromTheTableShowsItsLabelAndKeepsTheLastLayout) {
    Upsell().SetUpsell(75);
    Upsell().SetOrientation(AnchorDirection::Horizontal);

    Upsell().SetUpsell(98);
    // Laid out for 75 inches, Vertical would move the image to the origin. That it stays at (0,
    // 0.6, 0.1) shows the layout was skipped, not redone from the old entry.
    Upsell().SetOrientation(AnchorDirection::Vertical);

    EXPECT_TRUE(Shown());
    EXPECT_EQ(HintText().GetText(), "98\"");
    EXPECT_EQ(ImageScale(), glm::vec3(1.66f, 0.93f, 1));
    EXPECT_EQ(ImagePosition(), glm::vec3(0, 0.6f, 0.1f));
}

TEST_F(UpsellControllerTest, ClearedHintIsLaidOutAgainButStaysHidden) {
    Upsell().SetUpsell(75);
    Upsell().ClearUpsell();
    EXPECT_FALSE(HintImage().ActiveSelf());
    EXPECT_FALSE(HintText().GetGameObject().ActiveSelf());

    // The hint was last laid out as Vertical, so an image at (0, 0.6, 0.1) proves that the 75-inch
    // layout outlives the clearing.
    Upsell().SetOrientation(AnchorDirection::Horizontal);
    Upsell().SetManual(false);

    EXPECT_FALSE(HintImage().ActiveSelf());
    EXPECT_FALSE(HintText().GetGameObject().ActiveSelf());
    EXPECT_EQ(ImagePosition(), glm::vec3(0, 0.6f, 0.1f));
}

}  // namespace
