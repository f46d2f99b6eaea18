#pragma once

#include "examples/ExampleSplashPageView.h"

#include "framework/page/Page.h"

namespace Examples::Pages {

// Shows the splash for a few seconds, then moves on to the nested pages, leaving the stack.
// It has no Bundle constructor: the navigator warns and builds it without arguments.
class ExampleSplashPageController : public MVC::App::Page::Page<ExampleSplashPageView> {
public:
    ExampleSplashPageController();

    virtual void ShowNextPage();

protected:
    void OnStart() override;
};

}  // namespace Examples::Pages
