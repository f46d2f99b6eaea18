#pragma once

#include "framework/transition/ITransition.h"

namespace MVC::App::Page::Transition {

// No animation: the callback runs before Intro or Outro returns and the view is not touched.
class InstantTransition : public ITransition {
public:
    InstantTransition() = default;

    void Intro(Core::View& view, Callback callback = nullptr) override;
    void Outro(Core::View& view, Callback callback = nullptr) override;
    // An instant outro is over before anyone could cancel it.
    void CancelOutro(Core::View& view) override;
};

}  // namespace MVC::App::Page::Transition
