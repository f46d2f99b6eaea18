#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

// A number as people write it in scripts and data files: the whole text is the number, read with
// a point as the decimal separator whatever the locale, a leading plus allowed; a floating-point
// value must be finite (no inf or nan). Nothing when the text is anything else or out of range.
class NumberText {
public:
    NumberText() = delete;

    // T is float, double, int or std::int64_t.
    template <class T>
    static std::optional<T> Parse(std::string_view text);
};

}  // namespace Engine
