#pragma once

#include "framework/navigation/NavigableElement.h"
#include "framework/navigation/NavigationBehavior.h"

#include <cstddef>
#include <vector>

namespace MVC::App::Navigation {

// The navigator's last-in-first-out stack. Its elements own their pages: an element that leaves
// releases its page unless something else (a running outro) still holds it.
class NavigationStack {
public:
    void UpdateUsing(NavigableElement newNavigable, NavigationBehavior behavior);

    // The top element, taken off; an empty stack is an Engine::InvalidOperationError.
    NavigableElement Pop();
    // The top element, or nullptr.
    const NavigableElement* Peek() const;
    std::size_t Count() const { return elements.size(); }
    bool Empty() const { return elements.empty(); }

private:
    void AddNavigable(NavigableElement newNavigable);
    void ReplaceTop(NavigableElement newNavigable);
    void ClearThenAdd(NavigableElement newNavigable);

    std::vector<NavigableElement> elements;
};

}  // namespace MVC::App::Navigation
