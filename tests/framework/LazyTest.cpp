/*
 * Checks that a lazy value runs its factory on the first read only and then keeps the result, even
 * when that result is null or empty. Factories count their calls in a captured local and Widget
 * counts its constructions in a static, so a test can tell a stored result from a repeated
 * computation.
 */
#include "framework/util/Lazy.h"

#include "engine/core/Errors.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using MVC::Util::Lazy;

struct Widget {
    static inline int constructed = 0;
    Widget() { ++constructed; }
};

TEST(LazyTest, FactoryReturningNoneRunsOnceAndCountsAsLoaded) {
    int calls = 0;
    Lazy<std::shared_ptr<Widget>> lazy([&] {
        ++calls;
        return std::shared_ptr<Widget>();
    });
    EXPECT_FALSE(lazy.IsLoaded());
    EXPECT_EQ(lazy.Value(), nullptr);
    EXPECT_EQ(lazy.Value(), nullptr);
    EXPECT_TRUE(lazy.IsLoaded());
    EXPECT_EQ(calls, 1);
}

TEST(LazyTest, FactoryReturningAnEmptyValueRunsOnce) {
    int calls = 0;
    Lazy<std::string> lazy([&] {
        ++calls;
        return std::string();
    });
    lazy.Value();
    lazy.Value();
    EXPECT_EQ(calls, 1);
}

TEST(LazyTest, NothingRunsBeforeTheFirstRead) {
    int calls = 0;
    // The factory returns the raised count, so a second run would show up as 2 on the second read.
    const Lazy<int> lazy([&] { return ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(lazy.Value(), 1);
    EXPECT_EQ(lazy.Value(), 1);
}

TEST(LazyTest, DefaultLazyReadsAsNone) {
    Lazy<std::shared_ptr<Widget>> lazy;
    EXPECT_EQ(lazy.Value(), nullptr);
    EXPECT_TRUE(lazy.IsLoaded());
}

TEST(LazyTest, ParameterlessConstructorMakesOneNewObjectPerLazyOnFirstRead) {
    // The counter is shared by all tests in the binary, so only the difference from its starting
    // value means anything.
    const int before = Widget::constructed;
    auto first = Lazy<std::shared_ptr<Widget>>::ForParameterlessConstructor();
    auto second = Lazy<std::shared_ptr<Widget>>::ForParameterlessConstructor();
    EXPECT_EQ(Widget::constructed, before) << "creating the Lazy must not create the object";
    ASSERT_NE(first.Value(), nullptr);
    EXPECT_EQ(first.Value(), first.Value());
    EXPECT_NE(first.Value(), second.Value());
    EXPECT_EQ(Widget::constructed, before + 2);
}

TEST(LazyTest, ReadWithoutFactoryIsANullReferenceError) {
    // An explicitly empty factory is not the default constructor: reading throws, and the failed
    // read leaves the value unloaded.
    Lazy<int> lazy{Lazy<int>::Factory()};
    EXPECT_THROW(lazy.Value(), Engine::NullReferenceError);
    EXPECT_FALSE(lazy.IsLoaded());
}

}  // namespace
