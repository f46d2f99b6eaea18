#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The fields of one line of a store file. Numeric fields are trimmed of surrounding white space,
// then read in full with a point as the decimal separator, whatever the locale; a leading plus is
// allowed. Anything else in the field (and for floats inf, nan or a value beyond the float range)
// is an Engine::NumberFormatError naming the field and quoting it (Engine::MessageText).
class TsvFields {
public:
    TsvFields() = delete;

    // The line's fields, split at every tab, at most `maxFields` of them (the rest is ignored);
    // two tabs in a row give an empty field, a line without a tab one field.
    static std::vector<std::string_view> Split(std::string_view line, std::size_t maxFields);

    static float ToFloat(std::string_view text, std::string_view fieldName);
    static std::int32_t ToInt(std::string_view text, std::string_view fieldName);
};
