#pragma once

#include <nlohmann/json_fwd.hpp>

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The JSON side of content files: strict parsing and the wording of values in error messages.
class ContentJson {
public:
    // Containers nested deeper than this are refused; authored files stay far below it, and the
    // readers above recurse once per level.
    static constexpr int MaxDepth = 256;

    // Parses one JSON document; a syntax error, a key given twice in one object or nesting
    // beyond MaxDepth is a ContentError naming `file`.
    static nlohmann::json Parse(std::string_view text, const std::string& file);

    // Where the text holds a NUL byte, "a NUL byte at line 2, column 5 (JSON text holds none)", or
    // nothing. The library takes a NUL for the end of the text, so anything after it would go
    // unread; a reader refuses it first.
    static std::optional<std::string> NulByte(std::string_view text);

    // "a string \"abc\"", "the number 1.5", "an object": how messages name what they found.
    static std::string Describe(const nlohmann::json& value);

    // What a JSON parse error says, where and what, without the library's
    // "[json.exception.parse_error.101] " prefix and with the text it quotes bounded.
    static std::string ParseErrorText(const std::exception& error);
};

}  // namespace Engine
