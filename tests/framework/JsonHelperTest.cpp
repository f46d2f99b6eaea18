/*
 * Checks how JsonHelper::FromJson turns optional JSON text into a typed value. Whole arrays and
 * single top-level values are read, absent text gives a default-constructed result, and errors
 * raised by the JSON reader reach the caller as they are.
 */
#include "framework/util/JsonHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using MVC::Util::JsonHelper;

struct IntArrayCase {
    const char* name;
    const char* json;
    std::vector<int> expected;
};

class JsonHelperIntArrayTest : public ::testing::TestWithParam<IntArrayCase> {};

TEST_P(JsonHelperIntArrayTest, ReadsTopLevelText) {
    EXPECT_EQ(JsonHelper::FromJson<std::vector<int>>(GetParam().json), GetParam().expected);
}

// The last argument names each instance after its case, so a failure shows up as
// Texts/JsonHelperIntArrayTest.ReadsTopLevelText/EmptyArray instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Texts, JsonHelperIntArrayTest,
                         ::testing::Values(IntArrayCase{"Array", "[1, 2, 3]", {1, 2, 3}},
                                           IntArrayCase{"EmptyArray", "[]", {}},
                                           IntArrayCase{"NegativesAndSpace", " \n[ -7 ,0,\t75 ] ", {-7, 0, 75}},
                                           IntArrayCase{"EmptyText", "", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JsonHelperTest, NoneGivesTheDefault) {
    EXPECT_EQ(JsonHelper::FromJson<std::vector<int>>(std::nullopt), std::vector<int>{});
    EXPECT_EQ(JsonHelper::FromJson<int>(std::nullopt), 0);
}

TEST(JsonHelperTest, ReadsASingleTopLevelValue) {
    EXPECT_EQ(JsonHelper::FromJson<int>("75"), 75);
    EXPECT_EQ(JsonHelper::FromJson<std::string>("\"OLED\""), "OLED");
}

TEST(JsonHelperTest, ReaderErrorsPassOn) {
    // This text breaks off and fails while parsing. The next one is valid JSON and fails later,
    // when "two" has to become an int.
    EXPECT_THROW(JsonHelper::FromJson<std::vector<int>>("[1, 2"), nlohmann::json::parse_error);
    EXPECT_THROW(JsonHelper::FromJson<std::vector<int>>("[1, \"two\"]"), nlohmann::json::type_error);
}

}  // namespace
