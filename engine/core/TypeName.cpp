/*
 * Makes compiler type names readable and cuts qualified names down to their last part.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string DemangledName(const char* mangledName) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangledName, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangledName);
}

std::string UnqualifiedName(std::string_view qualifiedName) {
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < qualifiedName.size(); ++i) {
        const char c = qualifiedName[i];
        if (c == '<' || c == '(') ++depth;
        if (c == '>' || c == ')') --depth;
        // Only a "::" outside brackets moves the start: "A::B<C::D>" gives "B<C::D>", and
        // "(anonymous namespace)::E" gives "E".
        if (depth == 0 && c == ':' && i + 1 < qualifiedName.size() && qualifiedName[i + 1] == ':') start = i + 2;
    }
    return std::string(qualifiedName.substr(start));
}

}  // namespace Engine
