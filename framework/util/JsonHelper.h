#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace MVC::Util {

// Reads JSON text whose top level is an array or a single value, which the object reader alone
// does not take, by wrapping it in an object first.
class JsonHelper {
public:
    template <typename T>
    struct Wrapper {
        T WrappedObject{};

        friend void from_json(const nlohmann::json& json, Wrapper& wrapper) {
            json.at("WrappedObject").get_to(wrapper.WrappedObject);
        }
    };

    JsonHelper() = delete;

    // None or empty text gives T's default. The reader's errors (nlohmann::json::parse_error for
    // bad text, type_error for a value that is not a T) pass to the caller.
    template <typename T>
    static T FromJson(std::optional<std::string_view> json) {
        if (!json || json->empty()) return T{};
        return FromWrappedJson<T>(*json);
    }

private:
    template <typename T>
    static T FromWrappedJson(std::string_view json) {
        std::string wrapped = "{ \"WrappedObject\": ";
        wrapped.append(json);
        wrapped += "}";
        return nlohmann::json::parse(wrapped).get<Wrapper<T>>().WrappedObject;
    }
};

}  // namespace MVC::Util
