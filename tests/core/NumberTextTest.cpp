/*
 * Checks NumberText::Parse, which turns a whole text into a number of the type asked for or gives
 * an empty optional. Leftover text, blanks, a second sign, a fraction for a whole number and
 * values too large are refused, while a value too close to zero is accepted as zero. The limits
 * depend on the type, so the same digits can fit one and not another.
 */
#include "engine/core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
namespace {

TEST(NumberTextTest, ReadsTheWholeTextAsOneNumberWithAnOptionalPlus) {
    struct Case {
        std::string_view text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"2.5", 2.5},          {"+2.5", 2.5},           {"-0.25", -0.25},      {"1e3", 1000},
        {"", std::nullopt},    {"+", std::nullopt},     {"+-1", std::nullopt}, {"++1", std::nullopt},
        {" 1", std::nullopt},  {"1 ", std::nullopt},    {"1,5", std::nullopt}, {"inf", std::nullopt},
        {"nan", std::nullopt}, {"1e999", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText::Parse<double>(c.text), c.value) << "'" << c.text << "'";
}

// A number nearer zero than the type holds is the zero it rounds to (with its sign); only one too
// large for the type is refused.
TEST(NumberTextTest, ANumberTooCloseToZeroIsZero) {
    // 400 zeros go past a double's range, roughly 1e-324 to 1e308, in either direction.
    const std::string zeros(400, '0');
    EXPECT_EQ(NumberText::Parse<float>("1e-50"), 0.0f);
    // -0.0 equals 0.0, so only the sign bit shows that the minus was kept.
    EXPECT_TRUE(std::signbit(*NumberText::Parse<float>("-1e-50")));
    EXPECT_EQ(NumberText::Parse<float>("+0.5e-60"), 0.0f);
    EXPECT_EQ(NumberText::Parse<float>("1e-40"), 1e-40f) << "a subnormal float is kept as it is";
    EXPECT_EQ(NumberText::Parse<double>("1e-400"), 0.0);
    EXPECT_EQ(NumberText::Parse<double>("0." + zeros + "1"), 0.0);
    // The exponent itself is too long for a 64-bit integer.
    EXPECT_EQ(NumberText::Parse<double>("1e-99999999999999999999999"), 0.0);
    // Large once its exponent is counted, however it starts.
    EXPECT_EQ(NumberText::Parse<float>("0.001e50"), std::nullopt);
    EXPECT_EQ(NumberText::Parse<double>("1" + zeros), std::nullopt);
    // 1e99999 moved down 401 places is still 1e99598, so leading zeros alone do not make a number
    // tiny.
    EXPECT_EQ(NumberText::Parse<double>("0." + zeros + "1e99999"), std::nullopt);
    EXPECT_EQ(NumberText::Parse<double>("-1e400"), std::nullopt);
    // Rounding to zero does not excuse the leftover x.
    EXPECT_EQ(NumberText::Parse<float>("1e-50x"), std::nullopt);
}

TEST(NumberTextTest, WholeNumbersRefuseFractionsAndWhatDoesNotFit) {
    EXPECT_EQ(NumberText::Parse<int>("+42"), 42);
    EXPECT_EQ(NumberText::Parse<int>("4.2"), std::nullopt);
    // One more than the largest 32-bit int; the same digits fit in 64 bits.
    EXPECT_EQ(NumberText::Parse<int>("2147483648"), std::nullopt);
    EXPECT_EQ(NumberText::Parse<std::int64_t>("2147483648"), 2147483648);
    EXPECT_EQ(NumberText::Parse<float>("1e39"), std::nullopt);
}

}  // namespace
}  // namespace Engine
