#pragma once

#include "framework/navigation/PageType.h"

#include <string_view>

namespace MVC::App::Navigation {

// Page types by class name (without namespace), so that content or a command line can name the
// page to open.
class PageTypeRegistry {
public:
    PageTypeRegistry() = delete;

    // Registering a type again is harmless; another class under a name already taken is an
    // Engine::InvalidOperationError.
    static void Register(const PageType& type);
    template <ConcretePage P>
    static void Register() {
        Register(PageType::Of<P>());
    }

    // The page type registered under `className`, or none.
    static PageType Find(std::string_view className);
    // The registered page type whose full name, namespaces included, is `typeName`
    // ("Examples::Pages::CountedPageController"), or none.
    static PageType FindByTypeName(std::string_view typeName);
};

}  // namespace MVC::App::Navigation
