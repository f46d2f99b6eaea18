#pragma once

#include <functional>
#include <memory>

namespace MVC::Core {
class View;
}

namespace MVC::App::Page::Transition {

// Animates a page view arriving (intro) or leaving (outro) and reports the end through a callback.
// Transitions live in std::shared_ptr: their frame routines keep them alive until they end, so
// one may be dropped by its creator while it still animates.
class ITransition : public std::enable_shared_from_this<ITransition> {
public:
    using Callback = std::function<void()>;

    ITransition() = default;
    // A transition is one object shared by the pages it animates, never a value.
    ITransition(const ITransition&) = delete;
    ITransition& operator=(const ITransition&) = delete;
    virtual ~ITransition() = default;

    virtual void Intro(Core::View& view, Callback callback = nullptr) = 0;
    virtual void Outro(Core::View& view, Callback callback = nullptr) = 0;
    // Stops the outro this object runs on `view` without running its callback, and puts back what
    // it changed on the view; nothing when no outro of this object runs there. A page that is shown
    // again while it is still leaving calls it, so that it keeps a working view.
    virtual void CancelOutro(Core::View& view) = 0;
};

}  // namespace MVC::App::Page::Transition
