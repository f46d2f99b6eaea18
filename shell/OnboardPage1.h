#pragma once

#include "shell/OnboardStepPage.h"
#include "shell/OnboardView1.h"

#include "framework/navigation/Bundle.h"

#include <memory>

// The second tutorial page: placing the TV. Next leads to the catalogue's listing page.
class OnboardPage1 : public OnboardStepPage<OnboardView1> {
public:
    // The arguments are not read.
    explicit OnboardPage1(std::shared_ptr<MVC::App::Navigation::Bundle> args);

protected:
    MVC::App::Navigation::PageType NextPage() const override;
};
