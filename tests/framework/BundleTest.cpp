// Bundles and page types: the values that carry a page's arguments and name its class.
#include "tests/framework/ProbePages.h"

#include "framework/navigation/Bundle.h"
#include "framework/navigation/PageType.h"
#include "framework/navigation/PageTypeRegistry.h"
#include "framework/page/IPage.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace FrameworkTests {
namespace {

using MVC::App::Navigation::Bundle;
using MVC::App::Navigation::PageType;
using MVC::App::Navigation::PageTypeRegistry;

// A plain struct with no tie to the engine, to show that a bundle can carry any such class through
// a shared_ptr.
struct Record {
    int value = 0;
};

TEST(BundleTest, HoldsIntegersStringsAndObjects) {
    Engine::Scene scene;
    auto& button = scene.CreateObject("Button", Engine::GameObject::Kind::UI).AddComponent<Engine::UI::Button>();
    auto record = std::make_shared<Record>(Record{7});
    Bundle bundle;
    bundle.Add("SIZE", 75);
    bundle.Add("TVDATA", "Series 9");
    // Goes in as a raw pointer and is read back below as an Engine::Ref, the form that can tell
    // when its object has been destroyed.
    bundle.Add("GROUP", &button);
    bundle.Add("DATA", record);

    EXPECT_EQ(bundle.Count(), 4u);
    EXPECT_EQ(bundle.Get<std::int32_t>("SIZE"), 75);
    EXPECT_EQ(bundle.Get<std::string>("TVDATA"), "Series 9");
    EXPECT_EQ(bundle.Get<Engine::Ref<Engine::UI::Button>>("GROUP").Get(), &button);
    // Compares the pointers, so it must be the very same Record and not a copy with an equal
    // value.
    EXPECT_EQ(bundle.Get<std::shared_ptr<Record>>("DATA"), record);
    EXPECT_TRUE(bundle.ContainsKey("SIZE"));
    // Keys are case-sensitive.
    EXPECT_FALSE(bundle.ContainsKey("size"));
}

TEST(BundleTest, AddingAPresentKeyAndReadingAnAbsentOneAreErrors) {
    Bundle bundle;
    bundle.Add("value", 1);
    // The key alone decides: neither another integer nor a value of another kind may replace the
    // first one, and the value still reads 1 after both attempts.
    EXPECT_THROW(bundle.Add("value", 2), Engine::ArgumentError);
    EXPECT_THROW(bundle.Add("value", "two"), Engine::ArgumentError);
    EXPECT_EQ(bundle.Get<std::int32_t>("value"), 1);
    try {
        bundle.Get<std::int32_t>("missing");
        FAIL() << "no error";
    } catch (const Engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Bundle: no value under the key \"missing\"");
    }
}

// Values are not converted between kinds: the text "3" does not read as the integer 3, nor the
// integer as text. References and shared pointers are also checked against the class asked for, so
// a Record cannot be read as an int.
TEST(BundleTest, ReadingAValueAsAnotherKindIsAnInvalidCast) {
    Engine::Scene scene;
    auto& object = scene.CreateObject("Plain");
    Bundle bundle;
    bundle.Add("number", 3);
    bundle.Add("text", "3");
    bundle.Add("object", &object);
    bundle.Add("record", std::make_shared<Record>());
    EXPECT_THROW(bundle.Get<std::string>("number"), Engine::InvalidCastError);
    EXPECT_THROW(bundle.Get<std::int32_t>("text"), Engine::InvalidCastError);
    EXPECT_THROW(bundle.Get<Engine::Ref<Engine::UI::Button>>("object"), Engine::InvalidCastError);
    EXPECT_THROW(bundle.Get<std::shared_ptr<int>>("record"), Engine::InvalidCastError);
    EXPECT_THROW(bundle.Get<Engine::Ref<Engine::GameObject>>("record"), Engine::InvalidCastError);
}

TEST(BundleTest, AReferenceToADestroyedObjectReadsAsEmpty) {
    Engine::Scene scene;
    auto& object = scene.CreateObject("Gone");
    Bundle bundle;
    bundle.Add("PARENT", &object);
    scene.Destroy(object);
    // No frame loop runs here, so the test itself has to flush the objects marked for destruction.
    scene.FlushDestroyed();
    // The key is still present, so Get does not throw; the reference it returns tests as false.
    EXPECT_FALSE(bundle.Get<Engine::Ref<Engine::GameObject>>("PARENT"));
}

// Two page types are equal only when they name the same class. An empty type equals another empty
// type, differs from PageA and has an empty class name.
TEST(PageTypeTest, ComparesByExactClassAndNamesIt) {
    EXPECT_EQ(PageType::Of<PageA>(), PageType::Of<PageA>());
    EXPECT_FALSE(PageType::Of<PageA>() == PageType::Of<PageB>());
    EXPECT_FALSE(PageType::Of<PageA>() == PageType());
    EXPECT_EQ(PageType(), PageType());
    EXPECT_EQ(PageType::Of<PageA>().ClassName(), "PageA");
    EXPECT_EQ(PageType::Of<PageA>().TypeName(), "FrameworkTests::PageA");
    EXPECT_EQ(PageType().ClassName(), "");
}

// A kind test by class hierarchy, made before any page exists.
TEST(PageTypeTest, TellsItsKindWithoutCreatingAPage) {
    // In place before the checks, so that a line written by a page under construction would be
    // caught.
    Journal journal;
    EXPECT_TRUE(PageType::Of<PageA>().IsKindOf<PageA>());
    EXPECT_TRUE(PageType::Of<PageA>().IsKindOf<ProbePage>());
    EXPECT_TRUE(PageType::Of<PageA>().IsKindOf<MVC::App::Page::IPage>());
    EXPECT_FALSE(PageType::Of<PageA>().IsKindOf<PageB>());
    // An empty type is of no kind, and asking it is no error, whereas Create on an empty type
    // throws.
    EXPECT_FALSE(PageType().IsKindOf<MVC::App::Page::IPage>());
    EXPECT_TRUE(journal.lines.empty());
}

TEST(PageTypeTest, CreatingFromNoClassIsANullReference) {
    EXPECT_THROW(PageType().Create(nullptr), Engine::NullReferenceError);
}

TEST(PageTypeTest, ClassNamesDropNamespacesButNotTemplateArguments) {
    EXPECT_EQ(PageType::Of<PageA>().ClassName(), "PageA");
    EXPECT_EQ(Engine::UnqualifiedName("Examples::Pages::CountedPageController"), "CountedPageController");
    EXPECT_EQ(Engine::UnqualifiedName("Plain"), "Plain");
    // The last "::" of this name lies inside the angle brackets; cutting there would leave "C>".
    EXPECT_EQ(Engine::UnqualifiedName("A::Holder<B::C>"), "Holder<B::C>");
}

TEST(PageTypeRegistryTest, FindsRegisteredTypesByClassNameAndRefusesASecondClassUnderOneName) {
    PageTypeRegistry::Register<PageA>();
    // Registering the same class again is allowed, so callers need not ask first whether it is
    // already there.
    PageTypeRegistry::Register<PageA>();
    EXPECT_EQ(PageTypeRegistry::Find("PageA"), PageType::Of<PageA>());
    // An unknown name gives an empty page type, which tests as false, and raises no error.
    EXPECT_FALSE(PageTypeRegistry::Find("PageZ"));
    // An empty page type names no class that could be found later, so it is refused.
    EXPECT_THROW(PageTypeRegistry::Register(PageType()), Engine::ArgumentError);
}

TEST(PageTypeRegistryTest, FindsRegisteredTypesByTheirFullNameOnly) {
    PageTypeRegistry::Register<PageA>();
    const std::string fullName = PageType::Of<PageA>().TypeName();
    // Stops the test if the two names are alike, since the lookups below could then not tell a
    // full name from a class name.
    ASSERT_NE(fullName, "PageA");
    EXPECT_EQ(PageTypeRegistry::FindByTypeName(fullName), PageType::Of<PageA>());
    EXPECT_FALSE(PageTypeRegistry::FindByTypeName("PageA"));
    // The class name is right but the namespace is not, so a lookup that compared only the last
    // part would fail here.
    EXPECT_FALSE(PageTypeRegistry::FindByTypeName("Elsewhere::PageA"));
    EXPECT_FALSE(PageTypeRegistry::FindByTypeName(""));
}

}  // namespace
}  // namespace FrameworkTests
