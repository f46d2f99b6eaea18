#pragma once

#include "framework/navigation/INavigator.h"
#include "framework/navigation/PageEvents.h"
#include "framework/navigation/PageType.h"
#include "framework/page/IPage.h"
#include "framework/page/PageView.h"
#include "framework/page/ViewController.h"
#include "framework/transition/ITransition.h"
#include "framework/util/ActionHelper.h"
#include "framework/util/UiUtilities.h"

#include "engine/core/Errors.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeName.h"
#include "engine/ui/CanvasGroup.h"

#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

namespace MVC::App::Page {

// A view controller that a navigator shows and hides. Shown, it builds its view in the
// navigator's container (OnViewCreated, OnStart) and takes input once the intro has finished
// (OnResume); hidden, it stops taking input (OnPause) and, once the outro has finished, stops
// (OnStop) and loses its view. Pages live in std::shared_ptr (page types create them so): a page
// that leaves its stack while its outro runs stays alive until the outro has finished.
template <std::derived_from<PageView> T>
class Page : public ViewController<T>, public IPage, public std::enable_shared_from_this<Page<T>> {
public:
    using TransitionPtr = std::shared_ptr<Transition::ITransition>;

    Navigation::INavigator* Navigator() const { return navigator; }
    void SetNavigator(Navigation::INavigator* owner) override { navigator = owner; }

    // Builds the view, then stretches it over the container, so OnViewCreated sees the template's
    // own placement.
    void CreateView(Engine::RectTransform* container) override {
        ViewController<T>::CreateView(container);
        Engine::RectTransform* rect = this->View->GetRectTransform();
        if (!rect) {
            throw InvalidStateException("The view of " + ClassName() + " from \"" + this->ViewResourcePath +
                                        "\" is not a UI object");
        }
        Util::UiUtilities::MatchParent(*rect);
        Report(Navigation::PageEvent::View);
    }

    void Show(const TransitionPtr& transition, Callback onComplete = nullptr) override {
        RequireTransition(transition, "Show");
        // Shown again while still leaving: the pending outro must neither stop this page nor take
        // the view it is about to show.
        CancelPendingHide();
        if (!this->IsViewLoaded()) {
            if (!navigator) {
                throw Engine::NullReferenceError(ClassName() + ".Show: the page has no navigator to show in");
            }
            CreateView(navigator->Container());
            Report(Navigation::PageEvent::Start);
            OnStart();
        }
        // Only the intro of the latest Show resumes the page, and only while it is not being
        // hidden: a page popped or covered while it arrives takes no input as it leaves. Weak: a
        // page released before its intro ends (popped unhidden) must not resume either.
        const unsigned show = ++shows;
        auto resume = [self = std::weak_ptr<Page>(SharedSelf("Show")), show] {
            const auto page = self.lock();
            if (page && page->shows == show && page->IsViewLoaded() && !page->IsHiding()) page->Resume();
        };
        transition->Intro(*this->View, Util::ActionHelper::PackageActions({resume, std::move(onComplete)}));
    }

    void Hide(const TransitionPtr& transition, Callback onComplete = nullptr) override {
        RequireTransition(transition, "Hide");
        if (!this->IsViewLoaded()) return;
        CancelPendingHide();
        Report(Navigation::PageEvent::Pause);
        OnPause();
        auto stopPage = [this] {
            Report(Navigation::PageEvent::Stop);
            OnStop();
        };
        auto destroyView = [this] { this->DestroyView(); };
        auto stop = Util::ActionHelper::PackageActions({stopPage, destroyView, std::move(onComplete)});
        auto pending = std::make_shared<bool>(true);
        pendingHide = {pending, transition};
        // The completion holds the page: one that left the stack lives until its outro is over.
        auto keepAlive = std::make_shared<std::shared_ptr<Page>>(SharedSelf("Hide"));
        transition->Outro(*this->View, [this, pending, keepAlive, stop] {
            if (!*pending) return;
            *pending = false;
            const std::shared_ptr<Page> page = std::move(*keepAlive);
            pendingHide = {};
            stop();
        });
    }

    // The page does not consume the back press.
    bool HandleBackButtonPressed() override { return false; }

protected:
    Page() = default;

    virtual void OnStart() { SetViewInteractable(false); }
    virtual void OnResume() { SetViewInteractable(true); }
    virtual void OnPause() { SetViewInteractable(false); }
    virtual void OnStop() {}

    // Input through the view's canvas group; the alpha stays, so a page without input still shows.
    void SetViewInteractable(bool interactable) {
        if (!this->View) throw Engine::NullReferenceError(ClassName() + ": no view to switch the input of");
        Engine::UI::CanvasGroup* group = this->View->CanvasGroup();
        if (!group) {
            throw Engine::NullReferenceError(ClassName() + ": the view '" + this->View->GetGameObject().Path() +
                                             "' has no CanvasGroup on its root to switch its input");
        }
        group->SetInteractable(interactable);
        group->SetBlocksRaycasts(interactable);
    }

    // True between Hide and the end of its outro.
    bool IsHiding() const { return pendingHide.pending && *pendingHide.pending && this->IsViewLoaded(); }

    // "CountedPageController" for Examples::Pages::CountedPageController.
    std::string ClassName() const { return Engine::UnqualifiedName(Engine::DemangledName(typeid(*this))); }

    void Report(Navigation::PageEvent event) const { Navigation::PageEvents::Raise(ClassName(), event); }

private:
    struct PendingHide {
        std::shared_ptr<bool> pending;
        // Weak: a running outro keeps its transition alive, and holds this page in turn.
        std::weak_ptr<Transition::ITransition> transition;
    };

    void Resume() {
        Report(Navigation::PageEvent::Resume);
        OnResume();
    }

    void CancelPendingHide() {
        if (!pendingHide.pending) return;
        // Stopping the outro drops its completion, which may hold this page.
        const auto self = this->weak_from_this().lock();
        *pendingHide.pending = false;
        const PendingHide cancelled = std::exchange(pendingHide, {});
        const auto transition = cancelled.transition.lock();
        if (transition && this->View) transition->CancelOutro(*this->View);
    }

    std::shared_ptr<Page> SharedSelf(const char* operation) {
        auto self = this->weak_from_this().lock();
        if (!self) {
            throw Engine::InvalidOperationError(ClassName() + "." + operation +
                                                ": a page must be owned by a std::shared_ptr (PageType creates it so)");
        }
        return self;
    }

    void RequireTransition(const TransitionPtr& transition, const char* operation) const {
        if (!transition) throw Engine::NullReferenceError(ClassName() + "." + operation + ": no transition given");
    }

    Navigation::INavigator* navigator = nullptr;
    PendingHide pendingHide;
    // Counts the calls to Show, so that an intro can tell whether it is still the latest.
    unsigned shows = 0;
};

}  // namespace MVC::App::Page
