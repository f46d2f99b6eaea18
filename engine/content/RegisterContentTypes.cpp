/*
 * Hands TemplateInstance to the component registry by type alone, with no name argument.
 */
#include "engine/content/RegisterContentTypes.h"

#include "engine/content/TemplateInstance.h"
#include "engine/core/ComponentTypes.h"

namespace Engine {

void RegisterContentTypes() { ComponentTypes::Register<TemplateInstance>(); }

}  // namespace Engine
