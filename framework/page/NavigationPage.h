#pragma once

#include "framework/navigation/INavigator.h"
#include "framework/page/Page.h"

#include "engine/core/Errors.h"

#include <memory>

namespace MVC::App::Page {

// A page that hosts a navigator of its own in its view. The concrete page creates the
// sub-navigator once its view exists (in OnStart); navigation requests and the back key go to it.
template <std::derived_from<PageView> T>
class NavigationPage : public Page<T>, public Navigation::INavigator {
public:
    using TransitionPtr = Navigation::INavigator::TransitionPtr;

    Navigation::INavigator* SubNavigator() const { return subNavigator.get(); }
    void SetSubNavigator(std::unique_ptr<Navigation::INavigator> navigator) { subNavigator = std::move(navigator); }

    // The sub-navigator's answer.
    bool HandleBackButtonPressed() override { return Sub("HandleBackButtonPressed").HandleBackButtonPressed(); }

    // Never set: the nested pages build their views in the sub-navigator's container.
    Engine::RectTransform* Container() const override { return nullptr; }

    void Navigate(const Navigation::PageType& nextNavigable, std::shared_ptr<Navigation::Bundle> args = nullptr,
                  TransitionPtr introTransition = nullptr, TransitionPtr outroTransition = nullptr,
                  bool overrideSameType = false) override {
        Sub("Navigate")
            .Navigate(nextNavigable, std::move(args), std::move(introTransition), std::move(outroTransition),
                      overrideSameType);
    }

    void Navigate(const Navigation::PageType& nextNavigable, Navigation::NavigationBehavior behavior,
                  std::shared_ptr<Navigation::Bundle> args = nullptr, TransitionPtr introTransition = nullptr,
                  TransitionPtr outroTransition = nullptr, bool overrideSameType = false) override {
        Sub("Navigate")
            .Navigate(nextNavigable, behavior, std::move(args), std::move(introTransition), std::move(outroTransition),
                      overrideSameType);
    }

    void Back(TransitionPtr intro = nullptr, TransitionPtr outro = nullptr) override {
        Sub("Back").Back(std::move(intro), std::move(outro));
    }

protected:
    NavigationPage() = default;

private:
    Navigation::INavigator& Sub(const char* operation) const {
        if (!subNavigator) {
            throw Engine::NullReferenceError(this->ClassName() + "." + operation +
                                             ": the page has no SubNavigator yet");
        }
        return *subNavigator;
    }

    std::unique_ptr<Navigation::INavigator> subNavigator;
};

}  // namespace MVC::App::Page
