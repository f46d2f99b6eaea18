/*
 * Clones a component's class but not its field values: the prototype's dynamic type is looked up
 * as a registered name, and a new instance is created from that name.
 */
#include "engine/core/ComponentTypes.h"

#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"

namespace Engine {

std::unique_ptr<Component> ComponentTypes::CreateLike(const Component& prototype) {
    const std::string* name = RegisteredName(typeid(prototype));
    if (!name) {
        throw InvalidOperationError("Cannot clone component " + DemangledName(typeid(prototype)) + " on '" +
                                    prototype.GetGameObject().Path() + "': its class is not registered");
    }
    return Create(*name);
}

}  // namespace Engine
