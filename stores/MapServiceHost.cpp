/*
 * Checks a host name with an optional port and keeps the text once it passes. The fault functions
 * return the reason for a refusal, or nothing when the text is fine; the constructor checks the
 * name, then the port, and throws with the first reason found.
 */
#include "stores/MapServiceHost.h"

#include "engine/core/Errors.h"
#include "engine/core/MessageText.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

constexpr std::size_t LongestName = 253;
constexpr std::size_t LongestLabel = 63;

// ASCII ranges only: std::isalnum would follow the locale and is undefined for a negative char.
bool IsLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

std::optional<std::string> LabelFault(std::string_view label) {
    if (label.empty()) return "a label is empty";
    if (label.size() > LongestLabel) return fmt::format("a label is longer than {} characters", LongestLabel);
    if (label.front() == '-' || label.back() == '-') return "a label starts or ends with a hyphen";
    const auto other = std::find_if(label.begin(), label.end(), [](char c) { return !IsLetterOrDigit(c) && c != '-'; });
    if (other != label.end()) {
        const std::string_view character = label.substr(static_cast<std::size_t>(other - label.begin()), 1);
        return fmt::format("{} is not a letter, digit, hyphen or dot", Engine::MessageText::Quote(character));
    }
    return std::nullopt;
}

std::optional<std::string> NameFault(std::string_view name) {
    if (name.empty()) return "it is empty";
    if (name.size() > LongestName) return fmt::format("it is longer than {} characters", LongestName);
    for (std::size_t start = 0;;) {
        const std::size_t dot = name.find('.', start);
        // After the last dot, npos - start still exceeds what is left, so substr takes the rest.
        // "a..b" and "a." each yield an empty label and are refused.
        if (auto fault = LabelFault(name.substr(start, dot - start))) return fault;
        if (dot == std::string_view::npos) return std::nullopt;
        start = dot + 1;
    }
}

std::optional<std::string> PortFault(std::string_view port) {
    int number = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
    // The empty test must come before front(). "80a" parses as 80 but stops short of the end,
    // "99999999999" is out of range for int, and "0080" passes as 80.
    if (port.empty() || port.front() < '0' || port.front() > '9' || error != std::errc() ||
        end != port.data() + port.size() || number < 1 || number > 65535) {
        return fmt::format("the port {} is not a number from 1 to 65535", Engine::MessageText::Quote(port));
    }
    return std::nullopt;
}

}  // namespace

MapServiceHost::MapServiceHost(std::string_view text) {
    const std::size_t colon = text.find(':');
    // Without a colon, npos makes this the whole text. Only the first colon splits: "a:1:2" leaves
    // "1:2" as the port, which is refused.
    std::optional<std::string> fault = NameFault(text.substr(0, colon));
    if (!fault && colon != std::string_view::npos) fault = PortFault(text.substr(colon + 1));
    if (fault) {
        throw Engine::ArgumentError(fmt::format("{} is not a host name (such as www.example.com): {}",
                                                Engine::MessageText::Quote(text), *fault));
    }
    host = std::make_shared<const std::string>(text);
}
