/*
 * Sets up the step page that ends the tutorial: its Next leaves for ListingPage, outside the
 * shell.
 */
#include "shell/OnboardPage1.h"

#include "catalogue/ListingPage.h"

OnboardPage1::OnboardPage1(std::shared_ptr<MVC::App::Navigation::Bundle>)
    : OnboardStepPage("OnboardPage1Portrait", "OnboardPage1Landscape", "Tutorial2") {}

MVC::App::Navigation::PageType OnboardPage1::NextPage() const {
    return MVC::App::Navigation::PageType::Of<ListingPage>();
}
