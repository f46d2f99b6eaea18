#pragma once

#include "engine/core/Errors.h"

namespace Engine {

// A content file that is missing or malformed; the message names the file and what is wrong.
class ContentError : public Error {
public:
    using Error::Error;
};

}  // namespace Engine
