#pragma once

namespace MVC::App::Navigation {

class INavigator;

// What a navigator keeps on its stack.
class INavigable {
public:
    virtual ~INavigable() = default;

    // Tells the element which navigator owns it.
    virtual void SetNavigator(INavigator* navigator) = 0;
    // Offers the back press; true means the element consumed it and the navigator stays.
    virtual bool HandleBackButtonPressed() = 0;
};

}  // namespace MVC::App::Navigation
