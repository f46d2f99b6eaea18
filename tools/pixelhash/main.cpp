// pixelhash FILE.png...: prints "HASH WIDTHxHEIGHT FILE" for each picture, HASH being 64-bit FNV-1a
// over its decoded RGBA pixels, so that two files hold the same picture exactly when their lines
// agree, whatever compression wrote them.
#include "engine/content/PngCodec.h"

#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <iostream>

namespace {

std::uint64_t Fnv1a(std::span<const std::uint8_t> bytes) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 0x100000001b3u;
    return hash;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: pixelhash FILE.png...\n";
        return 2;
    }
    int status = 0;
    for (int file = 1; file < argc; ++file) {
        try {
            const Engine::Picture picture = Engine::PngCodec::ReadFile(argv[file]);
            std::cout << fmt::format("{:016x} {}x{} {}\n", Fnv1a(picture.Bytes()), picture.Width(), picture.Height(),
                                     argv[file]);
        } catch (const std::exception& failure) {
            std::cerr << "pixelhash: " << failure.what() << '\n';
            status = 1;
        }
    }
    return status;
}
