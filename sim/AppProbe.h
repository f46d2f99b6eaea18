#pragma once

#include <string>

namespace Sim {

// What the page framework shows, read through its application object.
class AppProbe {
public:
    enum class Page { NoApplication, NoPage, Shown };
    struct TopPage {
        Page state = Page::NoApplication;
        std::string className;  // without namespace, when shown
    };

    // The class of the root navigator's top page.
    static TopPage Top();
};

}  // namespace Sim
