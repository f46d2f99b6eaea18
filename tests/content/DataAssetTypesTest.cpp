#include "engine/content/DataAssetTypes.h"
#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct First : DataAsset {};
struct Second : DataAsset {};

// A name held by one class must not quietly start making another: files of that type would load
// as the second class while the first still reported the name as its own.
TEST(DataAssetTypesTest, OneNameMeansOneClass) {
    DataAssetTypes::Register<First>("Test.TakenRecord");
    DataAssetTypes::Register<First>("Test.TakenRecord");  // again: harmless
    EXPECT_THROW(DataAssetTypes::Register<Second>("Test.TakenRecord"), InvalidOperationError);
    EXPECT_THROW(DataAssetTypes::Register<First>("Test.AliasRecord"), InvalidOperationError);
    auto created = DataAssetTypes::Create("Test.TakenRecord");
    EXPECT_NE(dynamic_cast<First*>(created.get()), nullptr);
    EXPECT_EQ(DataAssetTypes::NameOf(Second{}), TypeName<Second>());
    EXPECT_FALSE(DataAssetTypes::Contains("Test.AliasRecord"));
}

namespace Records {
struct NamedByItsClass : DataAsset {};
}  // namespace Records

TEST(DataAssetTypesTest, TheAuthoredNameIsTheClassNameWithoutNamespaces) {
    DataAssetTypes::Register<Records::NamedByItsClass>();
    auto created = DataAssetTypes::Create("NamedByItsClass");
    ASSERT_NE(dynamic_cast<Records::NamedByItsClass*>(created.get()), nullptr);
    EXPECT_EQ(DataAssetTypes::NameOf(*created), "NamedByItsClass");
    EXPECT_THROW(DataAssetTypes::Register<Records::NamedByItsClass>("Test.OtherName"), InvalidOperationError);
}

}  // namespace
}  // namespace Engine
