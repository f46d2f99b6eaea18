/*
 * Checks how ShellWord quotes a word, first against expected text and then by passing it through a
 * real shell.
 */
#include "sim/ShellWord.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <string>

namespace Sim {
namespace {

struct WordCase {
    std::string word;
    std::string quoted;
};

// An apostrophe cannot stand inside single quotes, so that case closes the quote, adds an escaped
// apostrophe and opens it again.
const WordCase Cases[] = {
    {"session.scn", "session.scn"},
    {"out/soak-seed-7.scn", "out/soak-seed-7.scn"},
    {"my session.scn", "'my session.scn'"},
    {"it's.scn", "'it'\\''s.scn'"},
    {"", "''"},
    {"$HOME/*.scn", "'$HOME/*.scn'"},
    {"a\tb\nc", "'a\tb\nc'"},
    {"~x", "'~x'"},
};

TEST(ShellWordTest, QuotesWhatAShellWouldSplitOrExpand) {
    for (const WordCase& c : Cases) EXPECT_EQ(ShellWord(c.word), c.quoted) << c.word;
}

// The shell itself reads each one back as the word it was.
TEST(ShellWordTest, AShellReadsTheWordBackWhole) {
    for (const WordCase& c : Cases) {
        // The bar ends each argument: a word split in two, such as my session.scn, would print
        // my|session.scn| and fail.
        const std::string command = "printf '%s|' " + ShellWord(c.word);
        FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        char buffer[256];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
        EXPECT_EQ(::pclose(pipe), 0);
        EXPECT_EQ(output, c.word + "|") << command;
    }
}

}  // namespace
}  // namespace Sim
