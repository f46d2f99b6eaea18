/*
 * Fills the target with one opaque colour and packs that colour's bytes into a revision number.
 */
#include "engine/render/SolidColorFeed.h"

#include "engine/content/Rgba8.h"
#include "engine/render/DrawBackend.h"

namespace Engine {

void SolidColorFeed::Draw(DrawBackend& backend, DrawTarget&) { backend.Clear(color_.WithAlpha(1.0f)); }

std::optional<std::uint64_t> SolidColorFeed::Revision() const {
    const Rgba8 colour = Rgba8::FromColor(color_.WithAlpha(1.0f));
    // Red 1, green 2, blue 3 give 0x010203.
    return (std::uint64_t{colour.r} << 16) | (std::uint64_t{colour.g} << 8) | colour.b;
}

}  // namespace Engine
