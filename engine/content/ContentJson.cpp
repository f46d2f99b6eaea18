#include "engine/content/ContentJson.h"

#include "engine/content/ContentError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>
#include <vector>

namespace Engine {
namespace {

using Json = nlohmann::json;

// Messages quote short values whole and cut long ones.
constexpr std::size_t QuoteLimit = 40;

std::string Quote(const Json& value) {
    std::string text = value.dump();
    if (text.size() > QuoteLimit) text = text.substr(0, QuoteLimit) + "...";
    return text;
}

}  // namespace

Json ContentJson::Parse(std::string_view text, const std::string& file) {
    // The keys seen so far in each object being read, innermost last.
    std::vector<std::set<std::string, std::less<>>> openObjects;
    auto check = [&](int depth, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
            case Json::parse_event_t::array_start:
                if (depth >= MaxDepth) {
                    throw ContentError({file, "", ""}, fmt::format("nested deeper than {} levels", MaxDepth));
                }
                if (event == Json::parse_event_t::object_start) openObjects.emplace_back();
                break;
            case Json::parse_event_t::object_end:
                openObjects.pop_back();
                break;
            case Json::parse_event_t::key: {
                const auto& key = parsed.get_ref<const std::string&>();
                if (!openObjects.back().insert(key).second) {
                    throw ContentError({file, "", ""}, fmt::format("key \"{}\" appears twice in one object", key));
                }
                break;
            }
            default:
                break;
        }
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), check);
    } catch (const Json::exception& error) {
        // A syntax error, or a number beyond a double ("1e400"), which the parser reports as out of
        // range. Drop the library's "[json.exception.parse_error.101] " prefix; the rest says what.
        std::string_view message = error.what();
        if (const auto end = message.find("] "); message.starts_with('[') && end != std::string_view::npos) {
            message.remove_prefix(end + 2);
        }
        throw ContentError({file, "", ""}, fmt::format("not valid JSON: {}", message));
    }
}

std::string ContentJson::Describe(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "the boolean " + Quote(value);
        case Json::value_t::string: return "the string " + Quote(value);
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: return "the number " + Quote(value);
        case Json::value_t::array: return fmt::format("an array of {} values", value.size());
        case Json::value_t::object: return "an object " + Quote(value);
        default: return "a value of an unexpected kind";
    }
}

}  // namespace Engine
