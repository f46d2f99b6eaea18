/*
 * Gives the step page its two view resources and its analytics screen name, and makes OnboardPage1
 * the target of Next.
 */
#include "shell/OnboardPage.h"

#include "shell/OnboardPage1.h"

OnboardPage::OnboardPage(std::shared_ptr<MVC::App::Navigation::Bundle>)
    : OnboardStepPage("OnboardPagePortrait", "OnboardPageLandscape", "Tutorial1") {}

MVC::App::Navigation::PageType OnboardPage::NextPage() const {
    return MVC::App::Navigation::PageType::Of<OnboardPage1>();
}
