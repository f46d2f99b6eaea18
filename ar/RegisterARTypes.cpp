#include "ar/RegisterARTypes.h"

#include "ar/TVAnchoringController.h"

#include "engine/core/ComponentTypes.h"

void RegisterARTypes() { Engine::ComponentTypes::Register<TVAnchoringController>(); }
