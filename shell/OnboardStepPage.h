#pragma once

#include "shell/OnboardStepView.h"

#include "analytics/Analytics.h"
#include "framework/navigation/INavigatorExtensions.h"
#include "framework/navigation/NavigationBehavior.h"
#include "framework/navigation/PageType.h"
#include "framework/page/OrientablePage.h"
#include "framework/transition/DefaultTransitions.h"

#include "engine/ui/Button.h"

#include <concepts>
#include <string>

// A tutorial page: a view per orientation, a Back button that fades back to the page beneath and
// a Next button that fades on to the next page, both recorded to analytics after they navigate.
// The system back key is left to the navigator.
template <std::derived_from<OnboardStepView> TView>
class OnboardStepPage : public OrientablePage<TView> {
public:
    void Back() {
        this->Navigator()->Back(MVC::App::Page::Transition::DefaultTransitions::Fade(), nullptr);
        Analytics::Click("Back");
    }

    void Next() {
        MVC::App::Navigation::INavigatorExtensions::NavigateFade(*this->Navigator(), NextPage(), nullptr,
                                                                 MVC::App::Navigation::NavigationBehavior::AddToStack);
        Analytics::Click("Continue");
    }

protected:
    // Records the screen once the page is built; a turn builds a view, not a page.
    OnboardStepPage(std::string portraitResource, std::string landscapeResource, const std::string& screen) {
        this->ViewResources = {{Engine::ScreenOrientation::Portrait, std::move(portraitResource)},
                               {Engine::ScreenOrientation::LandscapeLeft, std::move(landscapeResource)}};
        Analytics::Screen(screen);
    }

    // Every new view, the first and each one after a turn, gets its buttons wired.
    void OnViewCreated() override {
        OrientablePage<TView>::OnViewCreated();
        this->View->BackButton->OnClick.Add(this, &OnboardStepPage::Back);
        this->View->NextButton->OnClick.Add(this, &OnboardStepPage::Next);
    }

    virtual MVC::App::Navigation::PageType NextPage() const = 0;
};
