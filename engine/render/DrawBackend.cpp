#include "engine/render/DrawBackend.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>

namespace Engine {

void ThrowForeignTarget(std::string_view backend) {
    throw ArgumentError(fmt::format("{}: the target was made by another backend", backend));
}

void DrawBackend::Present(const DrawTarget&) {
    throw InvalidOperationError(
        fmt::format("the {} backend has no display surface to present on: read the screen back instead", Name()));
}

}  // namespace Engine
