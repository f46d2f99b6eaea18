#pragma once

#include <string>
#include <vector>

namespace Sim::Commands {

// What a failed expectation shows of what was there instead: the last few entries, quoted.
std::string Listing(const std::vector<std::string>& items);

}  // namespace Sim::Commands
