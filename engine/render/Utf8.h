#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Decodes UTF-8 text for layout. A malformed sequence becomes one U+FFFD and decoding goes on,
// so authored text with a stray byte still shows everything else.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace Engine
