#pragma once

#include <memory>
#include <string>
#include <string_view>

// The host of the web map service whose directions pages the stores link to: a host name (labels
// of 1 to 63 letters, digits and hyphens, none starting or ending with a hyphen, joined by dots,
// 253 characters at most) with an optional port from 1 to 65535. Checked once when it is made;
// the stores of a list share it rather than each keeping a copy.
class MapServiceHost {
public:
    // No host: no link can be made.
    MapServiceHost() = default;
    // An Engine::ArgumentError quoting `host` and saying what is wrong when it is not such a name.
    explicit MapServiceHost(std::string_view host);

    // Empty for no host.
    std::string_view Text() const { return host ? std::string_view(*host) : std::string_view(); }

    bool operator==(const MapServiceHost& other) const { return Text() == other.Text(); }

private:
    std::shared_ptr<const std::string> host;
};
