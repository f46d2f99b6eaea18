/*
 * Checks the JSON lines that a TraceWriter puts on a stream: the fields of its records, their
 * frame and time stamps, the order of the leading keys and the escaping of text. The fixture lets
 * the writer fill a string stream and parses the result back line by line, so field checks compare
 * JSON values, for which key order does not matter. Key order and line breaks are checked on the
 * raw text instead. The last test writes to a real file and reads it while the writer is still
 * open.
 */
#include "sim/TraceWriter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Sim {
namespace {

using nlohmann::json;

// Every line must be one complete JSON object; parse throws otherwise.
std::vector<json> Records(const std::string& text) {
    std::vector<json> records;
    std::istringstream lines(text);
    // getline drops the line break and also returns a last line that lacks one. A blank line
    // reaches parse as empty text and throws, so stray line breaks fail a test too; empty input
    // gives no records.
    for (std::string line; std::getline(lines, line);) records.push_back(json::parse(line));
    return records;
}

class TraceWriterTest : public testing::Test {
protected:
    // Reading str() consumes nothing, so a test may call this, write more records and call it
    // again; each call parses everything from the start.
    std::vector<json> Written() const { return Records(out_.str()); }

    // Must stay declared before trace_, which is built on it: members are constructed in this
    // order and destroyed in reverse, so the stream outlives the writer.
    std::ostringstream out_;
    TraceWriter trace_{out_};
};

struct KindCase {
    std::string name;
    std::function<void(TraceWriter&)> write;
    json fields;  // everything but frame and time
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages; without it the parameter would be shown as raw bytes.
void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface adds the parameter alone, since the fixture already derives from
// testing::Test; TestWithParam would bring in a second one.
class TraceKindTest : public TraceWriterTest, public testing::WithParamInterface<KindCase> {};

TEST_P(TraceKindTest, WritesKindAndItsFields) {
    // A fixed clock gives each row the same stamp, so the table can leave frame and time out and
    // the test adds them below.
    trace_.SetClock([] { return std::pair<std::int64_t, double>(12, 0.2); });
    GetParam().write(trace_);
    const std::vector<json> records = Written();
    // Stops the test here when the count is wrong, because records[0] is read below.
    ASSERT_EQ(records.size(), 1u);
    json expected = GetParam().fields;
    expected["frame"] = 12;
    expected["time"] = 0.2;
    // Whole objects are compared, so a surplus field fails as much as a missing one. That is how
    // the rows show that an expectation that held writes no message, and that an analytics record
    // with an empty class has no "class" key.
    EXPECT_EQ(records[0], expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    EveryKind, TraceKindTest,
    testing::Values(
        KindCase{"page", [](TraceWriter& t) { t.Page("OnboardPage", PageEvent::Resume); },
                 {{"kind", "page"}, {"page", "OnboardPage"}, {"event", "resume"}}},
        KindCase{"page_released", [](TraceWriter& t) { t.Page("ARPage", PageEvent::Released); },
                 {{"kind", "page"}, {"page", "ARPage"}, {"event", "released"}}},
        KindCase{"log", [](TraceWriter& t) { t.Log(Engine::LogLevel::Warning, "no planes yet"); },
                 {{"kind", "log"}, {"level", "warning"}, {"text", "no planes yet"}}},
        KindCase{"analytics_event",
                 [](TraceWriter& t) { t.Analytics({AnalyticsOp::Event, "select", "", {{"id", "42"}, {"count", 3}}}); },
                 {{"kind", "analytics"},
                  {"op", "event"},
                  {"name", "select"},
                  {"params", json::array({json::array({"id", "42"}), json::array({"count", 3})})}}},
        KindCase{"analytics_screen", [](TraceWriter& t) { t.Analytics({AnalyticsOp::Screen, "Onboard", "Onboard", {}}); },
                 {{"kind", "analytics"},
                  {"op", "screen"},
                  {"name", "Onboard"},
                  {"class", "Onboard"},
                  {"params", json::array()}}},
        KindCase{"analytics_timeout",
                 [](TraceWriter& t) { t.Analytics({AnalyticsOp::Timeout, "", "", {{"seconds", 1800}}}); },
                 {{"kind", "analytics"},
                  {"op", "timeout"},
                  {"name", ""},
                  {"params", json::array({json::array({"seconds", 1800})})}}},
        KindCase{"tap", [](TraceWriter& t) { t.Tap("Row#2", "Row"); },
                 {{"kind", "tap"}, {"target", "Row#2"}, {"receiver", "Row"}}},
        KindCase{"tap_missed", [](TraceWriter& t) { t.Tap("tap-at 5 5", std::nullopt); },
                 {{"kind", "tap"}, {"target", "tap-at 5 5"}, {"receiver", nullptr}}},
        KindCase{"link", [](TraceWriter& t) { t.Link("https://example.com/tv"); },
                 {{"kind", "link"}, {"url", "https://example.com/tv"}}},
        KindCase{"native",
                 [](TraceWriter& t) {
                     // Each argument must go out with its type name beside its value, so that an
                     // empty string, a null and the number 1 stay distinct in the trace.
                     t.Native({"com.example.Share", "share", {{"String", ""}, {"null", nullptr}, {"int", 1}}});
                 },
                 {{"kind", "native"},
                  {"class", "com.example.Share"},
                  {"method", "share"},
                  {"args", json::array({{{"type", "String"}, {"value", ""}},
                                        {{"type", "null"}, {"value", nullptr}},
                                        {{"type", "int"}, {"value", 1}}})}}},
        KindCase{"setting", [](TraceWriter& t) { t.Setting("onboarded", 1); },
                 {{"kind", "setting"}, {"key", "onboarded"}, {"value", 1}}},
        KindCase{"file", [](TraceWriter& t) { t.File("/data/screenshot.png"); },
                 {{"kind", "file"}, {"path", "/data/screenshot.png"}}},
        KindCase{"quit", [](TraceWriter& t) { t.Quit(); }, {{"kind", "quit"}}},
        KindCase{"expect_held", [](TraceWriter& t) { t.Expect(7, true, "ignored when it held"); },
                 {{"kind", "expect"}, {"line", 7}, {"ok", true}}},
        KindCase{"expect_failed", [](TraceWriter& t) { t.Expect(9, false, "top page is OnboardPage"); },
                 {{"kind", "expect"}, {"line", 9}, {"ok", false}, {"message", "top page is OnboardPage"}}}),
    [](const testing::TestParamInfo<KindCase>& info) { return info.param.name; });
// clang-format on

TEST_F(TraceWriterTest, StampsEachRecordWithTheClockAsItIsWrittenAndKeepsTheLastStampWithoutOne) {
    // Written before a clock is set, so this record must carry frame 0 and time 0.0.
    trace_.Quit();
    std::pair<std::int64_t, double> now{1, 1.0 / 60};
    // The clock reads `now` by reference, so assigning to it below moves the time on without
    // another SetClock.
    trace_.SetClock([&now] { return now; });
    trace_.Link("a");
    trace_.Link("b");
    now = {2, 2.0 / 60};
    trace_.Link("c");
    // Takes the clock away; record "d" must then repeat the stamp of "c", frame 2, instead of
    // falling back to 0.
    trace_.SetClock(nullptr);
    trace_.Link("d");

    const std::vector<json> records = Written();
    ASSERT_EQ(records.size(), 5u);
    const std::pair<int, double> stamps[] = {{0, 0.0}, {1, 1.0 / 60}, {1, 1.0 / 60}, {2, 2.0 / 60}, {2, 2.0 / 60}};
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i]["frame"], stamps[i].first) << "record " << i;
        // Compared exactly, not nearly: the time must be written with enough digits that 1.0 / 60
        // parses back to the same double.
        EXPECT_EQ(records[i]["time"].get<double>(), stamps[i].second) << "record " << i;
    }
}

// Looks at the raw text because parsed objects compare equal whatever the order of their keys. The
// prefix ends after the kind, which leaves the order of the remaining fields open.
TEST_F(TraceWriterTest, StartsEachLineWithFrameTimeAndKind) {
    trace_.Setting("volume", 3);
    const std::string line = out_.str();
    EXPECT_TRUE(line.starts_with(R"({"frame":0,"time":0.0,"kind":"setting",)")) << line;
}

TEST_F(TraceWriterTest, KeepsAwkwardTextOnOneValidLine) {
    trace_.Log(Engine::LogLevel::Error, "two\nlines \"quoted\" back\\slash");
    // The byte 0xFF never occurs in valid UTF-8. It must come back as U+FFFD, the replacement
    // character, whose UTF-8 bytes are EF BF BD, instead of making the write fail.
    trace_.Log(Engine::LogLevel::Info, "bad byte \xff here");

    const std::string text = out_.str();
    // One line break for each of the two records: the one inside the first text has to be escaped,
    // or it would cut that record in two.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    const std::vector<json> records = Written();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["text"], "two\nlines \"quoted\" back\\slash");
    EXPECT_EQ(records[1]["text"], "bad byte \xEF\xBF\xBD here");
}

// A run that crashes must leave every record written so far in the file.
TEST(TraceWriterFileTest, EachRecordReachesTheFileAsItIsWritten) {
    // The process id keeps test processes that run side by side from writing to the same file.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("vantora-trace-" + std::to_string(::getpid()) + ".jsonl");
    std::ofstream file(path);
    TraceWriter trace(file);
    trace.Page("OnboardPage", PageEvent::Constructed);

    // Opened while `file` is still open and has not been flushed by the test, so a record left in
    // the stream's buffer would not be seen here and the count would be 0.
    std::ifstream reader(path);
    std::stringstream seen;
    seen << reader.rdbuf();
    // EXPECT, not ASSERT, so that a wrong count still goes on to remove the file.
    EXPECT_EQ(Records(seen.str()).size(), 1u);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace Sim
