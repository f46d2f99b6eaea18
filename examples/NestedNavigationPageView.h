#pragma once

#include "framework/page/PageView.h"

namespace Examples::Pages {

// The host of a nested navigator: the nested pages build their views in its rectangle.
class NestedNavigationPageView : public MVC::App::Page::PageView {};

}  // namespace Examples::Pages
