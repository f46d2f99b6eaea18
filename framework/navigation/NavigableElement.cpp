/*
 * Builds a stack entry, moving both shared pointers in rather than copying them.
 */
#include "framework/navigation/NavigableElement.h"

namespace MVC::App::Navigation {

NavigableElement::NavigableElement(PageType type, std::shared_ptr<INavigable> element, std::shared_ptr<Bundle> args)
    : type(type), element(std::move(element)), args(std::move(args)) {}

}  // namespace MVC::App::Navigation
