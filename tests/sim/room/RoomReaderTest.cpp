/*
 * Checks how rooms are read from JSON, both the files of the content folder and texts written in
 * the tests. The content tests point the program's content folder at the source tree and load
 * rooms by name; the others hand a text straight to the parser along with the path and name that
 * errors should quote. Accepted rooms are compared field by field, including range bounds and
 * defaults. Refused ones must raise a content error whose message names the file and what is
 * wrong, and that includes rooms that are well formed but would cost too much to bake.
 */
#include "engine/content/ContentError.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "sim/room/RoomReader.h"
#include "tests/content/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Sim {
namespace {

// Finds a surface by name and throws when there is none, so a missing surface fails the test with
// its name instead of reading past the end. The reference points into the room, which must outlive
// it.
const RoomSurface& Surface(const VirtualRoom& room, const std::string& name) {
    const auto it = std::find_if(room.surfaces.begin(), room.surfaces.end(),
                                 [&](const RoomSurface& surface) { return surface.name == name; });
    if (it == room.surfaces.end()) throw std::runtime_error("no surface " + name);
    return *it;
}

// Names come in the order the room holds its surfaces, so comparing the whole list checks order as
// well as membership.
std::vector<std::string> Tracked(const VirtualRoom& room) {
    std::vector<std::string> names;
    for (const RoomSurface& surface : room.surfaces) {
        if (surface.tracked) names.push_back(surface.name);
    }
    return names;
}

class ContentRoomsTest : public testing::Test {
protected:
    // Runs before each test of the fixture, so one that stops early with the folder pointed
    // elsewhere does not mislead the next.
    ContentRoomsTest() { Engine::ContentFolder::Set(std::filesystem::path(VANTORA_SOURCE_DIR) / "content"); }
};

// Compares floats exactly: the values must come out of the file as the same floats that the
// literals here give, and making an axis-aligned normal unit length must not disturb it.
void ExpectSurface(const RoomSurface& surface, glm::vec3 centre, glm::vec3 normal, glm::vec2 size) {
    EXPECT_EQ(surface.centre, centre) << surface.name;
    EXPECT_EQ(surface.normal, normal) << surface.name;
    EXPECT_EQ(surface.size, size) << surface.name;
}

TEST_F(ContentRoomsTest, TheLivingRoomHasItsFloorThreeWallsAndTableToFind) {
    const VirtualRoom room = RoomReader::Load("living-room");
    EXPECT_EQ(room.name, "living-room");
    EXPECT_EQ(room.detectionSeconds, 1.0);
    EXPECT_EQ(Tracked(room), (std::vector<std::string>{"Floor", "FrontWall", "LeftWall", "RightWall", "TableTop"}));
    ExpectSurface(Surface(room, "Floor"), {0, 0, 0}, {0, 1, 0}, {5, 6});
    ExpectSurface(Surface(room, "FrontWall"), {0, 1.35f, 3}, {0, 0, -1}, {5, 2.7f});
    ExpectSurface(Surface(room, "LeftWall"), {-2.5f, 1.35f, 0}, {1, 0, 0}, {6, 2.7f});
    ExpectSurface(Surface(room, "RightWall"), {2.5f, 1.35f, 0}, {-1, 0, 0}, {6, 2.7f});
    ExpectSurface(Surface(room, "TableTop"), {1.6f, 0.75f, 1.5f}, {0, 1, 0}, {1.2f, 0.6f});
    // Matches the start of the name, so the test holds whether a piece of furniture is one box or
    // several with endings of their own.
    const auto named = [&](std::string_view prefix) {
        return std::any_of(room.boxes.begin(), room.boxes.end(),
                           [&](const RoomBox& box) { return box.name.starts_with(prefix); });
    };
    EXPECT_TRUE(named("Sofa"));
    EXPECT_TRUE(named("Window"));
    EXPECT_TRUE(named("Table"));
}

// Asks for no tracked surfaces, which still lets the room have untracked ones to draw.
TEST_F(ContentRoomsTest, TheEmptyRoomHasNothingToFind) { EXPECT_TRUE(Tracked(RoomReader::Load("empty")).empty()); }

TEST_F(ContentRoomsTest, TheSmallFlatIsThreePointTwoMetresWide) {
    const VirtualRoom room = RoomReader::Load("small-flat");
    EXPECT_EQ(Surface(room, "FrontWall").size.x, 3.2f);
    EXPECT_EQ(Surface(room, "Floor").size.x, 3.2f);
    // Each wall's centre lies on the wall's own plane, so the gap between the two x values is the
    // width of the room. Subtracting may round, hence the looser comparison than for the sizes
    // above.
    EXPECT_FLOAT_EQ(Surface(room, "RightWallFront").centre.x - Surface(room, "LeftWall").centre.x, 3.2f);
    // The right wall is broken by a passage: a stretch narrower than the largest sets.
    EXPECT_LT(Surface(room, "RightWallFront").size.x, 1.5f);
}

TEST_F(ContentRoomsTest, TheRoomsAreTheFilesOfTheRoomsFolderEachOfWhichLoadsByItsName) {
    const std::vector<std::string> names = RoomReader::Names();
    // The names come sorted and without their extension, in the form that Load takes.
    EXPECT_EQ(names, (std::vector<std::string>{"dim-flat", "empty", "living-room", "small-flat"}));
    for (const std::string& name : names) EXPECT_EQ(RoomReader::Load(name).name, name);

    // Only the room files count; a content folder without rooms has none.
    const TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "rooms");
    // The stream is a temporary, so the file is written and closed by the end of the statement,
    // before the names are listed.
    std::ofstream(folder.Path() / "rooms" / "hall.json") << "{}";
    std::ofstream(folder.Path() / "rooms" / "notes.txt") << "not a room";
    Engine::ContentFolder::Set(folder.Path());
    EXPECT_EQ(RoomReader::Names(), (std::vector<std::string>{"hall"}));
    // This folder has no rooms folder within it, which must give an empty list and not an error.
    Engine::ContentFolder::Set(folder.Path() / "rooms");
    EXPECT_TRUE(RoomReader::Names().empty());
    // Puts the real folder back while the temporary one still exists, since the setting outlives
    // this test.
    Engine::ContentFolder::Set(std::filesystem::path(VANTORA_SOURCE_DIR) / "content");
}

TEST_F(ContentRoomsTest, ANameOutsideTheRoomsFolderOrWithoutAFileIsAnError) {
    try {
        RoomReader::Load("../scenes/ar-room");
        // Reached only if Load returned. ADD_FAILURE records the failure without throwing, so the
        // handler below does not swallow it; an exception of another type leaves the test body and
        // fails it too.
        ADD_FAILURE() << "loaded a room from outside the rooms folder";
    } catch (const Engine::ContentError& error) {
        // The complaint must be about the name itself; a message about a missing file would mean
        // the path had been followed.
        EXPECT_NE(std::string(error.what()).find("room name"), std::string::npos) << error.what();
    }
    try {
        RoomReader::Load("attic");
        ADD_FAILURE() << "loaded a room that has no file";
    } catch (const Engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("rooms/attic.json: no such room file (room \"attic\")"),
                  std::string::npos)
            << error.what();
    }
}

TEST_F(ContentRoomsTest, ANameTooLongForAFileSaysSo) {
    try {
        // Far longer than the 255 or so that common file systems allow for a name, so the lookup
        // itself fails, which is a different case from a file that is not there.
        RoomReader::Load(std::string(5000, 'r'));
        ADD_FAILURE() << "loaded a room with a 5000-character name";
    } catch (const Engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("the name is too long for a file"), std::string::npos) << error.what();
        // The message must stay readable, so it cannot repeat all 5000 characters of the name.
        EXPECT_LT(std::string(error.what()).size(), 1000u);
    }
}

// Every range the reader takes includes its bounds as the file writes them, whether or not the
// bound is exact as a float (0.1, 0.01, 0.001).
TEST(RoomReaderTest, TakesEveryValueAtTheBoundsOfItsRange) {
    // The two lights take opposite ends of most of their ranges. The 100 m surface names no
    // material, so it has no picture and does not run into the cap on baked size.
    const VirtualRoom room = RoomReader::Parse(R"({
        "detectionSeconds": 3600, "growthSpeed": 100, "background": [1, 1, 1], "ambient": 1,
        "lights": [{"position": [-100, 100, -100], "color": [0, 0, 0], "intensity": 10, "reach": 0.1, "radius": 2},
                   {"position": [100, -100, 100], "color": [1, 1, 1], "intensity": 0, "reach": 100, "radius": 0}],
        "materials": {"m": {"color": [1, 1, 1]}},
        "surfaces": [{"name": "Speck", "centre": [0, 0, 0], "normal": [0, 1, 0], "size": [0.01, 0.01], "material": "m"},
                     {"name": "Field", "centre": [100, -100, 100], "normal": [0, 1, 0], "size": [100, 100]}],
        "boxes": [{"name": "Grain", "centre": [0, 0, 0], "size": [0.001, 0.001, 0.001], "material": "m"}]
    })",
                                               "rooms/bounds.json", "bounds");
    EXPECT_EQ(room.lights.at(0).reach, 0.1f);
    // As a float 0.01 is about 0.0099999998, a little below the double 0.01. A check that narrowed
    // the value first and then compared it with the double bound would refuse this size.
    EXPECT_EQ(room.surfaces.at(0).size, glm::vec2(0.01f));
    EXPECT_EQ(room.boxes.at(0).size, glm::vec3(0.001f));
    EXPECT_EQ(room.detectionSeconds, 3600.0);
}

TEST(RoomReaderTest, ReadsEverythingARoomCanSay) {
    // Gives a value to almost every setting, mostly other than its default; the lamp leaves out
    // its radius so that the default can be seen next to values that were read.
    const VirtualRoom room = RoomReader::Parse(R"({
        "detectionSeconds": 0.5, "growthSpeed": 2, "background": [0.1, 0.2, 0.3], "ambient": 0.7,
        "lights": [{"position": [0, 2, 0], "color": [1, 0.9, 0.8], "intensity": 1.5, "reach": 3}],
        "materials": {"glow": {"color": [1, 1, 1], "pattern": "sky", "emissive": true}, "wood": {"color": [0.5, 0.4, 0.3]}},
        "surfaces": [{"name": "Slope", "centre": [0, 1, 2], "normal": [0, 2, -2], "size": [1, 2], "material": "glow", "tracked": false}],
        "boxes": [{"name": "Crate", "centre": [1, 0.5, 1], "size": [1, 1, 1], "material": "wood"}]
    })",
                                               "rooms/test.json", "test");
    EXPECT_EQ(room.detectionSeconds, 0.5);
    EXPECT_EQ(room.growthSpeed, 2.0f);
    EXPECT_EQ(room.background, Engine::Color(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(room.ambient, 0.7f);
    ASSERT_EQ(room.lights.size(), 1u);
    EXPECT_EQ(room.lights[0].radius, 0.1f) << "the default";
    ASSERT_EQ(room.materials.size(), 2u);
    const RoomSurface& slope = room.surfaces.at(0);
    // The file's normal (0, 2, -2) has length 2.83, and 2 / 2.83 is 0.707, the square root of a
    // half.
    EXPECT_NEAR(slope.normal.y, std::sqrt(0.5f), 1e-6f) << "normals are made unit length";
    EXPECT_FALSE(slope.tracked);
    // The file names a material and the room stores its index, so the tests follow the index back.
    // With at(), the -1 of a surface without a material would turn into a huge index and throw.
    EXPECT_EQ(room.materials.at(static_cast<std::size_t>(slope.material)).pattern, RoomPattern::Sky);
    EXPECT_TRUE(room.materials.at(static_cast<std::size_t>(slope.material)).emissive);
    EXPECT_EQ(room.materials.at(static_cast<std::size_t>(room.boxes.at(0).material)).name, "wood");
}

TEST(RoomReaderTest, LeftOutSettingsTakeTheirDefaults) {
    const VirtualRoom room = RoomReader::Parse("{}", "rooms/bare.json", "bare");
    // Comparing with a default-made room keeps the growth speed check right if that default
    // changes; the detection time is pinned to 1 second.
    const VirtualRoom defaults;
    EXPECT_EQ(room.detectionSeconds, 1.0);
    EXPECT_EQ(room.growthSpeed, defaults.growthSpeed);
    EXPECT_TRUE(room.surfaces.empty());
}

// A room of `surfaces` drawn squares and `boxes` cubes, each `metres` wide, and `lights` lamps,
// with as many undrawn surfaces and tiny boxes as fill the caps on entries: they cost lighting,
// as everything that casts shadows does, and take no picture of their own.
std::string CostlyRoom(std::size_t surfaces, std::size_t boxes, std::size_t lights, float metres) {
    std::string surfaceList, boxList, lightList;
    // Puts a comma before every entry but the first, since JSON allows none after the last.
    const auto add = [](std::string& list, const std::string& entry) { list += (list.empty() ? "" : ",") + entry; };
    for (std::size_t i = 0; i < RoomReader::MaxSurfaces; ++i) {
        // Doubled braces come out of fmt as single ones. The last placeholder takes the material
        // for the first `surfaces` entries and nothing for the others, which leaves those undrawn.
        add(surfaceList,
            fmt::format(R"({{"name": "S{}", "centre": [0, 0, 0], "normal": [0, 1, 0], "size": [{}, {}]{}}})", i, metres,
                        metres, i < surfaces ? R"(, "material": "m")" : ""));
    }
    for (std::size_t i = 0; i < RoomReader::MaxBoxes; ++i) {
        // Boxes beyond the first `boxes` are a millimetre wide, the smallest size the reader
        // takes, and they still need a material.
        const float size = i < boxes ? metres : 0.001f;
        add(boxList, fmt::format(R"({{"name": "B{}", "centre": [0, 0, 0], "size": [{}, {}, {}], "material": "m"}})", i,
                                 size, size, size));
    }
    // Unlike the other two lists, this one is not filled up: `lights` is the exact count. It must
    // not exceed MaxLights, or the room would be refused for its number of lamps and not for its
    // cost.
    for (std::size_t i = 0; i < lights; ++i) {
        add(lightList, R"({"position": [0, 2, 0], "color": [1, 1, 1], "intensity": 1, "reach": 2})");
    }
    return fmt::format(
        R"({{"materials": {{"m": {{"color": [1, 1, 1]}}}}, "surfaces": [{}], "boxes": [{}], "lights": [{}]}})",
        surfaceList, boxList, lightList);
}

// A room within the caps on its entries may still take gigabytes and minutes to bake at its first
// frame: it is refused when it is read, before anything is baked.
TEST(RoomReaderTest, ARoomTooCostlyToBakeIsRefusedWhenReadNamingTheRoomAndTheCap) {
    struct Case {
        std::string name;
        std::string json;
        std::string problem;
    };
    // Each case goes over a different cap. The first is 104 times over the one on baked pictures,
    // 3328 MB against 32. The second draws a single 10 m box, and what it exceeds is the count of
    // ray tests, through the many things that may cast shadows and the full set of lamps.
    const Case cases[] = {
        {"every entry as large as may be",
         CostlyRoom(RoomReader::MaxSurfaces, RoomReader::MaxBoxes, RoomReader::MaxLights, 100),
         "its pictures would take 3328 MB baked, more than the 32 MB a room may take"},
        {"one large drawn box among many things", CostlyRoom(0, 1, RoomReader::MaxLights, 10),
         "lighting it would take 186 million ray tests, more than the 100 million a room may take"},
    };
    for (const Case& c : cases) {
        // A steady clock, so that a change of the system time during the test cannot distort the
        // measured span.
        const auto start = std::chrono::steady_clock::now();
        try {
            RoomReader::Parse(c.json, "rooms/costly.json", "costly");
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const Engine::ContentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("rooms/costly.json: room \"costly\": " + c.problem)) << c.name;
        }
        // Baking the first would take minutes; refusing it takes no time at all.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << c.name;
    }
}

// One refused room: its text, and the message expected after the file's path. The name becomes
// part of the test's name, so it may hold only letters, digits and underscores and must be unique
// in the table.
struct BadRoom {
    std::string name;
    std::string json;
    std::string message;
};

// GoogleTest finds this by argument lookup and prints the name where it would otherwise dump the
// whole value, so it has to stay in the namespace of BadRoom.
void PrintTo(const BadRoom& c, std::ostream* out) { *out << c.name; }

class BadRoomTest : public testing::TestWithParam<BadRoom> {};

TEST_P(BadRoomTest, IsRefusedNamingTheFileAndTheField) {
    try {
        RoomReader::Parse(GetParam().json, "rooms/bad.json", "bad");
        ADD_FAILURE() << "accepted " << GetParam().json;
    } catch (const Engine::ContentError& error) {
        // Compares the whole message, so a change to the reader's wording, to the order of the
        // keys it lists or to how it prints a number has to be made in the table too.
        EXPECT_EQ(error.what(), "rooms/bad.json: " + GetParam().message);
    }
}

// The fields of a valid surface without the braces around them, so a case can add one more key or
// write the surface twice.
const std::string Wall = R"("name": "Wall", "centre": [0, 1, 3], "normal": [0, 0, -1], "size": [4, 2])";

// Each row is meant to have one thing wrong, so that the message cannot be about something else.
// Several sit just past a bound: 0.0999 is refused where 0.1 is taken. The value 1e300 fits a
// double but not a float, and since the message must still show it, the range has to be checked
// before the number is narrowed.
INSTANTIATE_TEST_SUITE_P(
    Table, BadRoomTest,
    testing::Values(
        BadRoom{"not_an_object", "[]", "expected an object, found an array of 0 values"},
        BadRoom{"unknown_key", R"({"walls": []})",
                "field 'walls': unknown key; expected one of \"detectionSeconds\", \"growthSpeed\", \"background\", "
                "\"ambient\", \"materials\", \"surfaces\", \"boxes\", \"lights\""},
        BadRoom{"negative_time", R"({"detectionSeconds": -1})", "field 'detectionSeconds': -1 is outside 0 to 3600"},
        BadRoom{"time_as_text", R"({"detectionSeconds": "1"})",
                "field 'detectionSeconds': expected a number, found the string \"1\""},
        BadRoom{"surfaces_not_a_list", R"({"surfaces": {}})",
                "field 'surfaces': expected an array, found an object {}"},
        BadRoom{"surface_without_name", R"({"surfaces": [{"centre": [0, 0, 0], "normal": [0, 1, 0], "size": [1, 1]}]})",
                "field 'surfaces[0].name': missing"},
        BadRoom{"zero_normal",
                R"({"surfaces": [{"name": "A", "centre": [0, 0, 0], "normal": [0, 0, 0], "size": [1, 1]}]})",
                "field 'surfaces[0].normal': must not be zero"},
        BadRoom{"flat_size",
                R"({"surfaces": [{"name": "A", "centre": [0, 0, 0], "normal": [0, 1, 0], "size": [1, 0]}]})",
                "field 'surfaces[0].size[1]': 0 is outside 0.01 to 100"},
        BadRoom{"short_centre",
                R"({"surfaces": [{"name": "A", "centre": [0, 0], "normal": [0, 1, 0], "size": [1, 1]}]})",
                "field 'surfaces[0].centre': expected an array of 3 numbers, found an array of 2 values"},
        BadRoom{"far_away", R"({"boxes": [{"name": "B", "centre": [0, 1e9, 0], "size": [1, 1, 1], "material": "m"}]})",
                "field 'boxes[0].centre[1]': 1000000000 is outside -100 to 100"},
        BadRoom{"unknown_material", "{\"surfaces\": [{" + Wall + R"(, "material": "brick"}]})",
                "field 'surfaces[0].material': no material \"brick\" in \"materials\""},
        BadRoom{"twice_the_same_surface", "{\"surfaces\": [{" + Wall + "}, {" + Wall + "}]}",
                "field 'surfaces[1].name': a surface named \"Wall\" is given already"},
        BadRoom{"tracked_as_text", "{\"surfaces\": [{" + Wall + R"(, "tracked": "yes"}]})",
                "field 'surfaces[0].tracked': expected true or false, found the string \"yes\""},
        BadRoom{
            "unknown_pattern", R"({"materials": {"m": {"color": [1, 1, 1], "pattern": "tartan"}}})",
            "field 'materials.m.pattern': expected one of \"plain\", \"plaster\", \"planks\", \"grain\", \"weave\", "
            "\"rug\", \"sky\"; found the string \"tartan\""},
        BadRoom{"bright_colour", R"({"materials": {"m": {"color": [1, 2, 1]}}})",
                "field 'materials.m.color[1]': 2 is outside 0 to 1"},
        BadRoom{"short_reach",
                R"({"lights": [{"position": [0, 2, 0], "color": [1, 1, 1], "intensity": 1, "reach": 0.0999}]})",
                "field 'lights[0].reach': 0.0999 is outside 0.1 to 100"},
        BadRoom{"beyond_a_float", R"({"ambient": 1e300})", "field 'ambient': 1e+300 is outside 0 to 1"},
        BadRoom{"too_many_lights",
                R"({"lights": [)" +
                    [] {
                        std::string lights;
                        // Nine lamps, one more than the cap. Each is valid by itself, so the count
                        // is the one thing to refuse.
                        for (int i = 0; i < 9; ++i)
                            lights += std::string(i ? "," : "") +
                                      R"({"position": [0, 2, 0], "color": [1, 1, 1], "intensity": 1, "reach": 2})";
                        return lights;
                    }() +
                    "]}",
                "field 'lights': 9 entries; a room holds at most 8"}),
    [](const testing::TestParamInfo<BadRoom>& info) { return info.param.name; });

}  // namespace
}  // namespace Sim
