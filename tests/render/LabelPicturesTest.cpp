#include "engine/render/LabelPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// A label seen close up is megabytes: past the one just made, the store keeps no more pixels than
// its bound, however many such labels come, and a label still comes back as it was made.
TEST_F(LabelPicturesTest, KeepsNoMorePixelsThanItsBound) {
    using UI::TextAlignment;
    constexpr int count = 12;
    std::size_t made = 0;
    for (int i = 0; i < count; ++i) {
        const std::string text = "Viewing distance " + std::to_string(i) + " m";
        const std::size_t size = pictures.Get(text, 360, TextAlignment::MiddleCenter).image.Bytes().size();
        made += size;
        EXPECT_LE(pictures.Bytes(), std::max(LabelPictures::CapacityBytes, size)) << text;
    }
    ASSERT_GT(made, 2 * LabelPictures::CapacityBytes);  // the labels do go well past the bound
    const std::string last = "Viewing distance " + std::to_string(count - 1) + " m";
    ExpectSame(pictures.Get(last, 360, TextAlignment::MiddleCenter), Fresh(last, 360, TextAlignment::MiddleCenter),
               last);
}

}  // namespace
}  // namespace Engine
