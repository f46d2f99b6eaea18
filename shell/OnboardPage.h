#pragma once

#include "shell/OnboardStepPage.h"
#include "shell/OnboardView.h"

#include "framework/navigation/Bundle.h"

#include <memory>

// The first tutorial page, which the app opens with: finding a wall. Next leads to OnboardPage1.
class OnboardPage : public OnboardStepPage<OnboardView> {
public:
    // The arguments are not read.
    explicit OnboardPage(std::shared_ptr<MVC::App::Navigation::Bundle> args);

protected:
    MVC::App::Navigation::PageType NextPage() const override;
};
