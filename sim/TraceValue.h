#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Sim {

// A value as the trace carries it: text, a whole or a real number, true/false or null.
class TraceValue {
public:
    using Variant = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string>;

    TraceValue(std::nullptr_t = nullptr) {}
    TraceValue(bool value) : value_(value) {}
    TraceValue(int value) : value_(std::int64_t{value}) {}
    TraceValue(std::int64_t value) : value_(value) {}
    TraceValue(double value) : value_(value) {}
    TraceValue(const char* text) : value_(std::string(text)) {}
    TraceValue(std::string_view text) : value_(std::string(text)) {}
    TraceValue(std::string text) : value_(std::move(text)) {}

    const Variant& Value() const { return value_; }
    bool operator==(const TraceValue&) const = default;

private:
    Variant value_;
};

// Named values in the order they were given; names may repeat.
using TraceParams = std::vector<std::pair<std::string, TraceValue>>;

}  // namespace Sim
