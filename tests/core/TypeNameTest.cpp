/*
 * Checks that a type's name can be cut down to its last part, first from plain strings in a table
 * and then from real types.
 */
#include "engine/core/TypeName.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

struct Outer {
    struct Inner {};
};
template <class T>
struct Box {};

TEST(TypeNameTest, TheUnqualifiedNameDropsNamespacesAndEnclosingClassesOnly) {
    struct Case {
        std::string qualified;
        std::string unqualified;
    };
    // The cut falls only at a "::" outside angle brackets: "A::Box<B::C>::Inner" gives "Inner",
    // while the "::" inside "Box<MVC::App::Page>" stays.
    const Case cases[] = {
        {"PageView", "PageView"},
        {"MVC::App::Page::PageView", "PageView"},
        {"Engine::Box<MVC::App::Page>", "Box<MVC::App::Page>"},
        {"A::Box<B::C>::Inner", "Inner"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(UnqualifiedName(c.qualified), c.unqualified) << c.qualified;
    EXPECT_EQ(UnqualifiedTypeName<Outer::Inner>(), "Inner");
    EXPECT_EQ(UnqualifiedTypeName<Box<Outer>>(), "Box<Engine::(anonymous namespace)::Outer>");
}

}  // namespace
}  // namespace Engine
