#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

// An object living on the native side, known to the engine by handle alone.
struct NativeObject {
    std::uint64_t handle = 0;
    bool operator==(const NativeObject&) const = default;
};

// A native call's argument: a null reference, a string, an int or a native object.
using NativeArg = std::variant<std::nullptr_t, std::string, int, NativeObject>;

// The platform's bridge to its native classes (Java on Android). Every failure the native side
// raises, or the bridge meets (an unknown class or method, arguments that fit no signature), is a
// NativeError thrown to the caller. Main thread only.
class NativeBridge {
public:
    virtual ~NativeBridge() = default;
    // The app's current activity, as the engine's player holds it.
    virtual NativeObject CurrentActivity() = 0;
    virtual NativeObject Construct(const std::string& className, const std::vector<NativeArg>& args) = 0;
    // Calls an instance method whose result, if any, is dropped.
    virtual void Call(const NativeObject& object, const std::string& method, const std::vector<NativeArg>& args) = 0;
};

}  // namespace Engine
