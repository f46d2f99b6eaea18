/*
 * Runs a SettingsStore on a temporary folder and compares its values in memory, the bytes on disk
 * and the log records. A test typically prepares the folder, constructs the store, which reads the
 * file, changes a key, which writes it, and then opens a second store or calls Parse to see what
 * was saved. The place of the LogRecorder matters: created before the store it also catches the
 * load warning, created after it only the messages of later writes. Two parameterised suites send
 * damaged texts and irregular files through the same fixture.
 */
#include "engine/content/SettingsStore.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/MessageText.h"
#include "tests/content/TempFolder.h"
#include "tests/support/FullDisk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <utility>
#include <vector>

namespace {

using Engine::LogLevel;
using Engine::LogRecorder;
using Engine::SettingsStore;
using ::testing::HasSubstr;
using namespace std::string_literals;

// The helpers reach the files directly instead of through the store, so a test can plant any bytes
// and see exactly what a write left behind.
class SettingsStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder.Path() / SettingsStore::FileName; }
    // The suffix is appended to the whole file name, so the copy lies in the same folder as the
    // settings file.
    std::filesystem::path CorruptCopy() const {
        return folder.Path() / (std::string(SettingsStore::FileName) + std::string(SettingsStore::CorruptSuffix));
    }

    void WriteFile(const std::string& text) const { WriteFile(File(), text); }
    static void WriteFile(const std::filesystem::path& file, const std::string& text) {
        // The stream's destructor flushes and closes the file on return, so a store constructed
        // next sees the whole text.
        std::ofstream out(file, std::ios::binary);
        out << text;
    }

    std::string ReadFile() const { return ReadFile(File()); }
    static std::string ReadFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        // The iteration order is unspecified, so a test that expects more than one entry must
        // compare without regard to order.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    TempFolder folder;
};

TEST_F(SettingsStoreTest, ValuesSurviveReopening) {
    // Both ends of the int range, an empty key, and a key whose quotes and backslash need escaping
    // in JSON while its two-byte UTF-8 character must come back unchanged.
    const SettingsStore::Values written{
        {"volume", 7}, {"lowest", std::numeric_limits<int>::min()}, {"highest", std::numeric_limits<int>::max()},
        {"", -1},      {"with \"quotes\", \\ and \xC3\xBC", 3},
    };
    {
        // The enclosing block destroys this store before the file is reopened, so the second store
        // can know the values only from disk.
        SettingsStore store(folder.Path());
        for (const auto& [key, value] : written) store.SetInt(key, value);
    }
    SettingsStore reopened(folder.Path());
    EXPECT_EQ(reopened.AllValues(), written);
    EXPECT_EQ(reopened.GetInt("highest"), std::numeric_limits<int>::max());
}

TEST_F(SettingsStoreTest, OverwrittenKeyKeepsTheLastValueInMemoryAndOnDisk) {
    SettingsStore store(folder.Path());
    store.SetInt("OnboardingSeen", 0);
    store.SetInt("OnboardingSeen", 1);
    EXPECT_EQ(store.GetInt("OnboardingSeen", -1), 1);
    // The first store is still alive here, so the value must have reached the disk during SetInt
    // and not in a destructor.
    EXPECT_EQ(SettingsStore(folder.Path()).AllValues(), (SettingsStore::Values{{"OnboardingSeen", 1}}));
}

TEST_F(SettingsStoreTest, DeletedKeyIsGoneAfterReopening) {
    SettingsStore store(folder.Path());
    store.SetInt("keep", 1);
    store.SetInt("drop", 2);
    store.DeleteKey("drop");
    EXPECT_FALSE(store.HasKey("drop"));
    // The default 42 differs from the deleted 2, so a leftover value could not pass for the
    // default.
    EXPECT_EQ(store.GetInt("drop", 42), 42);
    EXPECT_EQ(SettingsStore(folder.Path()).AllValues(), (SettingsStore::Values{{"keep", 1}}));
}

TEST_F(SettingsStoreTest, DeletingAnAbsentKeyWritesNothing) {
    SettingsStore store(folder.Path());
    store.DeleteKey("never-set");
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(SettingsStoreTest, MissingFileIsAnEmptyStoreWithoutAnyLogLine) {
    LogRecorder log;
    SettingsStore store(folder.Path());
    EXPECT_TRUE(store.AllValues().empty());
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_EQ(store.GetInt("volume", 5), 5);
    EXPECT_TRUE(log.Records().empty());
    EXPECT_FALSE(std::filesystem::exists(File())) << "reading alone must not create the file";
}

TEST_F(SettingsStoreTest, MissingFolderIsCreatedOnFirstWrite) {
    // Two levels are missing, so creating just the last folder would not be enough.
    const auto nested = folder.Path() / "data" / "vantora";
    SettingsStore store(nested);
    store.SetInt("a", 1);
    EXPECT_EQ(SettingsStore(nested).GetInt("a"), 1);
}

TEST_F(SettingsStoreTest, WritesLeaveOnlyTheSettingsFile) {
    SettingsStore store(folder.Path());
    for (int i = 0; i < 5; ++i) store.SetInt("count", i);
    EXPECT_THAT(FolderEntries(), ::testing::ElementsAre(std::string(SettingsStore::FileName)));
}

TEST_F(SettingsStoreTest, ObserverSeesEverySetIntInOrderButNoDelete) {
    SettingsStore store(folder.Path());
    std::vector<std::pair<std::string, int>> seen;
    store.SetObserver([&](const std::string& key, int value) { seen.emplace_back(key, value); });
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    // Repeats the value that "a" already has: the observer is told of each call, not of each
    // change.
    store.SetInt("a", 1);
    store.DeleteKey("b");
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 2}, {"a", 1}}));
}

TEST_F(SettingsStoreTest, CorruptFileIsReplacedByTheNextWrite) {
    WriteFile("{\"old\": ");
    SettingsStore store(folder.Path());
    store.SetInt("new", 3);
    EXPECT_EQ(SettingsStore::Parse(ReadFile()).values, (SettingsStore::Values{{"new", 3}}));
}

TEST_F(SettingsStoreTest, CorruptFileIsKeptBesideTheNewOneFromTheFirstWriteOn) {
    const std::string damaged = "{\"volume\": 7, \"last";
    // An older copy is already in place, to show that loading leaves it alone and that the first
    // write replaces it with the newly damaged text.
    WriteFile(CorruptCopy(), "an older corrupt file");
    WriteFile(damaged);
    LogRecorder log;
    SettingsStore store(folder.Path());
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_THAT(log.Records()[0].text, HasSubstr("is corrupt"));
    EXPECT_THAT(log.Records()[0].text,
                HasSubstr("keeping it as " + CorruptCopy().string() + " when a setting is written"));
    EXPECT_EQ(ReadFile(), damaged) << "reading alone changes nothing";
    EXPECT_EQ(ReadFile(CorruptCopy()), "an older corrupt file");

    // This first write has two effects: the damaged bytes end up under the copy's name, and a new
    // file holding just this key takes their place. Nothing from the damaged text is carried over,
    // not even the readable "volume": 7.
    store.SetInt("volume", 3);
    EXPECT_EQ(ReadFile(CorruptCopy()), damaged);
    EXPECT_EQ(SettingsStore::Parse(ReadFile()).values, (SettingsStore::Values{{"volume", 3}}));

    // Changing the copy by hand makes a second copying visible: the settings file is good by now,
    // so the next write must not touch this text.
    WriteFile(CorruptCopy(), "looked at by hand");
    store.SetInt("volume", 4);
    EXPECT_EQ(ReadFile(CorruptCopy()), "looked at by hand") << "the copy is made once";
    EXPECT_EQ(log.Records().size(), 1u) << "the writes succeed";
}

TEST_F(SettingsStoreTest, CorruptFileThatCannotBeKeptIsNotReplaced) {
    WriteFile("{\"old\": ");
    std::filesystem::create_directories(CorruptCopy() / "occupied");  // nothing can be renamed over it
    SettingsStore store(folder.Path());
    // Created after the store, so the warning about the corrupt file is not recorded and the
    // single record below is the error of the write.
    LogRecorder log;

    store.SetInt("volume", 4);

    // The new value holds in memory although the disk keeps the corrupt bytes: when they cannot be
    // set aside, the write is given up so that they are not lost.
    EXPECT_EQ(store.GetInt("volume"), 4);
    EXPECT_EQ(ReadFile(), "{\"old\": ");
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(log.Records()[0].level, LogLevel::Error);
    EXPECT_THAT(log.Records()[0].text, HasSubstr(File().string() + " was not written (keeping the corrupt file as " +
                                                 CorruptCopy().string() + " failed: rename failed"));
}

TEST_F(SettingsStoreTest, AGoodFileLeavesNoCorruptCopy) {
    WriteFile("{\"a\": 1}");
    SettingsStore store(folder.Path());
    store.SetInt("a", 2);
    EXPECT_FALSE(std::filesystem::exists(CorruptCopy()));
}

TEST_F(SettingsStoreTest, TempFilesOfWritersKilledMidWriteAreRemovedByTheNextWriter) {
    const std::string abandoned = std::string(SettingsStore::FileName) + ".a1B2c3.tmp";
    // Shares the prefix of a temp file but lacks the .tmp ending, so a cleanup that looked at the
    // prefix alone would delete it.
    const std::string unrelated = std::string(SettingsStore::FileName) + ".notes";
    WriteFile(folder.Path() / abandoned, "{\"half");
    WriteFile(folder.Path() / unrelated, "kept");
    SettingsStore store(folder.Path());
    store.SetInt("a", 1);
    EXPECT_THAT(FolderEntries(), ::testing::UnorderedElementsAre(std::string(SettingsStore::FileName), unrelated));
}

TEST_F(SettingsStoreTest, UnreadableFileGivesDefaultsAndOneWarning) {
    std::filesystem::create_directory(File());  // a folder cannot be read as a file
    LogRecorder log;
    SettingsStore store(folder.Path());
    EXPECT_TRUE(store.AllValues().empty());
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(log.Records()[0].level, LogLevel::Warning);
    EXPECT_THAT(log.Records()[0].text, HasSubstr(File().string()));
    EXPECT_THAT(log.Records()[0].text, HasSubstr("cannot be read"));
}

TEST_F(SettingsStoreTest, FailedWriteIsLoggedAndKeepsTheValueInMemory) {
    std::filesystem::create_directories(File() / "occupied");  // nothing can be renamed over it
    SettingsStore store(folder.Path());
    // Loading already warns that a folder cannot be read as a file, so recording starts after the
    // constructor to leave just the error of the write.
    LogRecorder log;
    store.SetInt("volume", 4);
    EXPECT_EQ(store.GetInt("volume"), 4);
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(log.Records()[0].level, LogLevel::Error);
    EXPECT_THAT(log.Records()[0].text, HasSubstr(File().string()));
    EXPECT_THAT(log.Records()[0].text, HasSubstr("rename failed"));
    EXPECT_THAT(FolderEntries(), ::testing::ElementsAre(std::string(SettingsStore::FileName)))
        << "the temp file of a failed write is removed";
}

TEST_F(SettingsStoreTest, AFullDiskKeepsTheOldFileWholeAndSaysWhy) {
    SettingsStore store(folder.Path());
    store.SetInt("volume", 4);
    const std::string before = ReadFile();
    LogRecorder log;
    {
        // The new text is as long as the old one, since one digit replaces another, so half that
        // length cannot hold it. The block ends the full-disk condition before the results are
        // checked.
        const Engine::Testing::FullDisk disk(before.size() / 2);
        store.SetInt("volume", 5);
    }
    // Unchanged bytes show that the new text is not written over the existing file in place: a
    // write that failed there would have damaged it.
    EXPECT_EQ(ReadFile(), before);
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(log.Records()[0].text,
              "Settings file " + File().string() + " was not written (write failed: No space left on device)");
    EXPECT_THAT(FolderEntries(), ::testing::ElementsAre(std::string(SettingsStore::FileName)));
}

TEST_F(SettingsStoreTest, KeyThatIsNotUtf8IsRefusedAndNothingChanges) {
    SettingsStore store(folder.Path());
    store.SetInt("good", 1);
    const std::string before = ReadFile();
    // The byte 0xFF never occurs in UTF-8. Unlike a failed write, which is logged and keeps its
    // value in memory, a bad key throws, and the check must come before the value is stored for
    // the old state to survive.
    EXPECT_THROW(store.SetInt("bad\xFF", 2), Engine::ArgumentError);
    EXPECT_EQ(store.AllValues(), (SettingsStore::Values{{"good", 1}}));
    EXPECT_EQ(ReadFile(), before);
}

// One damaged file text together with the fault that the load warning must name.
struct CorruptCase {
    // Becomes part of the generated test name, so it must be unique in the suite and hold just
    // letters, digits and underscores.
    const char* name;
    // A std::string and not a C string, because one case has a NUL byte in the middle, which would
    // cut a C string short.
    std::string text;
    std::string fault;  // part of the warning that says what is wrong
};

// Joins the folder helpers of the fixture with GetParam(), so each case runs on a temporary folder
// of its own.
class CorruptSettingsFileTest : public SettingsStoreTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptSettingsFileTest, GivesDefaultsAndOneWarningNamingFileAndFault) {
    WriteFile(GetParam().text);
    LogRecorder log;
    SettingsStore store(folder.Path());
    EXPECT_TRUE(store.AllValues().empty()) << "a corrupt file must not be half used";
    // The key "a" occurs in many of the texts, in one of them as a valid 1 before the garbage, so
    // getting the default 9 shows that nothing was taken from the file.
    EXPECT_EQ(store.GetInt("a", 9), 9);
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(log.Records()[0].level, LogLevel::Warning);
    EXPECT_THAT(log.Records()[0].text, HasSubstr(File().string()));
    EXPECT_THAT(log.Records()[0].text, HasSubstr(GetParam().fault));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CorruptSettingsFileTest,
    ::testing::Values(
        CorruptCase{"Empty", "", "unexpected end of input"}, CorruptCase{"NotJson", "volume=3", "syntax error"},
        CorruptCase{"Truncated", "{\"a\": 1, \"b\"", "syntax error"},
        CorruptCase{"TrailingGarbage", "{\"a\": 1} x", "syntax error"},
        CorruptCase{"TopLevelArray", "[1, 2]", "the top level is an array, not an object"},
        CorruptCase{"TopLevelNumber", "5", "the top level is a number, not an object"},
        CorruptCase{"StringValue", "{\"a\": \"3\"}", "value of key \"a\" is a string, not an integer"},
        CorruptCase{"FloatValue", "{\"a\": 1.5}", "value of key \"a\" is 1.5, not an integer"},
        CorruptCase{"ExponentValue", "{\"a\": 1e3}", "value of key \"a\" is 1e3, not an integer"},
        CorruptCase{"BooleanValue", "{\"a\": true}", "value of key \"a\" is a boolean, not an integer"},
        CorruptCase{"NullValue", "{\"a\": null}", "value of key \"a\" is null, not an integer"},
        CorruptCase{"NestedObject", "{\"a\": {\"b\": 1}}", "value of key \"a\" is an object, not an integer"},
        CorruptCase{"ArrayValue", "{\"a\": [1]}", "value of key \"a\" is an array, not an integer"},
        CorruptCase{"JustAboveIntRange", "{\"a\": 2147483648}", "(2147483648) is outside the 32-bit integer range"},
        CorruptCase{"JustBelowIntRange", "{\"a\": -2147483649}", "(-2147483649) is outside the 32-bit integer range"},
        CorruptCase{"Beyond64Bits", "{\"a\": 123456789012345678901234567890}", "is outside the 32-bit integer range"},
        CorruptCase{"DuplicateKey", "{\"a\": 1, \"a\": 2}", "key \"a\" appears twice"},
        CorruptCase{"GoodMembersBeforeABadOne", "{\"good\": 1, \"a\": \"x\"}", "value of key \"a\" is a string"},
        CorruptCase{"KeyNotUtf8", "{\"\xFF\": 1}", "ill-formed UTF-8"},
        CorruptCase{"NulAndGarbageAfterTheObject", "{\"a\": 1}\n\0{\"b\""s, "a NUL byte at line 2, column 1"},
        CorruptCase{"LongKeyTwice",
                    "{\"" + std::string(100'000, 'k') + "\": 1, \"" + std::string(100'000, 'k') + "\": 2}",
                    "key \"" + std::string(Engine::MessageText::MaxShown, 'k') + "...\" appears twice"}),
    [](const auto& info) { return std::string(info.param.name); });

// What a settings.json that is no regular file is made of.
struct IrregularCase {
    const char* name;
    // A std::function, since the cases mix named functions with lambdas. It receives the path the
    // store will look at, where nothing exists yet.
    std::function<void(const std::filesystem::path& file)> make;
    // The exact text between the parentheses of the warning, not just a part of it as in
    // CorruptCase.
    const char* fault;
};

// A failing ASSERT returns from this helper alone; the calling test is marked as failed but goes
// on.
void MakeFifo(const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0) << std::strerror(errno); }

// bind creates the socket's entry in the folder, and closing the descriptor does not remove it, so
// the store later finds a socket that nobody serves.
void MakeSocket(const std::filesystem::path& file) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // strcpy does not check the length. The strict comparison leaves room for the terminating NUL:
    // a path exactly as long as sun_path is already refused.
    ASSERT_LT(file.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, file.c_str());
    // An EXPECT and not an ASSERT, so that the descriptor is still closed when bind fails.
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
    ::close(fd);
}

// Same combination as for the corrupt texts, but the parameter is a function that builds the
// entry, since a FIFO, socket or link cannot be given as file content.
class IrregularSettingsFileTest : public SettingsStoreTest, public ::testing::WithParamInterface<IrregularCase> {};

// A FIFO would block the open until a writer came, hanging start-up.
TEST_P(IrregularSettingsFileTest, GivesDefaultsAndOneWarningWithoutOpeningIt) {
    // Must come before the store, which examines the file while it is being constructed.
    GetParam().make(File());
    LogRecorder log;
    SettingsStore store(folder.Path());
    EXPECT_TRUE(store.AllValues().empty());
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(log.Records()[0].level, LogLevel::Warning);
    // Matches the sentence from the file name to "using defaults", so the reason must stand in the
    // parentheses exactly as the case gives it.
    EXPECT_THAT(log.Records()[0].text, HasSubstr("Settings file " + File().string() + " cannot be read (" +
                                                 GetParam().fault + "); using defaults"));
}

// Links are followed before the kind is judged: a link to a FIFO is reported as a FIFO, and a loop
// fails in stat itself.
INSTANTIATE_TEST_SUITE_P(Kinds, IrregularSettingsFileTest,
                         ::testing::Values(IrregularCase{"Fifo", MakeFifo, "it is a FIFO, not a regular file"},
                                           IrregularCase{"LinkToAFifo",
                                                         [](const std::filesystem::path& file) {
                                                             // The FIFO gets a name of its own, so that the
                                                             // settings file name is free for the link to it.
                                                             MakeFifo(file.string() + ".fifo");
                                                             std::filesystem::create_symlink(file.string() + ".fifo",
                                                                                             file);
                                                         },
                                                         "it is a FIFO, not a regular file"},
                                           IrregularCase{"Socket", MakeSocket, "it is a socket, not a regular file"},
                                           IrregularCase{"CharacterDevice",
                                                         [](const std::filesystem::path& file) {
                                                             // Reading /dev/zero never reaches an end of file, so
                                                             // a store that read it to the end would not return.
                                                             std::filesystem::create_symlink("/dev/zero", file);
                                                         },
                                                         "it is a character device, not a regular file"},
                                           IrregularCase{"LinkLoop",
                                                         [](const std::filesystem::path& file) {
                                                             // The target is the link's own bare name, which is
                                                             // resolved in the link's folder, so the link points
                                                             // to itself.
                                                             std::filesystem::create_symlink(file.filename(), file);
                                                         },
                                                         "stat failed: Too many levels of symbolic links"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, AFifoIsReplacedByARegularFileAtTheFirstWrite) {
    MakeFifo(File());
    SettingsStore store(folder.Path());
    // Opening the FIFO for writing would block until a reader came, so the write has to replace
    // the entry instead of opening it.
    store.SetInt("a", 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(File()));
    EXPECT_EQ(SettingsStore(folder.Path()).GetInt("a"), 1);
}

TEST(SettingsStoreParseTest, AcceptsTheWholeIntRangeAndAnyWhitespace) {
    // Both limits must be accepted, being the last values before the two refused in the corrupt
    // cases. -0 counts as an integer and gives plain 0.
    const auto parsed = SettingsStore::Parse(" {\n\t\"max\" : 2147483647 ,\"min\":-2147483648, \"zero\": -0 }\n");
    // The message dereferences error, which is fine here because gtest evaluates it just when the
    // assertion fails, and then error is set.
    ASSERT_FALSE(parsed.error) << *parsed.error;
    EXPECT_EQ(parsed.values, (SettingsStore::Values{
                                 {"max", std::numeric_limits<int>::max()},
                                 {"min", std::numeric_limits<int>::min()},
                                 {"zero", 0},
                             }));
}

TEST(SettingsStoreParseTest, ReadsBackWhatItWrites) {
    for (const SettingsStore::Values& values : {
             // The empty map must also give a text that Parse accepts, since an empty file counts
             // as corrupt.
             SettingsStore::Values{},
             SettingsStore::Values{{"a", 1}},
             SettingsStore::Values{{"tab\there", -5}, {"newline\n", 0}, {"\xE2\x82\xAC", 99}},
         }) {
        // Goes through text alone, without a folder, so a failure here points to the format and
        // not to file handling. The tab and newline in the keys must be escaped, as JSON forbids
        // raw control characters in strings.
        const auto parsed = SettingsStore::Parse(SettingsStore::Serialize(values));
        ASSERT_FALSE(parsed.error) << *parsed.error;
        EXPECT_EQ(parsed.values, values);
    }
}

}  // namespace
