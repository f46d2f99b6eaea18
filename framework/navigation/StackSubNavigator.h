#pragma once

#include "framework/navigation/StackNavigator.h"

#include "engine/core/Errors.h"

namespace MVC::App::Navigation {

// A navigator nested in a page: going back past its first page makes the parent navigator go
// back, which hides the hosting page.
template <NavigatorElement T>
class StackSubNavigator : public StackNavigator<T> {
public:
    explicit StackSubNavigator(INavigator* parent) : parentNavigator(parent) {}

    INavigator* ParentNavigator() const { return parentNavigator; }
    void SetParentNavigator(INavigator* parent) { parentNavigator = parent; }

protected:
    // With the parent's own default back transition.
    void Escape() override {
        if (!parentNavigator) {
            throw Engine::NullReferenceError(
                "StackSubNavigator: going back past the first page needs a parent navigator");
        }
        parentNavigator->Back();
    }

private:
    INavigator* parentNavigator;
};

}  // namespace MVC::App::Navigation
