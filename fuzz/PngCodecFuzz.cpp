// PNG files come from the content and, through pngshrink, from whoever runs it: any bytes must give
// a picture or a ContentError, never a crash; a picture read must read back the same once
// written; and one opened to be decoded later must show what decoding at once gives.

#include "engine/content/ContentError.h"
#include "engine/content/PngCodec.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

namespace {

std::optional<Engine::Picture> Decoded(std::span<const std::uint8_t> bytes) {
    try {
        return Engine::PngCodec::Decode(bytes, "fuzz input");
    } catch (const Engine::ContentError&) {
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<Engine::Picture> picture = Decoded({data, size});
    std::optional<Engine::Picture> opened;
    try {
        opened = Engine::PngCodec::Open({data, data + size}, "fuzz input");
    } catch (const Engine::ContentError&) {
        // refused by its header alone, which Decode must then refuse as well
    }
    if (picture && !(opened && *opened == *picture)) std::abort();
    if (!picture) return 0;
    const std::optional<Engine::Picture> again = Decoded(Engine::PngCodec::Encode(*picture));
    if (!again || !(*again == *picture)) std::abort();
    return 0;
}
