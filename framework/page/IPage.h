#pragma once

#include "framework/navigation/INavigable.h"
#include "framework/page/ITransitionable.h"

namespace MVC::App::Page {

// A page: navigable and transitionable; the root navigator's element type.
class IPage : public Navigation::INavigable, public ITransitionable {};

}  // namespace MVC::App::Page
