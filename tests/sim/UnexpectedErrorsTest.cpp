#include "sim/UnexpectedErrors.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace Sim {
namespace {

using Engine::LogLevel;
using Engine::LogRecord;

TEST(UnexpectedErrorsTest, EachTextOnceInTheOrderFirstWrittenWithItsFrameLeftOut) {
    const std::vector<LogRecord> records = {
        {LogLevel::Error, "Frame 12: cannot share"},
        {LogLevel::Info, "cannot share"},
        {LogLevel::Error, "no stores"},
        {LogLevel::Error, "Frame 40: cannot share"},
        {LogLevel::Warning, "slow"},
        {LogLevel::Error, "expected"},
        {LogLevel::Error, "Frame 7: named in another frame"},
        {LogLevel::Error, "no stores"},
    };
    const std::vector<std::string_view> named = {"expected", "Frame 3: named in another frame"};
    const std::vector<UnexpectedError> found = FindUnexpectedErrors(records, named);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].text, "cannot share");
    EXPECT_EQ(found[0].count, 2);
    EXPECT_EQ(found[0].firstFrame, 12);
    EXPECT_EQ(found[1].text, "no stores");
    EXPECT_EQ(found[1].count, 2);
    EXPECT_EQ(found[1].firstFrame, -1);
}

// A million bad store lines, half of them twice: each is looked up once by its text. A check that
// searched what it had found for each line would compare them about 10^11 times, for hours; this
// bound is a generous one for a loaded machine under the sanitizers.
TEST(UnexpectedErrorsTest, AMillionErrorsAreCountedInLinearTime) {
    constexpr int Kinds = 500'000;
    std::vector<LogRecord> records;
    records.reserve(2 * Kinds);
    for (int copy = 0; copy < 2; ++copy) {
        for (int kind = 0; kind < Kinds; ++kind) {
            records.push_back({LogLevel::Error, fmt::format("Frame {}: bad store line {}", copy + 1, kind)});
        }
    }
    const auto start = std::chrono::steady_clock::now();
    const std::vector<UnexpectedError> found = FindUnexpectedErrors(records, {});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    ASSERT_EQ(found.size(), static_cast<std::size_t>(Kinds));
    EXPECT_EQ(found.front().text, "bad store line 0");
    EXPECT_EQ(found.back().text, fmt::format("bad store line {}", Kinds - 1));
    for (const UnexpectedError& error : found) {
        ASSERT_EQ(error.count, 2) << error.text;
        ASSERT_EQ(error.firstFrame, 1) << error.text;
    }
}

}  // namespace
}  // namespace Sim
