#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// The readable C++ name of a type, with its namespaces ("MVC::App::Page::PageView").
std::string DemangledName(const char* mangledName);
inline std::string DemangledName(const std::type_info& type) { return DemangledName(type.name()); }

template <class T>
std::string TypeName() {
    return DemangledName(typeid(T));
}

}  // namespace Engine
