#include "shell/OnboardPage1.h"

#include "framework/navigation/PageTypeRegistry.h"

OnboardPage1::OnboardPage1(std::shared_ptr<MVC::App::Navigation::Bundle>)
    : OnboardStepPage("OnboardPage1Portrait", "OnboardPage1Landscape", "Tutorial2") {}

// By its registered name: the listing page belongs to the catalogue, which registers it.
MVC::App::Navigation::PageType OnboardPage1::NextPage() const {
    return MVC::App::Navigation::PageTypeRegistry::Find("ListingPage");
}
