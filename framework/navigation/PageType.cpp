#include "framework/navigation/PageType.h"

#include "engine/core/Errors.h"

namespace MVC::App::Navigation {

bool PageType::operator==(const PageType& other) const {
    if (!info || !other.info) return info == other.info;
    return info->type == other.info->type;
}

std::string PageType::TypeName() const { return info ? info->typeName : std::string(); }

std::string PageType::ClassName() const { return info ? info->className : std::string(); }

std::shared_ptr<INavigable> PageType::Create(std::shared_ptr<Bundle> args) const {
    if (!info) throw Engine::NullReferenceError("PageType.Create: the page type names no class");
    return info->create(*info, std::move(args));
}

std::string PageType::ClassNameOf(std::string_view qualifiedName) {
    // Template arguments may hold "::" of their own; the class's own name ends before them.
    const auto templateStart = qualifiedName.find('<');
    const auto lastScope = qualifiedName.substr(0, templateStart).rfind("::");
    return std::string(lastScope == std::string_view::npos ? qualifiedName : qualifiedName.substr(lastScope + 2));
}

}  // namespace MVC::App::Navigation
