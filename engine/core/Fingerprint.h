#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace Engine {

// A 64-bit FNV-1a hash of the values given, in order: enough to tell whether something drawn has
// changed since it was last drawn, not a defence against anyone crafting collisions.
class Fingerprint {
public:
    template <class T>
        requires std::is_trivially_copyable_v<T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (const unsigned char byte : bytes) Mix(byte);
    }
    void Add(std::string_view text) {
        Add(text.size());
        for (const char c : text) Mix(static_cast<unsigned char>(c));
    }

    std::uint64_t Value() const { return value_; }

private:
    void Mix(unsigned char byte) { value_ = (value_ ^ byte) * 0x100000001B3ull; }

    std::uint64_t value_ = 0xCBF29CE484222325ull;
};

}  // namespace Engine
