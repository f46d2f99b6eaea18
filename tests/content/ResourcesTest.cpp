/*
 * Checks what `Resources` hands out for a path: nothing when the file is missing, an error when it
 * is there but unusable, and otherwise one shared object per asset. The first fixture works on the
 * prepared content files, while `LinkedContentTest` builds a content folder in a scratch folder,
 * for links and special files. Loaded assets and the content folder are static state shared by the
 * tests, so each fixture sets its root before a test body runs. Pictures, and templates named by
 * data assets, are loaded first and read in full later, so several tests check at which of the two
 * moments an error appears.
 */
#include "ContentTestTypes.h"
#include "TempFolder.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/DataAssetLoader.h"
#include "engine/content/SceneLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>

namespace ContentTest {
namespace {

using namespace Engine;
using ::testing::AllOf;
using ::testing::HasSubstr;

class ResourcesTest : public ::testing::Test {
protected:
    // Needed before each test, as `LinkedContentTest` points the same static content folder
    // elsewhere.
    void SetUp() override { UseFixtures(); }
};

// A missing file is an ordinary answer that callers can test for; the tests below expect
// exceptions for files that exist but cannot be used.
TEST_F(ResourcesTest, AMissingFileGivesNothingForEveryKind) {
    EXPECT_EQ(Resources::Load<ObjectTemplate>("NoSuch/Page"), nullptr);
    EXPECT_EQ(Resources::Load<Picture>("NoSuchSprite"), nullptr);
    EXPECT_EQ(Resources::Load<Note>("NoSuchNote"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("NoSuchList"), nullptr);
    // The template exists as .json, not as .tsv or .png.
    EXPECT_EQ(Resources::Load<TextAsset>("Widgets/Badge"), nullptr);
    // Each kind looks for its own extension, so one path can be present for one type and missing
    // for another.
    EXPECT_EQ(Resources::Load<Picture>("Widgets/Badge"), nullptr);
}

TEST_F(ResourcesTest, ASecondLoadOfOnePathSharesTheFirst) {
    auto first = Resources::Load<ObjectTemplate>("Widgets/Badge");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Resources::Load<ObjectTemplate>("Widgets/Badge"), first);
    // The path is normalised before the lookup, so another spelling finds the same object. Going
    // up is accepted as long as the path stays inside the folder.
    EXPECT_EQ(Resources::Load<ObjectTemplate>("./Widgets/../Widgets/Badge"), first);
    EXPECT_EQ(first->AssetPath(), "Widgets/Badge");
}

TEST_F(ResourcesTest, ForgettingLoadedAssetsReadsTheFilesAgain) {
    // Held until the end, which keeps the old picture alive: a new one cannot land at its address
    // and make the pointer comparisons below meaningless.
    auto before = Resources::Load<Picture>("Dot");
    Resources::UnloadAll();
    auto afterUnload = Resources::Load<Picture>("Dot");
    // Setting the root forgets loaded assets even when the folder is the same one as before.
    ContentFolder::Set(FixtureRoot());
    auto afterNewRoot = Resources::Load<Picture>("Dot");
    ASSERT_NE(before, nullptr);
    EXPECT_NE(afterUnload, before);
    EXPECT_NE(afterNewRoot, afterUnload);
    // Different objects, equal pixels: the same file was read again.
    EXPECT_EQ(*afterNewRoot, *before);
}

TEST_F(ResourcesTest, ImagesComeFromTheSpritesFolderTopRowFirst) {
    auto star = Resources::Load<Picture>("Icons/Star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->Width(), 1);
    EXPECT_EQ(star->Height(), 2);
    EXPECT_EQ(star->GetPixel(0, 0), (Rgba8{255, 255, 0, 255}));
    EXPECT_EQ(star->GetPixel(0, 1), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(star->AssetPath(), "Icons/Star");
}

// A scene names far more pictures than it shows: each is decoded when it is first read, and the
// pixels of those nothing read since the last sweep are let go.
TEST_F(ResourcesTest, APictureIsDecodedWhenFirstReadAndReleasedOnceUnread) {
    auto star = Resources::Load<Picture>("Icons/Star");
    auto dot = Resources::Load<Picture>("Dot");
    ASSERT_NE(star, nullptr);
    ASSERT_NE(dot, nullptr);
    // The size is known from loading, so asking for it neither decodes the picture nor counts as a
    // read.
    EXPECT_EQ(star->Height(), 2);
    EXPECT_FALSE(star->Decoded());
    EXPECT_FALSE(dot->Decoded());

    EXPECT_EQ(star->GetPixel(0, 1), (Rgba8{0, 255, 0, 255}));
    // A sweep keeps a picture read since the last one and clears its mark. `star` therefore
    // survives this sweep and loses its pixels in the next, with no read in between.
    Resources::ReleaseUnreadPictures();
    EXPECT_TRUE(star->Decoded());  // read since the last sweep
    EXPECT_FALSE(dot->Decoded());
    Resources::ReleaseUnreadPictures();
    EXPECT_FALSE(star->Decoded());
    // Released pixels come back from the file on the next read.
    EXPECT_EQ(star->GetPixel(0, 0), (Rgba8{255, 255, 0, 255}));
}

TEST_F(ResourcesTest, TextAssetsHoldTheFileAsWritten) {
    auto stores = Resources::Load<TextAsset>("Data/Stores");
    ASSERT_NE(stores, nullptr);
    EXPECT_EQ(stores->Text(), "North\t52.1\t4.3\nSouth\t51.9\t4.5\n");
}

TEST_F(ResourcesTest, DataAssetsAreTypedRecordsWithTheirOwnAssetRefs) {
    auto note = Resources::Load<Note>("Data/Welcome");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->title, "Welcome");
    EXPECT_EQ(note->count, 3);
    // A reference inside a record goes through the same sharing as a direct load, so both give the
    // same pointer.
    EXPECT_EQ(note->icon, Resources::Load<Picture>("Icons/Star"));
    ASSERT_EQ(note->ranges.size(), 2u);
    EXPECT_EQ(note->ranges[1].low, 5);
    EXPECT_EQ(note->ranges[1].high, 8);
    // The base type loads the same shared record.
    EXPECT_EQ(Resources::Load<DataAsset>("Data/Welcome"), note);
}

// What lets a reader tell a field left out from one authored with its default value.
TEST_F(ResourcesTest, ADataAssetKnowsWhichFieldsItsFileLeavesOut) {
    struct Case {
        const char* fields;
        std::vector<std::string> leftOut;
    };
    // A field counts as present once the file names it, even with null or an empty value. Those
    // left out are listed in the order of the class, so a file with just `count` gives title,
    // icon, ranges.
    const Case cases[] = {
        {R"({"title": "", "count": 0, "icon": null, "ranges": []})", {}},
        {R"({"count": 3})", {"title", "icon", "ranges"}},
        {R"({})", {"title", "count", "icon", "ranges"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        auto note = DataAssetLoader::Parse(std::string(R"({"type": "Test.Note", "fields": )") + c.fields + "}", "note");
        EXPECT_EQ(note->FieldsLeftOut(), c.leftOut);
    }
    // Without a "fields" object, every field is left out.
    EXPECT_EQ(DataAssetLoader::Parse(R"({"type": "Test.Tally"})", "tally")->FieldsLeftOut(),
              std::vector<std::string>{"total"});
    // A record made in code was filled from no file, so it reports all its fields.
    EXPECT_EQ(Note{}.FieldsLeftOut(), (std::vector<std::string>{"title", "count", "icon", "ranges"}));
}

TEST_F(ResourcesTest, ADataAssetOfAnotherClassIsAnError) {
    // The file exists and parses, so null would wrongly say that it is missing. The message gives
    // both the type found in the file and the class asked for.
    EXPECT_THAT([] { Resources::Load<Note>("Data/Tally"); },
                ::testing::ThrowsMessage<ContentError>(
                    AllOf(HasSubstr("\"Data/Tally\""), HasSubstr("Test.Tally"), HasSubstr("ContentTest::Note"))));
}

TEST_F(ResourcesTest, ADataAssetFinishesItselfOnceItsFieldsAreSet) {
    auto span = Resources::Load<Span>("Data/Span");
    ASSERT_NE(span, nullptr);
    EXPECT_EQ(span->width, 4);
    // Its refusal fails the load, naming the file, and leaves nothing loaded.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Tried twice because a half-made record kept from the first attempt would make the second
        // one succeed.
        EXPECT_THAT([] { Resources::Load<Span>("Data/BackwardSpan"); },
                    ::testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("resources/Data/BackwardSpan.json"),
                                                                 HasSubstr("'Test.Span.low': is above high"))));
    }
}

TEST_F(ResourcesTest, PathsLeavingTheFolderAreRefusedEvenWhenTheFileExists) {
    // fixtures/scenes/TwoRoots.json exists, one level above resources/.
    for (const char* path : {"../scenes/TwoRoots", "/etc/hostname", "Widgets/../../scenes/TwoRoots"}) {
        SCOPED_TRACE(path);
        EXPECT_THAT([path] { Resources::Load<ObjectTemplate>(path); },
                    ::testing::ThrowsMessage<ContentError>(HasSubstr(std::string("'") + path + "'")));
    }
}

TEST_F(ResourcesTest, ATemplateThatRefersBackToItselfIsAnError) {
    // A names B and B names A. The error shows both files, so the loop can be followed from the
    // message.
    EXPECT_THAT([] { Resources::Load<ObjectTemplate>("Loops/A"); },
                ::testing::ThrowsMessage<ContentError>(
                    AllOf(HasSubstr("Loops/A.json: refers back to itself"), HasSubstr("Loops/B.json"))));
    // Nothing half-loaded stays behind: the next attempt fails the same way.
    EXPECT_THROW(Resources::Load<ObjectTemplate>("Loops/B"), ContentError);
}

TEST_F(ResourcesTest, AFileThatIsNoPictureIsAnErrorNamingIt) {
    // The error comes from `Load` and not from the first pixel read, though decoding waits until
    // then.
    EXPECT_THAT([] { Resources::Load<Picture>("NotAPicture"); },
                ::testing::ThrowsMessage<ContentError>(HasSubstr("sprites/NotAPicture.png")));
}

// A content folder in a scratch folder, with a file outside it that links may lead to.
class LinkedContentTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so `folder_` exists here although it is
    // declared last. The content folder itself is not created yet: `Write` and `Link` make it as
    // tests add files.
    LinkedContentTest() {
        Write(folder_.Path() / "outside.json", R"({"name": "Outside"})");
        ContentFolder::Set(Root());
    }

    // One level below the scratch folder, which leaves `outside.json` next to the content and not
    // in it.
    std::filesystem::path Root() const { return folder_.Path() / "content"; }
    // Creates missing parent folders and replaces an existing file, which lets a test swap a
    // broken file for a good one. The temporary stream is closed, and the text written out, before
    // this returns.
    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // The target is stored as given. A relative one is resolved from the folder holding the link,
    // not from the root or the working directory.
    void Link(const std::string& relative, const std::filesystem::path& target) const {
        std::filesystem::create_directories((Root() / relative).parent_path());
        std::filesystem::create_symlink(target, Root() / relative);
    }

    TempFolder folder_;
};

TEST_F(LinkedContentTest, ALinkOutOfTheContentFolderIsRefusedForEveryKindOfFile) {
    Link("data/Secret.tsv", folder_.Path() / "outside.json");
    // A relative way out, unlike the absolute ones around it: from `content/resources`, two steps
    // up reach the scratch folder.
    Link("resources/Secret.json", "../../outside.json");
    Link("sprites/Secret.png", folder_.Path() / "outside.json");
    Link("scenes/secret.json", folder_.Path() / "outside.json");
    // Each lambda has a type of its own; `std::function` lets them share an array.
    const std::function<void()> loads[] = {
        [] { Resources::Load<TextAsset>("Secret"); },
        [] { Resources::Load<ObjectTemplate>("Secret"); },
        [] { Resources::Load<Picture>("Secret"); },
        [] { SceneLoader::Read("secret"); },
    };
    for (const auto& load : loads) {
        // "ecret" matches both `Secret` and the scene's lower-case `secret`.
        EXPECT_THAT(load, ::testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("ecret"),
                                                                       HasSubstr("leads out of the content folder, to"),
                                                                       HasSubstr("outside.json"))));
    }
}

TEST_F(LinkedContentTest, ALinkInsideTheContentFolderIsFollowed) {
    Write(Root() / "data/Stores.tsv", "a\tb\n");
    // One relative and one absolute link. What counts is where a link ends, so both are followed.
    Link("data/Alias.tsv", "Stores.tsv");
    Link("data/Elsewhere.tsv", Root() / "data" / "Stores.tsv");
    EXPECT_EQ(Resources::Load<TextAsset>("Alias")->Text(), "a\tb\n");
    EXPECT_EQ(Resources::Load<TextAsset>("Elsewhere")->Text(), "a\tb\n");
}

TEST_F(LinkedContentTest, ANameTooLongForAFileSaysSo) {
    Write(Root() / "data/Stores.tsv", "a\tb\n");
    // Linux allows 255 bytes for a name and 4096 for a path: 300 breaks the first limit alone,
    // 5000 breaks both, and the two must read alike. The length reported includes ".tsv", so 300
    // becomes 304.
    for (const std::size_t length : {300u, 5000u}) {
        EXPECT_THAT(
            [length] { Resources::Load<TextAsset>(std::string(length, 'a')); },
            ::testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("the name is too long for a file"),
                                                         HasSubstr(std::to_string(length + 4) + " in its longest"))))
            << length;
    }
}

TEST_F(LinkedContentTest, AFileThatIsNoRegularFileIsRefusedWithoutWaitingForIt) {
    // `mkfifo` does not create parent folders.
    std::filesystem::create_directories(Root() / "resources");
    // Opening a pipe for reading normally blocks until something opens it for writing. Nothing
    // does here, so a loader that simply opened it would hang the test.
    ASSERT_EQ(::mkfifo((Root() / "resources/Pipe.json").c_str(), 0600), 0) << std::strerror(errno);
    // A folder bearing a template's file name, so the path exists but is no file.
    std::filesystem::create_directories(Root() / "resources/Folder.json");
    for (const char* path : {"Pipe", "Folder"}) {
        EXPECT_THAT([path] { Resources::Load<ObjectTemplate>(path); },
                    ::testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(path), HasSubstr("not a regular file"))))
            << path;
    }
}

// A data asset names templates for what a visit may never show (a catalogue's televisions): they
// are read when first used, and a file that cannot be read fails that use, naming the file.
class TemplateReadWhenUsedTest : public LinkedContentTest {
protected:
    // The base constructor has already set the content folder. The types must be registered before
    // a load meets `Test.Shelf`, and this fixture does not go through `UseFixtures`.
    TemplateReadWhenUsedTest() {
        RegisterTypes();
        // `Item.json` is left for each test to write, since its state is what the tests vary.
        Write(Root() / "resources/Shelf.json", R"({"type": "Test.Shelf", "fields": {"item": {"asset": "Item"}}})");
    }
};

TEST_F(TemplateReadWhenUsedTest, IsReadAtItsFirstUseAndAgainAfterAFailedOne) {
    // Cut off after the key, so it is there but cannot be parsed. Loading the shelf still
    // succeeds, because the item is not read yet.
    Write(Root() / "resources/Item.json", R"({"name": )");
    const auto shelf = Resources::Load<Shelf>("Shelf");
    ASSERT_NE(shelf->item, nullptr);
    // `Root` is the first use, so the parse error surfaces here and names the item's file, not the
    // shelf's.
    EXPECT_THAT([&] { shelf->item->Root(); },
                ::testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("Item.json"), HasSubstr("not valid JSON"))));
    // The failure is not remembered: with the file replaced, the same template object reads it
    // again and succeeds.
    Write(Root() / "resources/Item.json", R"({"name": "Item", "children": [{"name": "Part"}]})");
    EXPECT_EQ(shelf->item->Root().Name(), "Item");
    // Once read, the tree is kept; a second call returns the same root instead of parsing again.
    EXPECT_EQ(&shelf->item->Root(), &shelf->item->Root());
    // Loading the item directly gives the very object the shelf already holds.
    EXPECT_EQ(Resources::Load<ObjectTemplate>("Item"), shelf->item);
}

TEST_F(TemplateReadWhenUsedTest, OneThatIsMissingOrLeadsBackIsStillAnErrorOfTheLoad) {
    Write(Root() / "resources/Gap.json", R"({"type": "Test.Shelf", "fields": {"item": {"asset": "Nope"}}})");
    // Putting off the reading does not put off this check: a name with no file behind it fails the
    // load of the shelf, whose file is the one to correct.
    EXPECT_THAT([] { Resources::Load<Shelf>("Gap"); },
                ::testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("Gap.json"), HasSubstr("no asset \"Nope\""))));
    // A template that names the shelf that names it: read at once, as it is read inside a template.
    Write(Root() / "resources/Item.json",
          R"({"name": "Item", "components": [{"type": "Test.ShelfHolder", "shelf": {"asset": "Shelf"}}]})");
    // The loop runs from `Item` to `Shelf` and back to `Item`. Were the shelf's item left unread
    // here as well, the loop would go unnoticed during this load.
    EXPECT_THAT([] { Resources::Load<ObjectTemplate>("Item"); },
                ::testing::ThrowsMessage<ContentError>(HasSubstr("refers back to itself")));
}

}  // namespace
}  // namespace ContentTest
