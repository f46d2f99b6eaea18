/*
 * Raises the error for using an empty Ref, keeping Errors.h out of the template's header.
 */
#include "engine/core/Ref.h"

#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"

namespace Engine::RefDetail {

void ThrowEmpty(const std::type_info& target) {
    throw NullReferenceError("Ref<" + DemangledName(target) + ">: used while empty or after its target was destroyed");
}

}  // namespace Engine::RefDetail
