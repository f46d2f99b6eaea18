#pragma once

namespace MVC::App::Navigation {

// How the stack changes once the new page is shown.
enum class NavigationBehavior {
    AddToStack = 0,    // push the new element
    ReplaceTop = 1,    // pop the top element, then push
    ClearThenAdd = 2,  // remove every element, then push
};

}  // namespace MVC::App::Navigation
