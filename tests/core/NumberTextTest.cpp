/*
 * Checks that NumberText::Parse accepts a text only when the whole of it is one finite number that
 * fits the requested type, and otherwise answers std::nullopt rather than a partial or clamped
 * value.
 */
#include "engine/core/NumberText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace Engine {
namespace {

TEST(NumberTextTest, ReadsTheWholeTextAsOneNumberWithAnOptionalPlus) {
    struct Case {
        std::string_view text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"2.5", 2.5},  {"+2.5", 2.5}, {"-0.25", -0.25}, {"1e3", 1000}, {"", std::nullopt}, {"+", std::nullopt},
        {"+-1", std::nullopt}, {"++1", std::nullopt}, {" 1", std::nullopt}, {"1 ", std::nullopt},
        {"1,5", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt}, {"1e999", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText::Parse<double>(c.text), c.value) << "'" << c.text << "'";
}

TEST(NumberTextTest, WholeNumbersRefuseFractionsAndWhatDoesNotFit) {
    EXPECT_EQ(NumberText::Parse<int>("+42"), 42);
    EXPECT_EQ(NumberText::Parse<int>("4.2"), std::nullopt);
    // One above the largest 32-bit int, 2147483647; the same text fits std::int64_t on the next
    // line.
    EXPECT_EQ(NumberText::Parse<int>("2147483648"), std::nullopt);
    EXPECT_EQ(NumberText::Parse<std::int64_t>("2147483648"), 2147483648);
    // The largest float is about 3.4e38, so this overflows although a double could hold it.
    EXPECT_EQ(NumberText::Parse<float>("1e39"), std::nullopt);
}

}  // namespace
}  // namespace Engine
