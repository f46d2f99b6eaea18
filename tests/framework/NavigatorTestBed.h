#pragma once

#include "tests/framework/FrameworkTestBed.h"
#include "tests/framework/ProbePages.h"

#include "framework/navigation/PageEvents.h"
#include "framework/navigation/PageType.h"
#include "framework/navigation/StackNavigator.h"
#include "framework/page/IPage.h"
#include "framework/transition/DefaultTransitions.h"

#include <memory>
#include <string>
#include <vector>

namespace FrameworkTests {

// A root-style navigator over the probe pages, in a full-screen container, with the page
// events collected as "PageA constructed", "PageA view", ...
class NavigatorTestBed : public FrameworkTestBed {
protected:
    using PageType = MVC::App::Navigation::PageType;
    using Navigator = MVC::App::Navigation::StackNavigator<MVC::App::Page::IPage>;

    NavigatorTestBed() {
        RegisterProbes();
        WriteResource("Probe/View", ProbeViewJson);
        container = &CreateContainer();
        navigator->SetContainer(container);
        eventsSubscription = MVC::App::Navigation::PageEvents::Observed().Subscribe(
            [this](std::string_view page, MVC::App::Navigation::PageEvent event) {
                events.push_back(std::string(page) + " " + std::string(MVC::App::Navigation::ToString(event)));
            });
        // Frame delta time is set from here on, as in a running app.
        loop->RunFrame();
    }

    template <class P>
    static PageType Type() {
        return PageType::Of<P>();
    }

    ProbePage& TopPage() const { return dynamic_cast<ProbePage&>(*navigator->Top()->Element()); }

    // Opens a page at once, as the application's start-up does.
    void Open(const PageType& type) {
        navigator->Navigate(type, nullptr, MVC::App::Page::Transition::DefaultTransitions::Instant());
    }

    std::vector<std::string> TakeJournal() { return std::exchange(journal.lines, {}); }

    Journal journal;
    std::vector<std::string> events;
    Engine::RectTransform* container = nullptr;
    std::unique_ptr<Navigator> navigator = std::make_unique<Navigator>();

private:
    Engine::Subscription eventsSubscription;
};

}  // namespace FrameworkTests
