#pragma once

#include "engine/core/Errors.h"

#include <string>

namespace MVC::App::Page {

// The framework's error for a state it cannot work in, such as a view resource that does not load.
class InvalidStateException : public Engine::Error {
public:
    InvalidStateException() : Engine::Error("The framework is in an invalid state") {}
    explicit InvalidStateException(const std::string& message) : Engine::Error(message) {}
};

}  // namespace MVC::App::Page
