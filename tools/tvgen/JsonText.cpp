/*
 * Turns a JSON value into indented text in one recursive pass. Format starts Write at indent 0,
 * and Write asks Inline for the one-line form of a value, keeping it when it fits and otherwise
 * giving each member its own line at a deeper indent. Every number goes through Number, so it
 * reads the same in either layout.
 */
#include "tools/tvgen/JsonText.h"

#include <charconv>
#include <string_view>

namespace TvGen {
namespace {

constexpr std::size_t LineWidth = 110;

std::string Number(const Json& value) {
    if (!value.is_number_float()) return value.dump();
    // Narrowing to float first lets to_chars find the short text: a stored 0.1f is 0.10000000149
    // as a double, yet comes out as 0.1.
    const auto number = static_cast<float>(value.get<double>());
    if (number == 0) return "0";  // and never "-0"
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, number);
    return std::string(text, result.ptr);
}

std::string Inline(const Json& value) {
    if (value.is_number()) return Number(value);
    if (value.is_object()) {
        std::string text = "{ ";
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            text += (first ? "" : ", ") + Json(key).dump() + ": " + Inline(member);
            first = false;
        }
        return value.empty() ? "{}" : text + " }";
    }
    if (value.is_array()) {
        std::string text = "[";
        for (std::size_t i = 0; i < value.size(); ++i) text += (i ? ", " : "") + Inline(value[i]);
        return text + "]";
    }
    return value.dump();
}

void Write(const Json& value, std::size_t indent, std::string& out) {
    const std::string single = Inline(value);
    if (indent + single.size() <= LineWidth || !value.is_structured() || value.empty()) {
        out += single;
        return;
    }
    const std::string inner(indent + 2, ' ');
    const bool object = value.is_object();
    out += object ? "{\n" : "[\n";
    std::size_t i = 0;
    // For an array, items() yields the indices as keys, so only objects print theirs.
    for (const auto& [key, member] : value.items()) {
        out += inner;
        if (object) out += Json(key).dump() + ": ";
        Write(member, indent + 2, out);
        out += ++i < value.size() ? ",\n" : "\n";
    }
    out += std::string(indent, ' ') + (object ? "}" : "]");
}

}  // namespace

std::string JsonText::Format(const Json& value) {
    std::string out;
    Write(value, 0, out);
    return out + "\n";
}

}  // namespace TvGen
