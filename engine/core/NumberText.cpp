/*
 * Parses with from_chars, then rejects leftovers and non-finite values.
 */
#include "engine/core/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <type_traits>

namespace Engine {

template <class T>
std::optional<T> NumberText::Parse(std::string_view text) {
    // from_chars reads no leading plus.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text gives an error; "12x" parses as 12 but stops at the x, so end falls short.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars itself accepts "inf" and "nan".
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// The template body is visible only here, so another T needs its own instantiation line.
template std::optional<float> NumberText::Parse<float>(std::string_view);
template std::optional<double> NumberText::Parse<double>(std::string_view);
template std::optional<int> NumberText::Parse<int>(std::string_view);
template std::optional<std::int64_t> NumberText::Parse<std::int64_t>(std::string_view);

}  // namespace Engine
