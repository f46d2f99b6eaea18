/*
 * Cuts a table line into fields and turns numeric fields into values. Split gives views into the
 * caller's text, which must outlive them, and trims nothing, so text fields keep their spaces.
 * ToFloat and ToInt both go through Read, which trims the field.
 */
#include "stores/TsvFields.h"

#include "engine/core/Errors.h"
#include "engine/core/MessageText.h"
#include "engine/core/NumberText.h"

#include <fmt/format.h>

#include <optional>

namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view space = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(space);
    // For a blank field `first` is npos, and substr would throw std::out_of_range.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

template <class Number>
Number Read(std::string_view text, std::string_view fieldName, std::string_view kind) {
    const std::optional<Number> value = Engine::NumberText::Parse<Number>(Trim(text));
    if (!value) {
        throw Engine::NumberFormatError(
            fmt::format("{} {} is not {}", fieldName, Engine::MessageText::Quote(text), kind));
    }
    return *value;
}

}  // namespace

std::vector<std::string_view> TsvFields::Split(std::string_view line, std::size_t maxFields) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    // With maxFields 2, a, tab, tab, b gives "a" and "". After a trailing tab, start equals the
    // line's length and substr yields an empty last field.
    while (fields.size() < maxFields) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            fields.push_back(line.substr(start));
            break;
        }
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    return fields;
}

float TsvFields::ToFloat(std::string_view text, std::string_view fieldName) {
    return Read<float>(text, fieldName, "a finite decimal number");
}

std::int32_t TsvFields::ToInt(std::string_view text, std::string_view fieldName) {
    return Read<std::int32_t>(text, fieldName, "a whole number");
}
