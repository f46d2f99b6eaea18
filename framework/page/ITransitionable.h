#pragma once

#include <functional>
#include <memory>

namespace MVC::App::Page::Transition {
class ITransition;
}

namespace MVC::App::Page {

// Something a navigator shows and hides with a transition.
class ITransitionable {
public:
    using Callback = std::function<void()>;

    virtual ~ITransitionable() = default;

    virtual void Show(const std::shared_ptr<Transition::ITransition>& transition, Callback onComplete = nullptr) = 0;
    virtual void Hide(const std::shared_ptr<Transition::ITransition>& transition, Callback onComplete = nullptr) = 0;
};

}  // namespace MVC::App::Page
