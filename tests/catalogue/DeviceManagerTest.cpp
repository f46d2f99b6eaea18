/*
 * Loads small catalogues written to a temporary folder and checks what the DeviceManager holds,
 * which errors the load logs, and what lookups by name and by size return. Each test writes its
 * device and line assets first, then the scene that lists them, and creates the log recorder
 * before loading so that load messages are caught. Three tables drive the parameterised tests:
 * faulty content, line names and device sizes. Lookups are judged by comparing pointers with the
 * entry at the expected place, which tells apart records that hold equal values.
 */
#include "tests/catalogue/CatalogueFolder.h"

#include "catalogue/DeviceManager.h"

#include "engine/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CatalogueTest {
namespace {

using ::testing::ElementsAreArray;

// Picks the texts of the error records in the order they were logged. The order is kept because
// the fault tests compare the whole sequence.
std::vector<std::string> Errors(const Engine::LogRecorder& log) {
    std::vector<std::string> errors;
    for (const auto& record : log.Records()) {
        if (record.level == Engine::LogLevel::Error) errors.push_back(record.text);
    }
    return errors;
}

TEST(DeviceManagerTest, HoldsTheLinesAndTheirSizesInAuthoredOrder) {
    CatalogueFolder folder;
    // Slashes in an asset name are folders, so "B/85" is a file in a folder "B" that lies beside
    // the file of the line "B".
    folder.WriteResource("B/85", CatalogueFolder::Device(85));
    folder.WriteResource("B/75", CatalogueFolder::Device(75));
    folder.WriteResource("B/55", CatalogueFolder::Device(55));
    folder.WriteResource("B", CatalogueFolder::Line("Beta", {"B/85", "B/75", "B/55"}));
    // Alpha refers to a device of the other line, which sets up the check on shared records at the
    // end.
    folder.WriteResource("A", CatalogueFolder::Line("Alpha", {"B/75"}));
    // Beta comes before Alpha and its sizes run downwards, so a manager that sorted lines or sizes
    // would fail.
    folder.WriteScene({"B", "A"});
    Engine::LogRecorder log;
    Engine::Scene scene("catalogue");
    folder.LoadScene(scene);

    EXPECT_THAT(Errors(log), ::testing::IsEmpty());
    const auto* manager = scene.FindFirstActive<DeviceManager>();
    ASSERT_NE(manager, nullptr);
    const auto& lines = manager->DeviceCollections();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->ModelName(), "Beta");
    EXPECT_EQ(lines[0]->Series(), "SR1");
    EXPECT_EQ(lines[0]->Resolution(), "4K UHD");
    // Loading the same name again must give the same object, so this equality shows that the line
    // refers to the shared picture and not to one of its own.
    EXPECT_EQ(lines[0]->Sprite(), Engine::Resources::Load<Engine::Picture>("Picture"));
    EXPECT_EQ(lines[1]->ModelName(), "Alpha");
    std::vector<int> sizes;
    for (const auto& device : lines[0]->Devices()) sizes.push_back(device->Size());
    EXPECT_THAT(sizes, ElementsAreArray({85, 75, 55}));
    const Device& device = *lines[0]->Devices()[0];
    EXPECT_EQ(device.ModelName(), "Set 85");
    EXPECT_EQ(device.ModelNumber(), "SR1-85");
    EXPECT_EQ(device.Description(), "85-inch set");
    EXPECT_EQ(device.Prefab(), Engine::Resources::Load<Engine::ObjectTemplate>("Small"));
    // One device asset in two lines is one record.
    EXPECT_EQ(lines[1]->Devices()[0], lines[0]->Devices()[1]);
}

// A faulty catalogue loads all the same: each fault is one error line naming the asset file and
// the field, and the app goes on with what the content says.
struct FaultCase {
    // Also becomes the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Writes the assets; returns the lines the scene's DeviceManager lists.
    std::function<std::vector<std::string>(CatalogueFolder&)> write;
    // A function and not a fixed list, because the messages contain the path of the temporary
    // folder, known only once the test runs.
    std::function<std::vector<std::string>(const CatalogueFolder&)> errors;
    // Model lines and sizes the manager holds afterwards.
    std::vector<std::vector<int>> sizesAfter;
};

// Takes the asset by value, so the calls can be nested to drop several fields. Erasing a field
// that is not there changes nothing.
Json Without(Json asset, const char* field) {
    asset["fields"].erase(field);
    return asset;
}

// Passing nullptr as the value stores a JSON null. The field is then present but null, which the
// loader reports differently from a missing one.
Json With(Json asset, const char* field, Json value) {
    asset["fields"][field] = std::move(value);
    return asset;
}

// Each entry pairs assets with the exact errors they cause and the sizes that remain. The expected
// errors are in logging order, and an entry avoids side faults, mostly by including a 75-inch
// device, so that its own fault stands alone.
const FaultCase FaultCases[] = {
    {"MissingFields",
     [](CatalogueFolder& f) {
         // Without its size field the device reads as size 0. That brings a fifth error, since the
         // line now has no device of size 75, and explains the 0 in the sizes afterwards.
         f.WriteResource("L/75", Without(Without(CatalogueFolder::Device(75), "modelNumber"), "size"));
         f.WriteResource("L", Without(Without(CatalogueFolder::Line("Lumen", {"L/75"}), "series"), "index"));
         return std::vector<std::string>{"L"};
     },
     [](const CatalogueFolder& f) {
         // The line's missing fields come first, then the device's, and the check on the line's
         // sizes last, because it needs the devices to be loaded.
         return std::vector<std::string>{
             f.File("L") + ": field 'DeviceCollection.index': missing: the file does not set it",
             f.File("L") + ": field 'DeviceCollection.series': missing: the file does not set it",
             f.File("L/75") + ": field 'Device.size': missing: the file does not set it",
             f.File("L/75") + ": field 'Device.modelNumber': missing: the file does not set it",
             f.File("L") +
                 ": field 'DeviceCollection.devices': no device of size 75: the listing's main button "
                 "opens it, and the AR and where-to-buy pages fall back to it",
         };
     },
     {{0}}},
    {"DevicesWithoutPrefab",
     [](CatalogueFolder& f) {
         // A field left out and a field set to null give different messages. Neither removes the
         // device: 65 and 75 both stay in the line.
         f.WriteResource("L/65", Without(CatalogueFolder::Device(65), "prefab"));
         f.WriteResource("L/75", With(CatalogueFolder::Device(75), "prefab", nullptr));
         f.WriteResource("L", CatalogueFolder::Line("Lumen", {"L/65", "L/75"}));
         return std::vector<std::string>{"L"};
     },
     [](const CatalogueFolder& f) {
         return std::vector<std::string>{
             f.File("L/65") + ": field 'Device.prefab': missing: the file does not set it",
             f.File("L/75") + ": field 'Device.prefab': null: the device has no 3D model to place",
         };
     },
     {{65, 75}}},
    {"LineWithout75",
     [](CatalogueFolder& f) {
         // The sizes on either side of 75 show that the check wants exactly 75 and does not accept
         // a near one.
         f.WriteResource("L/74", CatalogueFolder::Device(74));
         f.WriteResource("L/76", CatalogueFolder::Device(76));
         f.WriteResource("L", CatalogueFolder::Line("Lumen", {"L/74", "L/76"}));
         return std::vector<std::string>{"L"};
     },
     [](const CatalogueFolder& f) {
         return std::vector<std::string>{f.File("L") +
                                         ": field 'DeviceCollection.devices': no device of size 75: the listing's "
                                         "main button opens it, and the AR and where-to-buy pages fall back to it"};
     },
     {{74, 76}}},
    {"SizesNoTelevisionHas",
     [](CatalogueFolder& f) {
         // 9 and 10, and 200 and 201, lie on the two sides of each limit; 2147483647 is the
         // largest 32-bit int. The 75 is there so that the error about a line without that size
         // does not join the list.
         for (const int size : {-83, 0, 9, 10, 75, 200, 201, 2147483647}) {
             f.WriteResource("L/" + std::to_string(size), CatalogueFolder::Device(size));
         }
         f.WriteResource("L", CatalogueFolder::Line(
                                  "Lumen", {"L/-83", "L/0", "L/9", "L/10", "L/75", "L/200", "L/201", "L/2147483647"}));
         return std::vector<std::string>{"L"};
     },
     [](const CatalogueFolder& f) {
         std::vector<std::string> errors;
         // Five of the eight sizes are reported; 10, 75 and 200 pass because both limits are
         // included. The reported sizes are still kept in the line unchanged.
         for (const char* size : {"-83", "0", "9", "201", "2147483647"}) {
             errors.push_back(f.File(std::string("L/") + size) + ": field 'Device.size': " + size +
                              " is no screen size: a television's is 10 to 200 inches");
         }
         return errors;
     },
     {{-83, 0, 9, 10, 75, 200, 201, 2147483647}}},
    {"DuplicateModelName",
     [](CatalogueFolder& f) {
         f.WriteResource("D/75", CatalogueFolder::Device(75));
         f.WriteResource("First", CatalogueFolder::Line("Vantora Nova", {"D/75"}));
         f.WriteResource("Other", CatalogueFolder::Line("Vantora Lumen", {"D/75"}));
         f.WriteResource("Second", CatalogueFolder::Line("Vantora Nova", {"D/75"}));
         // Listing "First" again at the end makes the same asset a duplicate of itself. Both later
         // entries are reported against place 0, so the last message names one file twice, and the
         // fourth entry is not compared with the third.
         return std::vector<std::string>{"First", "Other", "Second", "First"};
     },
     [](const CatalogueFolder& f) {
         const std::string also = " too; lookups by name take the first";
         return std::vector<std::string>{
             f.File("Second") +
                 ": field 'DeviceCollection.modelName': \"Vantora Nova\" is the name of "
                 "DeviceManager.deviceCollections[0] (" +
                 f.File("First") + ")" + also,
             f.File("First") +
                 ": field 'DeviceCollection.modelName': \"Vantora Nova\" is the name of "
                 "DeviceManager.deviceCollections[0] (" +
                 f.File("First") + ")" + also,
         };
     },
     {{75}, {75}, {75}, {75}}},
    {"DuplicateSize",
     [](CatalogueFolder& f) {
         f.WriteResource("L/75", CatalogueFolder::Device(75));
         f.WriteResource("L/65", CatalogueFolder::Device(65));
         // A separate asset with the same size, not a second reference to the first one. Both stay
         // in the line; the error names place 2 and points back to place 0.
         f.WriteResource("L/65b", CatalogueFolder::Device(65));
         f.WriteResource("L", CatalogueFolder::Line("Lumen", {"L/65", "L/75", "L/65b"}));
         return std::vector<std::string>{"L"};
     },
     [](const CatalogueFolder& f) {
         return std::vector<std::string>{f.File("L") +
                                         ": field 'DeviceCollection.devices[2]': a second device of size 65 "
                                         "(devices[0] is the first); lookups by size take the first"};
     },
     {{65, 75, 65}}},
    {"NullEntriesAreDropped",
     [](CatalogueFolder& f) {
         f.WriteResource("L/75", CatalogueFolder::Device(75));
         f.WriteResource("L", CatalogueFolder::Line("Lumen", {"null", "L/75", "null"}));
         return std::vector<std::string>{"null", "L"};
     },
     [](const CatalogueFolder& f) {
         // The places in the messages are those in the authored lists: the second null is
         // devices[2] even though the first was dropped. In the scene the line stands at 1, but it
         // is the first and only one the manager holds.
         return std::vector<std::string>{
             "scene 'catalogue': object 'DeviceManager', field 'DeviceManager.deviceCollections[0]': null: names no "
             "model line; it is left out",
             f.File("L") + ": field 'DeviceCollection.devices[0]': null: names no device; it is left out of the line",
             f.File("L") + ": field 'DeviceCollection.devices[2]': null: names no device; it is left out of the line",
         };
     },
     {{75}}},
    {"LineWithoutSizesOrPicture",
     [](CatalogueFolder& f) {
         // An empty list gives the "no sizes" error alone, without a second one about the missing
         // 75. Leaving the field out, as "M" does, gives just the missing-field error. Both lines
         // are kept with no devices.
         f.WriteResource("L", With(CatalogueFolder::Line("Lumen", {}), "sprite", nullptr));
         f.WriteResource("M", Without(CatalogueFolder::Line("Mono", {}), "devices"));
         return std::vector<std::string>{"L", "M"};
     },
     [](const CatalogueFolder& f) {
         return std::vector<std::string>{
             f.File("L") + ": field 'DeviceCollection.sprite': null: the line has no picture",
             f.File("L") +
                 ": field 'DeviceCollection.devices': no sizes: a line needs at least one device, and one "
                 "of 75 inches",
             f.File("M") + ": field 'DeviceCollection.devices': missing: the file does not set it",
         };
     },
     {{}, {}}},
    {"NoLines",
     [](CatalogueFolder&) { return std::vector<std::string>{}; },
     [](const CatalogueFolder&) {
         // There is no asset file to blame here, so the message names the scene, the object and
         // the field.
         return std::vector<std::string>{
             "scene 'catalogue': object 'DeviceManager', field 'DeviceManager.deviceCollections': holds no model "
             "line; pages opened without a line name use the first one"};
     },
     {}},
};

class DeviceManagerFaultTest : public ::testing::TestWithParam<FaultCase> {};

// Writes the faulty assets, loads the scene and compares the complete list of errors. A repeated,
// extra or reordered message fails, and the manager must still be there with the expected sizes.
TEST_P(DeviceManagerFaultTest, IsReportedOnceWhenTheSceneLoads) {
    const FaultCase& fault = GetParam();
    CatalogueFolder folder;
    // The fault's writer runs first, as its result is the list of lines that goes into the scene.
    folder.WriteScene(fault.write(folder));
    Engine::LogRecorder log;
    Engine::Scene scene("catalogue");
    folder.LoadScene(scene);

    EXPECT_THAT(Errors(log), ElementsAreArray(fault.errors(folder)));
    const auto* manager = scene.FindFirstActive<DeviceManager>();
    ASSERT_NE(manager, nullptr);
    std::vector<std::vector<int>> sizes;
    // Adds an inner list for each line before looking at its devices, so a line without devices
    // still counts, as an empty list.
    for (const auto& line : manager->DeviceCollections()) {
        sizes.emplace_back();
        for (const auto& device : line->Devices()) sizes.back().push_back(device->Size());
    }
    EXPECT_EQ(sizes, fault.sizesAfter);
}

// The last argument names each test after its table entry, so a failure shows the case and not
// just a number.
INSTANTIATE_TEST_SUITE_P(Catalogue, DeviceManagerFaultTest, ::testing::ValuesIn(FaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The line a name finds: the first of that name, compared exactly.
struct FindLineCase {
    const char* name;
    std::vector<std::string> lineNames;  // the catalogue's, in authored order
    std::string wanted;
    std::optional<std::size_t> found;  // the line's place, or none
};

// The wanted name must match in full and in case: "alpha" does not find "Alpha". A name that is
// not found gives a null pointer, as does a catalogue without lines.
const FindLineCase FindLineCases[] = {
    {"First", {"Alpha", "Beta"}, "Alpha", 0},
    {"Later", {"Alpha", "Beta"}, "Beta", 1},
    {"Missing", {"Alpha", "Beta"}, "Gamma", std::nullopt},
    {"CaseCounts", {"Alpha"}, "alpha", std::nullopt},
    {"EmptyName", {"Alpha"}, "", std::nullopt},
    {"NameTwiceTakesTheFirst", {"Alpha", "Beta", "Alpha"}, "Alpha", 0},
    {"NoLines", {}, "Alpha", std::nullopt},
};

class FindLineTest : public ::testing::TestWithParam<FindLineCase> {};

// Builds a catalogue with one line for each name, all sharing one 75-inch device, and looks the
// wanted name up.
TEST_P(FindLineTest, FindsTheFirstLineOfTheName) {
    const FindLineCase& lookup = GetParam();
    CatalogueFolder folder;
    folder.WriteResource("D", CatalogueFolder::Device(75));
    std::vector<std::string> assets;
    for (const std::string& name : lookup.lineNames) {
        // Files are numbered by place and not called after the line, so two lines named "Alpha"
        // get files of their own. The number is taken before the entry is added: the first file is
        // "L0".
        assets.push_back("L" + std::to_string(assets.size()));
        folder.WriteResource(assets.back(), CatalogueFolder::Line(name, {"D"}));
    }
    folder.WriteScene(assets);
    const Engine::LogRecorder log;  // the catalogue's faults are not the point here
    Engine::Scene scene("catalogue");
    folder.LoadScene(scene);
    const auto* manager = scene.FindFirstActive<DeviceManager>();
    ASSERT_NE(manager, nullptr);

    const std::shared_ptr<DeviceCollection> line = manager->FindLine(lookup.wanted);
    if (lookup.found) {
        ASSERT_NE(line, nullptr);
        // Compares pointers, since with "Alpha" at places 0 and 2 the name alone could not show
        // which line was found.
        EXPECT_EQ(line, manager->DeviceCollections().at(*lookup.found));
    } else {
        EXPECT_EQ(line, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, FindLineTest, ::testing::ValuesIn(FindLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The device a size finds (the first of that size) and the line's largest size, whatever the
// authored order.
struct SizeLookupCase {
    const char* name;
    std::vector<int> sizes;  // the line's, in authored order
    int wanted;
    std::optional<std::size_t> found;  // the device's place, or none
    // 0 when the line has no devices.
    int largest;
};

// The orders are mixed so that neither lookup can rely on sorting. In {55, 85, 75} the largest is
// in the middle, and in {85, 55, 75} it comes first.
const SizeLookupCase SizeLookupCases[] = {
    {"InOrder", {55, 65, 75}, 65, 1, 75},
    {"OutOfOrder", {85, 55, 75}, 75, 2, 85},
    {"LargestBetween", {55, 85, 75}, 55, 0, 85},
    {"Missing", {75, 85}, 65, std::nullopt, 85},
    {"SizeTwiceTakesTheFirst", {75, 55, 75}, 75, 0, 75},
    {"OneSize", {75}, 75, 0, 75},
    {"NoSizes", {}, 75, std::nullopt, 0},
};

class SizeLookupTest : public ::testing::TestWithParam<SizeLookupCase> {};

// Writes one line with the given sizes, then checks the lookup by size and the largest size on it.
// The two do not depend on each other: a wanted size that is missing still leaves 85 as the
// largest of {75, 85}.
TEST_P(SizeLookupTest, FindsTheFirstDeviceOfTheSizeAndTheLargestSize) {
    const SizeLookupCase& lookup = GetParam();
    CatalogueFolder folder;
    std::vector<std::string> devices;
    for (const int size : lookup.sizes) {
        // Numbered by place, so that a repeated size becomes a separate record: for {75, 55, 75}
        // the files are "L/0", "L/1" and "L/2", and the pointer check below can tell the first 75
        // from the last.
        devices.push_back("L/" + std::to_string(devices.size()));
        folder.WriteResource(devices.back(), CatalogueFolder::Device(size));
    }
    folder.WriteResource("L", CatalogueFolder::Line("Line", devices));
    folder.WriteScene({"L"});
    const Engine::LogRecorder log;  // the catalogue's faults are not the point here
    Engine::Scene scene("catalogue");
    folder.LoadScene(scene);
    const auto* manager = scene.FindFirstActive<DeviceManager>();
    ASSERT_NE(manager, nullptr);
    // Needed before taking the first entry, which does not exist in an empty list.
    ASSERT_EQ(manager->DeviceCollections().size(), 1u);
    const DeviceCollection& line = *manager->DeviceCollections()[0];

    const std::shared_ptr<Device> device = line.DeviceOfSize(lookup.wanted);
    if (lookup.found) {
        ASSERT_NE(device, nullptr);
        // The at call checks its index, so a wrong place in the table throws instead of reading
        // past the end.
        EXPECT_EQ(device, line.Devices().at(*lookup.found));
    } else {
        EXPECT_EQ(device, nullptr);
    }
    EXPECT_EQ(line.LargestSize(), lookup.largest);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SizeLookupTest, ::testing::ValuesIn(SizeLookupCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace CatalogueTest
