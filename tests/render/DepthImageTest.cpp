#include "engine/render/DepthImage.h"

#include <gtest/gtest.h>

#include <utility>

namespace Engine::Testing {
namespace {

// A backend keeps a copy of the image it was handed (a texture) for as long as its revision stays.
TEST(DepthImageTest, TheRevisionMovesWithTheSamplesAndOnlyCopiesShareOne) {
    DepthImage image(3, 2, glm::mat3x2(glm::vec2(3, 0), glm::vec2(0, -2), glm::vec2(0, 2)));
    const std::uint64_t fresh = image.Revision();
    EXPECT_EQ(image.Revision(), fresh) << "read twice";
    image.Set(2, 1, {1.5f, 1.0f});
    const std::uint64_t set = image.Revision();
    EXPECT_NE(set, fresh);
    EXPECT_EQ(image.Samples()[5].metres, 1.5f) << "rows top first";

    const DepthImage copy = image;
    EXPECT_EQ(copy.Revision(), set);

    DepthImage moved = std::move(image);
    EXPECT_EQ(moved.Revision(), set);
    EXPECT_EQ(image.Width(), 0);  // NOLINT(bugprone-use-after-move): what a move leaves is the point
    EXPECT_TRUE(image.Samples().empty());
    EXPECT_NE(image.Revision(), set) << "the emptied image is not the one moved away";

    image = DepthImage(3, 2, moved.ImageFromScreen());
    EXPECT_NE(image.Revision(), set);
    EXPECT_NE(image.Revision(), fresh);
}

}  // namespace
}  // namespace Engine::Testing
