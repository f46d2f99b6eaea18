#pragma once

#include "engine/core/Component.h"

namespace MVC::Core {

// Base of every view class: sits on the root object of a view's template, and transitions run
// their frame routines on it so that they end with the view.
class View : public Engine::Component {
protected:
    View() = default;
};

}  // namespace MVC::Core
