/*
 * Hands TemplateInstance to the component registry with its name spelled out as a string.
 */
#include "engine/content/RegisterContentComponents.h"

#include "engine/content/TemplateInstance.h"
#include "engine/core/ComponentTypes.h"

namespace Engine {

void RegisterContentComponents() { ComponentTypes::Register<TemplateInstance>("TemplateInstance"); }

}  // namespace Engine
