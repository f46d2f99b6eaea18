#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace TvGen {

using Json = nlohmann::ordered_json;

// Content files as people read them: keys in the order given, a value on one line when it fits,
// and numbers written as the shortest text that reads back to the same float.
class JsonText {
public:
    static std::string Format(const Json& value);
};

}  // namespace TvGen
