/*
 * Runs the splash as a timed routine: it waits, then calls back.
 */
#include "examples/ExampleSplashPageView.h"

#include "engine/core/FieldVisitor.h"

namespace Examples::Pages {

void ExampleSplashPageView::ShowSplashAnimation(std::function<void()> callback) {
    StartRoutine(SplashAnimation(std::move(callback)));
}

// Static, with the callback taken by value, so the coroutine keeps its own copy across the wait.
Engine::Routine ExampleSplashPageView::SplashAnimation(std::function<void()> callback) {
    co_yield Engine::Wait::Seconds{AnimationDuration};
    // Calling an empty std::function would throw.
    if (callback) callback();
}

void ExampleSplashPageView::DescribeFields(Engine::FieldVisitor& visitor) {
    PageView::DescribeFields(visitor);
    visitor.Field("Background", Background);
    visitor.Field("Logo", Logo);
}

}  // namespace Examples::Pages
