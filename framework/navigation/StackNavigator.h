#pragma once

#include "framework/navigation/INavigator.h"
#include "framework/navigation/NavigableElement.h"
#include "framework/navigation/NavigationStack.h"
#include "framework/page/ITransitionable.h"
#include "framework/transition/DefaultTransitions.h"

#include "engine/core/Errors.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/device/Application.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>

namespace MVC::App::Navigation {

template <class T>
concept NavigatorElement = std::derived_from<T, INavigable> && std::derived_from<T, Page::ITransitionable>;

// A navigator over a stack of T. Every request is carried out at once, also while the transitions
// of earlier ones still run; those run side by side.
template <NavigatorElement T>
class StackNavigator : public INavigator {
public:
    // Missing defaults become a slide-in (forward) and a slide-out (back) of 0.5 s, one object each,
    // reused by every navigation that names no transition.
    explicit StackNavigator(TransitionPtr defaultForward = nullptr, TransitionPtr defaultBackward = nullptr,
                            NavigationBehavior defaultNavBehavior = NavigationBehavior::AddToStack)
        : defaultForwardTransition(defaultForward ? std::move(defaultForward)
                                                  : Page::Transition::DefaultTransitions::SlideIn()),
          defaultBackTransition(defaultBackward ? std::move(defaultBackward)
                                                : Page::Transition::DefaultTransitions::SlideOut()),
          defaultBehavior(defaultNavBehavior) {}

    // The page type of the top element; none on an empty stack.
    PageType CurrentPage() const {
        const NavigableElement* top = Stack.Peek();
        return top ? top->Type() : PageType();
    }
    // The top element (nullptr on an empty stack) and the number of elements, for observers.
    const NavigableElement* Top() const { return Stack.Peek(); }
    std::size_t Count() const { return Stack.Count(); }

    Engine::RectTransform* Container() const final { return container.Get(); }
    void SetContainer(Engine::RectTransform* rect) { container = rect; }

    void Navigate(const PageType& nextNavigable, std::shared_ptr<Bundle> args = nullptr,
                  TransitionPtr introTransition = nullptr, TransitionPtr outroTransition = nullptr,
                  bool overrideSameType = false) final {
        Navigate(nextNavigable, defaultBehavior, std::move(args), std::move(introTransition),
                 std::move(outroTransition), overrideSameType);
    }

    void Navigate(const PageType& nextNavigable, NavigationBehavior behavior, std::shared_ptr<Bundle> args = nullptr,
                  TransitionPtr introTransition = nullptr, TransitionPtr outroTransition = nullptr,
                  bool overrideSameType = false) final {
        if (!overrideSameType && CurrentPage() == nextNavigable) return;
        if (behavior == NavigationBehavior::ReplaceTop && Stack.Empty()) {
            throw Engine::InvalidOperationError("StackNavigator.Navigate to " + NameOf(nextNavigable) +
                                                ": ReplaceTop needs a page to replace, and the stack is empty");
        }
        TransitionPtr intro = introTransition ? std::move(introTransition) : defaultForwardTransition;
        TransitionPtr outro = outroTransition ? std::move(outroTransition) : intro;
        std::shared_ptr<T> page = Create(nextNavigable, args);
        NavigableElement next(nextNavigable, page, std::move(args));
        // A copy: a page's lifecycle call may navigate again and move the stack's storage.
        const NavigableElement* top = Stack.Peek();
        Transition(intro, outro, top ? *top : NavigableElement(PageType(), nullptr, nullptr), next);
        Stack.UpdateUsing(std::move(next), behavior);
    }

    void Back(TransitionPtr intro = nullptr, TransitionPtr outro = nullptr) final {
        TransitionPtr in = intro ? std::move(intro) : defaultBackTransition;
        TransitionPtr out = outro ? std::move(outro) : in;
        {
            NavigableElement popped = PopCurrentPage();
            if (!Stack.Empty()) {
                const NavigableElement next = *Stack.Peek();
                Transition(in, out, std::move(popped), next);
                return;
            }
        }
        // The last page left without being hidden, and went before the navigator escapes.
        Escape();
    }

    // The top page may consume the press; otherwise the navigator goes back. Either way the press
    // is handled, so a parent navigator never goes back for it as well.
    bool HandleBackButtonPressed() final {
        const NavigableElement* top = Stack.Peek();
        if (!top) throw Engine::InvalidOperationError("StackNavigator.HandleBackButtonPressed: the stack is empty");
        const std::shared_ptr<INavigable> element = top->Element();
        if (element->HandleBackButtonPressed()) return true;
        Back();
        return true;
    }

protected:
    // Going back past the last page ends the application.
    virtual void Escape() { Engine::Application::Quit(); }

private:
    std::shared_ptr<T> Create(const PageType& pageType, std::shared_ptr<Bundle> args) {
        if (!pageType.template IsKindOf<T>()) {
            throw Engine::InvalidCastError("StackNavigator<" + Engine::TypeName<T>() + ">: the page type " +
                                           NameOf(pageType) + " is not a kind of " + Engine::TypeName<T>());
        }
        std::shared_ptr<T> page = std::dynamic_pointer_cast<T>(pageType.Create(std::move(args)));
        page->SetNavigator(this);
        return page;
    }

    NavigableElement PopCurrentPage() {
        if (Stack.Empty()) throw Engine::InvalidOperationError("StackNavigator.Back: the stack is empty");
        return Stack.Pop();
    }

    // The leaving page is always asked to hide before the arriving one is asked to show. Its
    // element is let go in between: a popped page whose outro is already over (or that had no
    // view) is released before the next page shows; one still leaving lives on in its outro.
    // An element without a page stands for no current page.
    static void Transition(const TransitionPtr& intro, const TransitionPtr& outro, NavigableElement currentPage,
                           const NavigableElement& nextPage) {
        if (currentPage.Element()) ElementOf(currentPage).Hide(outro ? outro : intro);
        currentPage = NavigableElement(PageType(), nullptr, nullptr);
        ElementOf(nextPage).Show(intro);
    }

    static T& ElementOf(const NavigableElement& element) { return dynamic_cast<T&>(*element.Element()); }

    static std::string NameOf(const PageType& pageType) { return pageType ? pageType.TypeName() : "(no page type)"; }

    const TransitionPtr defaultForwardTransition;
    const TransitionPtr defaultBackTransition;
    const NavigationBehavior defaultBehavior;
    Engine::Ref<Engine::RectTransform> container;
    NavigationStack Stack;
};

}  // namespace MVC::App::Navigation
