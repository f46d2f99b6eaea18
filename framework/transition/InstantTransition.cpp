/*
 * Runs a given callback inside the call itself and starts no routine, so CancelOutro has nothing
 * to stop.
 */
#include "framework/transition/InstantTransition.h"

namespace MVC::App::Page::Transition {

void InstantTransition::Intro(Core::View&, Callback callback) {
    if (callback) callback();
}

void InstantTransition::Outro(Core::View&, Callback callback) {
    if (callback) callback();
}

void InstantTransition::CancelOutro(Core::View&) {}

}  // namespace MVC::App::Page::Transition
