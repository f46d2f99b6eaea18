#pragma once

#include "framework/navigation/Bundle.h"

#include "engine/core/Errors.h"

#include <string_view>

// The value under `key` when it is a T (Engine::Ref<U> or std::shared_ptr<U>), else an empty one:
// rows take what they are given and do without a value of another kind. An absent key is still
// the caller's error, an Engine::ArgumentError.
template <class T>
T BundleValueIfKind(const MVC::App::Navigation::Bundle& args, std::string_view key) {
    try {
        return args.Get<T>(key);
    } catch (const Engine::InvalidCastError&) {
        return T();
    }
}
