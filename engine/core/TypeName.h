#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

// The readable C++ name of a type, with its namespaces ("MVC::App::Page::PageView").
std::string DemangledName(const char* mangledName);
inline std::string DemangledName(const std::type_info& type) { return DemangledName(type.name()); }

// The name without its namespaces or enclosing classes ("PageView"); template arguments keep theirs.
std::string UnqualifiedName(std::string_view qualifiedName);

template <class T>
std::string TypeName() {
    return DemangledName(typeid(T));
}

template <class T>
std::string UnqualifiedTypeName() {
    return UnqualifiedName(TypeName<T>());
}

}  // namespace Engine
