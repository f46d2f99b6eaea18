#include "engine/core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <type_traits>

namespace Engine {
namespace {

// The power of ten of a decimal number's first digit that is not zero: 2 for "123", -3 for
// "0.00123", 7 for "1.5e7", read from the digits, as no type may hold the number; `text` is a whole
// number as from_chars reads it ([-]digits[.digits][e[+-]digits]), not zero. The exponent saturates
// far beyond any type's range.
std::int64_t LeadingPower(std::string_view text) {
    const std::size_t exponentAt = std::min(text.find_first_of("eE"), text.size());
    const std::string_view mantissa = text.substr(0, exponentAt);
    const auto point = static_cast<std::int64_t>(std::min(mantissa.find('.'), mantissa.size()));
    const auto first = static_cast<std::int64_t>(mantissa.find_first_of("123456789"));
    std::int64_t power = first < point ? point - first - 1 : point - first;
    std::string_view exponent = text.substr(std::min(exponentAt + 1, text.size()));
    const bool negative = exponent.starts_with('-');
    if (exponent.starts_with('-') || exponent.starts_with('+')) exponent.remove_prefix(1);
    std::int64_t shift = 0;
    for (const char digit : exponent) shift = std::min<std::int64_t>(shift * 10 + (digit - '0'), 1'000'000'000'000);
    return power + (negative ? -shift : shift);
}

}  // namespace

template <class T>
std::optional<T> NumberText::Parse(std::string_view text) {
    // from_chars reads no leading plus.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // A number too close to zero for the type is read as the zero it rounds to; only one too
        // large is out of range.
        if (error == std::errc::result_out_of_range && LeadingPower(text) < 0) {
            return text.starts_with('-') ? -T(0) : T(0);
        }
    }
    if (error != std::errc()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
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
