#include "engine/render/LabelPictures.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

class LabelPicturesTest : public ::testing::Test {
protected:
    // What a store that has seen nothing else makes of a label.
    LabelPicture Fresh(const std::string& text, int pixelSize, UI::TextAlignment alignment) {
        LabelPictures fresh(fonts);
        return fresh.Get(text, pixelSize, alignment);
    }

    static void ExpectSame(const LabelPicture& kept, const LabelPicture& fresh, const std::string& what) {
        EXPECT_EQ(kept.image, fresh.image) << what;
        EXPECT_EQ(kept.min, fresh.min) << what;
        EXPECT_EQ(kept.max, fresh.max) << what;
    }

    FontLibrary fonts;
    LabelPictures pictures{fonts};
};

// Text, size and alignment each tell labels apart, and a label comes back as it was made even
// after more labels than the store keeps have come and gone.
TEST_F(LabelPicturesTest, EachLabelGetsItsOwnPictureAsAFreshStoreWouldMakeIt) {
    using UI::TextAlignment;
    struct Label {
        std::string text;
        int pixelSize;
        TextAlignment alignment;
    };
    const Label labels[] = {{"2.4 m", 32, TextAlignment::MiddleCenter},
                            {"2.5 m", 32, TextAlignment::MiddleCenter},
                            {"2.4 m", 48, TextAlignment::MiddleCenter},
                            {"2.4 m", 32, TextAlignment::UpperLeft}};
    for (int round = 0; round < 2; ++round) {
        for (const Label& label : labels) {
            ExpectSame(pictures.Get(label.text, label.pixelSize, label.alignment),
                       Fresh(label.text, label.pixelSize, label.alignment), label.text);
        }
        for (std::size_t i = 0; i < LabelPictures::Capacity; ++i)
            pictures.Get(std::to_string(i), 16, TextAlignment::MiddleCenter);
    }
    EXPECT_TRUE(pictures.Get("", 32, TextAlignment::MiddleCenter).image.Empty());
}

}  // namespace
}  // namespace Engine
