/*
 * Checks ContentPath::Normalize from both sides through two parameterized suites. One gives it
 * paths that must come back in a single normal form; the other gives it paths that must raise a
 * ContentError quoting the path as written and the reason. The second argument, "resource path",
 * is the label that stands before the path in the message.
 */
#include "engine/content/ContentPath.h"

#include "engine/content/ContentError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

using ::testing::HasSubstr;

struct Accepted {
    const char* path;
    const char* normal;
};

class ContentPathAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(ContentPathAccepts, GivesOneNamePerResource) {
    EXPECT_EQ(ContentPath::Normalize(GetParam().path, "resource path"), GetParam().normal);
}

// "a/b/../../c" enters a and b, leaves both and ends at c: a ".." is accepted while it stays
// inside the content folder.
INSTANTIATE_TEST_SUITE_P(Paths, ContentPathAccepts,
                         ::testing::Values(Accepted{"Window", "Window"},
                                           Accepted{"Example/CountedPage", "Example/CountedPage"},
                                           Accepted{"./Example/./CountedPage", "Example/CountedPage"},
                                           Accepted{"Example/../Window", "Window"}, Accepted{"a/b/../../c", "c"},
                                           Accepted{"with space/and.dots", "with space/and.dots"}));

struct Refused {
    const char* path;
    const char* why;
};

class ContentPathRefuses : public ::testing::TestWithParam<Refused> {};

TEST_P(ContentPathRefuses, NamingThePathAndTheFault) {
    try {
        ContentPath::Normalize(GetParam().path, "resource path");
        FAIL() << "accepted '" << GetParam().path << "'";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr(std::string("resource path '") + GetParam().path + "'"));
        EXPECT_THAT(error.what(), HasSubstr(GetParam().why));
    }
}

// In "a/./../.." the "." counts for nothing, the first ".." undoes a and the second climbs out.
// "a/.." stays inside but ends at the folder itself, so it names no file.
INSTANTIATE_TEST_SUITE_P(
    Paths, ContentPathRefuses,
    ::testing::Values(Refused{"", "is empty"}, Refused{"/etc/passwd", "is absolute"},
                      Refused{"../x", "leaves its content folder"}, Refused{"..", "leaves its content folder"},
                      Refused{"a/../../b", "leaves its content folder"},
                      Refused{"a/./../..", "leaves its content folder"}, Refused{".", "names no file"},
                      Refused{"a/..", "names no file"}, Refused{"a//b", "empty folder or file name"},
                      Refused{"a/", "empty folder or file name"}, Refused{"a\\..\\..\\b", "contains '\\'"}));

}  // namespace
}  // namespace Engine
