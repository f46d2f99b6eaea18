#include "engine/content/ContentJson.h"

#include "engine/content/ContentError.h"
#include "engine/core/MessageText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {
namespace {

using Json = nlohmann::json;

// A string between quotes, any other value as JSON writes it; bounded either way.
std::string Quote(const Json& value) {
    if (value.is_string()) return MessageText::Quote(value.get_ref<const std::string&>());
    return MessageText::Excerpt(value.dump());
}

// Builds the document as the parser reads it, refusing a key given twice in one object and nesting
// beyond MaxDepth. The library's own filtering parser is not used: it rescans a container's elements
// each time an object inside it ends, which is quadratic in the number of siblings.
class StrictDocumentBuilder final : public nlohmann::json_sax<Json> {
public:
    explicit StrictDocumentBuilder(const std::string& file) : file_(file) {}

    Json Take() && {
        if (error_) throw ContentError({file_, "", ""}, *error_);
        return std::move(root_);
    }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t& value) override { return Add(Json::binary(std::move(value))); }

    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }

    bool key(string_t& key) override {
        auto [member, added] = open_.back()->emplace(key, nullptr);
        if (!added) return Fail(fmt::format("key {} appears twice in one object", MessageText::Quote(key)));
        member_ = &member.value();
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        // A syntax error, or a number beyond a double ("1e400"), which the parser reports as out of
        // range.
        return Fail(fmt::format("not valid JSON: {}", ContentJson::ParseErrorText(error)));
    }

private:
    // Puts a value where the document stands: the root, the next element of the open array, or the
    // member whose key came last. Elements are only added to the innermost open container, so the
    // addresses of the open ones stay valid.
    Json& Place(Json value) {
        if (open_.empty()) return root_ = std::move(value);
        Json& container = *open_.back();
        if (!container.is_array()) return *member_ = std::move(value);
        container.push_back(std::move(value));
        return container.back();
    }
    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json container) {
        if (open_.size() >= ContentJson::MaxDepth) {
            return Fail(fmt::format("nested deeper than {} levels", ContentJson::MaxDepth));
        }
        open_.push_back(&Place(std::move(container)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }
    bool Fail(std::string problem) {
        error_ = std::move(problem);
        return false;
    }

    const std::string& file_;
    Json root_;
    std::vector<Json*> open_;  // the containers being read, innermost last
    Json* member_ = nullptr;   // the value of the key read last
    std::optional<std::string> error_;
};

}  // namespace

Json ContentJson::Parse(std::string_view text, const std::string& file) {
    if (const auto nul = NulByte(text)) throw ContentError({file, "", ""}, "not valid JSON: " + *nul);
    StrictDocumentBuilder builder(file);
    Json::sax_parse(text, &builder);
    return std::move(builder).Take();
}

std::optional<std::string> ContentJson::NulByte(std::string_view text) {
    const auto at = text.find('\0');
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view before = text.substr(0, at);
    const auto lineStart = before.rfind('\n');
    const std::size_t column = lineStart == std::string_view::npos ? at + 1 : at - lineStart;
    return fmt::format("a NUL byte at line {}, column {} (JSON text holds none)",
                       std::count(before.begin(), before.end(), '\n') + 1, column);
}

std::string ContentJson::ParseErrorText(const std::exception& error) {
    std::string_view message = error.what();
    if (const auto end = message.find("] "); message.starts_with('[') && end != std::string_view::npos) {
        message.remove_prefix(end + 2);
    }
    // The library quotes the token it failed in whole, which can be most of the file.
    std::size_t token = std::string_view::npos;
    for (const std::string_view before : {"; last read: '", "number overflow parsing '"}) {
        if (const auto at = message.find(before); at != std::string_view::npos) token = at + before.size();
    }
    if (token == std::string_view::npos) return std::string(message);
    const auto expected = message.rfind("; expected ");
    std::string_view quoted = message.substr(token, expected < token ? std::string_view::npos : expected - token);
    if (quoted.ends_with('\'')) quoted.remove_suffix(1);
    return fmt::format("{}{}{}", message.substr(0, token), MessageText::Excerpt(quoted),
                       message.substr(token + quoted.size()));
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
