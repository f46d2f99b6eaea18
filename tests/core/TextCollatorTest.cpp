/*
 * Sorts lists of display labels with a collator built from a culture tag and compares them with
 * the order a reader of that culture expects. Other tests call the default collator directly,
 * where the sign of the three-way result and the less-than answer must agree, and check that a
 * malformed tag is reported by name.
 */
#include "engine/core/TextCollator.h"

#include "engine/core/Errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Engine {
namespace {

// Works on its own copy of the list. The stable sort keeps texts that compare equal in their input
// order, so the outcome depends on the collator alone.
std::vector<std::string> Sorted(std::vector<std::string> texts, const TextCollator& collator) {
    std::stable_sort(texts.begin(), texts.end(),
                     [&](const std::string& a, const std::string& b) { return collator.Less(a, b); });
    return texts;
}

TEST(TextCollator, OrdersAsTheCultureReadsNotByBytes) {
    struct Case {
        const char* name;
        const char* culture;
        std::vector<std::string> texts;
        std::vector<std::string> sorted;
    };
    // Byte order would fail the first row: 'H' (0x48) comes before 'h' (0x68), which would put HDR
    // ahead of hd. With case set aside, hd is a prefix of HDR and so comes first.
    const Case cases[] = {
        {"case matters only between otherwise equal texts",
         "en-US",
         {"HDR", "hd", "Full HD"},
         {"Full HD", "hd", "HDR"}},
        {"accents weigh more than case", "en-US", {"résumé", "Resume", "resume"}, {"resume", "Resume", "résumé"}},
        {"resolution labels",
         "en-US",
         {"8K", "4K UHD", "4K OLED", "4K Mini LED"},
         {"4K Mini LED", "4K OLED", "4K UHD", "8K"}},
        {"digits one by one, not as numbers", "en-US", {"8K", "10K"}, {"10K", "8K"}},
        {"an empty text first", "en-US", {"8K", ""}, {"", "8K"}},
        {"another culture, another order: ö after z in Swedish", "sv", {"ö", "z", "o"}, {"o", "z", "ö"}},
        {"and beside o in English", "en-US", {"ö", "z", "o"}, {"o", "ö", "z"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sorted(c.texts, TextCollator(c.culture)), c.sorted) << c.name;
    }
}

TEST(TextCollator, EqualTextsCompareEqualAndTheDefaultIsUsEnglish) {
    EXPECT_EQ(TextCollator::Default().Compare("4K UHD", "4K UHD"), 0);
    EXPECT_TRUE(TextCollator::Default().Less("hd", "HDR"));
    EXPECT_FALSE(TextCollator::Default().Less("HDR", "hd"));
    // The byte 0xff never occurs in valid UTF-8, so this text cannot be decoded as it stands;
    // comparing it must still give an order.
    EXPECT_LT(TextCollator::Default().Compare("ab", "\xff"), 0) << "a broken byte compares as a replacement character";
}

TEST(TextCollator, AnIllFormedCultureIsRefusedNamingIt) {
    try {
        TextCollator collator("not a tag!");
        FAIL() << "no error";
    } catch (const InvalidOperationError& error) {
        EXPECT_NE(std::string(error.what()).find("'not a tag!'"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace Engine
