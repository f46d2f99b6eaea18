/*
 * Keeps the navigator's elements with the top at the back and applies a behaviour to them.
 * UpdateUsing picks one of three private-style steps, which all end in AddNavigable, so the new
 * element is on top after each success.
 */
#include "framework/navigation/NavigationStack.h"

#include "engine/core/Errors.h"

#include <string>

namespace MVC::App::Navigation {

// With A and B on the stack and C arriving, AddToStack gives A, B, C; ReplaceTop gives A, C;
// ClearThenAdd gives just C.
void NavigationStack::UpdateUsing(NavigableElement newNavigable, NavigationBehavior behavior) {
    switch (behavior) {
        case NavigationBehavior::AddToStack: return AddNavigable(std::move(newNavigable));
        case NavigationBehavior::ReplaceTop: return ReplaceTop(std::move(newNavigable));
        case NavigationBehavior::ClearThenAdd: return ClearThenAdd(std::move(newNavigable));
    }
    // Reached only by a value outside the enum, such as a cast from 3.
    throw Engine::ArgumentError("NavigationStack.UpdateUsing: unknown behaviour " +
                                std::to_string(static_cast<int>(behavior)));
}

NavigableElement NavigationStack::Pop() {
    if (elements.empty()) throw Engine::InvalidOperationError("NavigationStack: cannot pop, the stack is empty");
    // Moved out first, because pop_back destroys the slot.
    NavigableElement top = std::move(elements.back());
    elements.pop_back();
    return top;
}

// The pointer refers into the stack, so do not keep it across a change.
const NavigableElement* NavigationStack::Peek() const { return elements.empty() ? nullptr : &elements.back(); }

void NavigationStack::AddNavigable(NavigableElement newNavigable) { elements.push_back(std::move(newNavigable)); }

void NavigationStack::ReplaceTop(NavigableElement newNavigable) {
    // On an empty stack this throws, and the new element is not added.
    Pop();
    AddNavigable(std::move(newNavigable));
}

void NavigationStack::ClearThenAdd(NavigableElement newNavigable) {
    elements.clear();
    AddNavigable(std::move(newNavigable));
}

}  // namespace MVC::App::Navigation
