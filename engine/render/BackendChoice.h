#pragma once

#include "engine/core/Errors.h"
#include "engine/render/DrawBackend.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Engine {

// The drawing backends a renderer can be given. Pictures that tests compare come from Software,
// which depends on no driver.
enum class BackendKind { Software, Gles };

// A backend that cannot be made in this build or on this machine; the message says what is missing.
class BackendUnavailableError : public Error {
public:
    using Error::Error;
};

// What a backend is called on a command line: "software", "gles".
std::string_view BackendName(BackendKind kind);
// The kind named so; none for another word.
std::optional<BackendKind> BackendNamed(std::string_view name);

// A new backend of the kind; a BackendUnavailableError when it cannot be made here.
std::unique_ptr<DrawBackend> MakeBackend(BackendKind kind);

}  // namespace Engine
