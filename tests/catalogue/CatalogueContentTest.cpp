// The committed catalogue as the scene "main" holds it.

#include "tests/catalogue/MainSceneTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace CatalogueTest {
namespace {

using CatalogueContentTest = MainSceneTest;

// Messages below the error level are allowed. A fault prints its own text, which names what to
// mend.
TEST_F(CatalogueContentTest, LoadsWithoutAFault) {
    for (const auto& record : log_.Records()) EXPECT_NE(record.level, Engine::LogLevel::Error) << record.text;
}

// The order is the one the list is authored in, not that of the index field, which runs 3, 1, 2,
// 5, 4, 6. Sizes are compared in order as well: the Vista line runs down from 85 to 55, so sorting
// either list would fail here.
TEST_F(CatalogueContentTest, HoldsTheBrandsRangeInArrayOrder) {
    struct Expected {
        int index;
        const char* modelName;
        const char* series;
        const char* resolution;
        std::vector<int> sizes;
    };
    const Expected range[] = {
        {3, "Vantora Lumen", "LM5", "4K UHD", {50, 55, 65, 75, 85}},
        {1, "Vantora Aurora OLED", "AR7", "4K OLED", {55, 65, 75, 83}},
        {2, "Vantora Horizon 8K", "HZ9", "8K", {65, 75, 85, 98}},
        {5, "Vantora Nova", "NV3", "4K UHD", {43, 50, 55, 65, 75}},
        {4, "Vantora Vista Mini LED", "VS6", "4K Mini LED", {85, 75, 65, 55}},
        {6, "Vantora Cinema", "CN8", "8K", {75, 85, 98, 115}},
    };
    const auto& lines = manager_->DeviceCollections();
    // Must stop the test on a mismatch, because the loop runs over the loaded lines and uses the
    // same index into the expected table.
    ASSERT_EQ(lines.size(), std::size(range));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(range[i].modelName);
        EXPECT_EQ(lines[i]->Index(), range[i].index);
        EXPECT_EQ(lines[i]->ModelName(), range[i].modelName);
        EXPECT_EQ(lines[i]->Series(), range[i].series);
        EXPECT_EQ(lines[i]->Resolution(), range[i].resolution);
        std::vector<int> sizes;
        for (const auto& device : lines[i]->Devices()) sizes.push_back(device->Size());
        EXPECT_EQ(sizes, range[i].sizes);
    }
}

// Each size is its own product: the where-to-buy page shows its name, description and number.
TEST_F(CatalogueContentTest, EverySizeHasItsOwnTextsAndEveryLineItsOwnPicture) {
    // Sets drop repeats, so a set as large as the device count proves that no two texts are equal.
    // Devices are counted per line, so an asset listed by two lines would count twice and fail
    // too.
    std::set<std::string> names, descriptions, numbers;
    std::vector<const Engine::Picture*> pictures;
    int devices = 0;
    for (const auto& line : manager_->DeviceCollections()) {
        ASSERT_NE(line->Sprite(), nullptr) << line->ModelName();
        EXPECT_GT(line->Sprite()->Width(), line->Sprite()->Height()) << line->ModelName();
        pictures.push_back(line->Sprite().get());
        EXPECT_FALSE(line->Description().empty()) << line->ModelName();
        for (const auto& device : line->Devices()) {
            ++devices;
            const std::string inches = std::to_string(device->Size());
            // For the 75-inch Lumen this asks for a name starting "Vantora Lumen 75", a number
            // containing "75LM5" and a description starting "75-inch".
            EXPECT_THAT(device->ModelName(), ::testing::StartsWith(line->ModelName() + " " + inches));
            EXPECT_THAT(device->ModelNumber(), ::testing::HasSubstr(inches + line->Series()));
            EXPECT_THAT(device->Description(), ::testing::StartsWith(inches + "-inch"));
            names.insert(device->ModelName());
            descriptions.insert(device->Description());
            numbers.insert(device->ModelNumber());
        }
    }
    // Compares the pictures themselves and not their addresses, so two files with the same image
    // are caught. Starting j after i takes each pair once: 15 pairs for six lines.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_FALSE(*pictures[i] == *pictures[j]) << i << ", " << j;
    }
    EXPECT_EQ(int(names.size()), devices);
    EXPECT_EQ(int(descriptions.size()), devices);
    EXPECT_EQ(int(numbers.size()), devices);
}

}  // namespace
}  // namespace CatalogueTest
