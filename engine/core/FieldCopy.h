#pragma once

#include "engine/core/FieldVisitor.h"

#include <functional>

namespace Engine {

// Copies the authored fields of one object to another of the same type, passing every object
// reference through `remap` (Instantiate points references inside a template at the clone).
class FieldCopy {
public:
    using Remap = std::function<Object*(Object*)>;
    using Describe = std::function<void(FieldVisitor&)>;

    static void Copy(const Describe& from, const Describe& to, const Remap& remap);

    template <class T>
    static void Copy(T& from, T& to, const Remap& remap) {
        Copy([&from](FieldVisitor& v) { from.DescribeFields(v); }, [&to](FieldVisitor& v) { to.DescribeFields(v); },
             remap);
    }
};

}  // namespace Engine
