#pragma once

#include <stdexcept>

namespace Window {

// No desktop window can be opened here; the message names what is missing.
class WindowUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Window
