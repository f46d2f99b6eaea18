/*
 * Checks how a depth image of the room hides surfaces drawn at a given distance, first for single
 * points and then for whole areas. The point query gives a share from 0, hidden, to 1, shown,
 * blended between neighbouring image pixels. The area queries answer for a rectangle at once and
 * must agree with the point query, so some tests walk along x and compare the two. An occlusion
 * reads the image when it is made, so tests change the fixture's image first and ask a new one
 * each time.
 */
#include "engine/render/DepthOcclusion.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

// A 4 x 4 depth image over a 40 x 40 target, each image pixel 10 x 10 target pixels: the room 1 m
// away on the left half, 3 m on the right.
class DepthOcclusionTest : public testing::Test {
protected:
    DepthOcclusionTest() {
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) depth.Set(column, row, {column < 2 ? 1.0f : 3.0f, 1.0f});
        }
    }

    // Screen shares (y up) to image pixels (y down): the whole image fills the screen.
    // Made afresh, as it reads the image once.
    DepthOcclusion Occlusion() const { return {depth, 40, 40}; }

    // Maps a screen share (u, v) to (4u, 4 - 4v). Target point (5, 20) has shares (0.125, 0.5) and
    // lands at (0.5, 2), the middle of the first column.
    DepthImage depth{4, 4, glm::mat3x2(glm::vec2(4, 0), glm::vec2(0, -4), glm::vec2(0, 4))};
};

TEST_F(DepthOcclusionTest, TheRoomHidesWhatLiesBehindItAndShowsWhatIsNearer) {
    EXPECT_FLOAT_EQ(Occlusion().Visibility({5, 20}, 2.0f), 0.0f) << "behind the near half";
    EXPECT_FLOAT_EQ(Occlusion().Visibility({35, 20}, 2.0f), 1.0f) << "in front of the far half";
    EXPECT_FLOAT_EQ(Occlusion().Visibility({5, 20}, 0.5f), 1.0f) << "in front of both";
    EXPECT_FLOAT_EQ(Occlusion().Visibility({35, 20}, 3.5f), 0.0f) << "behind both";
}

TEST_F(DepthOcclusionTest, ASurfaceJustBehindTheRoomShowsThenFadesOverTheSoftness) {
    // Up to the margin a surface still shows whole, so one lying on the measured room is not
    // hidden by small errors; the fade starts only beyond it.
    EXPECT_FLOAT_EQ(Occlusion().Visibility({5, 20}, 1.0f + DepthOcclusion::Margin), 1.0f);
    EXPECT_NEAR(Occlusion().Visibility({5, 20}, 1.0f + DepthOcclusion::Margin + DepthOcclusion::Softness / 2), 0.5f,
                1e-5f);
    EXPECT_NEAR(Occlusion().Visibility({5, 20}, 1.0f + DepthOcclusion::Margin + DepthOcclusion::Softness), 0.0f, 1e-5f);
}

TEST_F(DepthOcclusionTest, AnEdgeIsSoftOverOneImagePixel) {
    // The image pixels' middles either side of the edge lie at x = 15 and x = 25.
    EXPECT_FLOAT_EQ(Occlusion().Visibility({15, 20}, 2.0f), 0.0f);
    // Halfway between the two middles, the hidden near pixel and the open far pixel weigh the
    // same, which gives 0.5.
    EXPECT_FLOAT_EQ(Occlusion().Visibility({20, 20}, 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(Occlusion().Visibility({25, 20}, 2.0f), 1.0f);
    float last = 0;
    for (float x = 15; x <= 25; x += 0.5f) {
        const float shown = Occlusion().Visibility({x, 20}, 2.0f);
        EXPECT_GE(shown, last) << "at x = " << x;
        last = shown;
    }
}

TEST_F(DepthOcclusionTest, HidesOnlyAsMuchAsTheImageIsSureOfAndNothingWhereItMeasuredNothing) {
    // x = 2 lies left of the first column's middle at 5, so that column alone decides. A sureness
    // of 0.25 hides a quarter and leaves 0.75.
    for (int row = 0; row < 4; ++row) depth.Set(0, row, {1.0f, 0.25f});
    EXPECT_FLOAT_EQ(Occlusion().Visibility({2, 20}, 2.0f), 0.75f);
    for (int row = 0; row < 4; ++row) depth.Set(0, row, {});
    EXPECT_FLOAT_EQ(Occlusion().Visibility({2, 20}, 2.0f), 1.0f);
}

TEST_F(DepthOcclusionTest, TheNearestInAnAreaCountsThePixelsWhoseBlendReachesIt) {
    EXPECT_FLOAT_EQ(Occlusion().NearestIn({30, 0, 10, 40}), 3.0f);
    // Columns blend up to the next middle, so an area must start at x = 25 or later to be free of
    // the near half.
    EXPECT_FLOAT_EQ(Occlusion().NearestIn({22, 0, 18, 40}), 1.0f) << "x = 22 blends in the near half";
    // Nine tenths of the margin behind the far half is still shown whole, while 1.1 margins, tried
    // below, is already fading.
    const float farthest = 3.0f + DepthOcclusion::Margin * 0.9f;
    EXPECT_TRUE(Occlusion().ShowsWhole({25, 0, 15, 40}, farthest));
    for (float x = 25; x < 40; x += 1) EXPECT_EQ(Occlusion().Visibility({x, 20}, farthest), 1.0f) << "at x = " << x;
    EXPECT_FALSE(Occlusion().ShowsWhole({25, 0, 15, 40}, 3.0f + DepthOcclusion::Margin * 1.1f));
    EXPECT_FALSE(Occlusion().ShowsWhole({20, 0, 15, 40}, farthest)) << "the near half blends in at x = 20";
    // A new image with the same mapping and no samples set: nothing is measured, so there is no
    // nearest distance.
    depth = DepthImage(4, 4, depth.ImageFromScreen());
    EXPECT_EQ(Occlusion().NearestIn({0, 0, 40, 40}), DepthOcclusion::Nowhere);
}

TEST_F(DepthOcclusionTest, AnAreaIsHiddenWholeOnlyBehindASureRoomPastTheFade) {
    // The extra hundredth puts the distance clearly past the end of the fade, whatever the
    // rounding.
    const float past = 1.0f + DepthOcclusion::Margin + DepthOcclusion::Softness * 1.01f;
    // The area ends at 14, before the middle at x = 15 from which the far half starts to blend in.
    EXPECT_TRUE(Occlusion().HidesWhole({0, 0, 14, 40}, past));
    for (float x = 0; x < 14; x += 1) EXPECT_EQ(Occlusion().Visibility({x, 20}, past), 0.0f) << "at x = " << x;
    EXPECT_FALSE(Occlusion().HidesWhole({0, 0, 14, 40}, 1.0f + DepthOcclusion::Margin + DepthOcclusion::Softness / 2))
        << "still fading";
    EXPECT_FALSE(Occlusion().HidesWhole({0, 0, 18, 40}, past)) << "the far half blends in at x = 18";
    // One half-sure pixel in a corner of the area is enough to refuse the whole.
    depth.Set(0, 3, {1.0f, 0.5f});
    EXPECT_FALSE(Occlusion().HidesWhole({0, 0, 14, 40}, past)) << "a pixel not sure";
    depth = DepthImage(4, 4, depth.ImageFromScreen());
    EXPECT_FALSE(Occlusion().HidesWhole({0, 0, 40, 40}, 5.0f)) << "nothing measured";
}

}  // namespace
}  // namespace Engine::Testing
