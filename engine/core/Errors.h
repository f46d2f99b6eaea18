#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// Base of every error the engine and the code above it raise on misuse.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

class InvalidCastError : public Error {
public:
    using Error::Error;
};

class InvalidOperationError : public Error {
public:
    using Error::Error;
};

class NullReferenceError : public Error {
public:
    using Error::Error;
};

class DivideByZeroError : public Error {
public:
    using Error::Error;
};

class NumberFormatError : public Error {
public:
    using Error::Error;
};

class ArgumentError : public Error {
public:
    using Error::Error;
};

// Raised by native code, or by the bridge to it, and passed on to the caller.
class NativeError : public Error {
public:
    using Error::Error;
};

}  // namespace Engine
