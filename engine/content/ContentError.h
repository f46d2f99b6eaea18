#pragma once

#include "engine/content/ContentLocation.h"
#include "engine/core/Errors.h"

#include <string>

namespace Engine {

// A content file that is missing or malformed; the message names the file and what is wrong, and
// for faults inside a template or data asset also the object and the field.
class ContentError : public Error {
public:
    // The message says it all; Where() holds nothing.
    using Error::Error;
    ContentError(ContentLocation where, const std::string& problem)
        : Error(where.Describe(problem)), where_(std::move(where)) {}

    const ContentLocation& Where() const { return where_; }

private:
    ContentLocation where_;
};

}  // namespace Engine
