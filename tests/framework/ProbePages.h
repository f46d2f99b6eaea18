#pragma once

#include "framework/navigation/Bundle.h"
#include "framework/page/Page.h"
#include "framework/page/PageView.h"
#include "framework/page/View.h"
#include "framework/transition/ITransition.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace FrameworkTests {

// What the probe pages and transitions did, in order: "PageA OnStart", "outro PageA", ...
class Journal {
public:
    static Journal*& Active() {
        static Journal* active = nullptr;
        return active;
    }
    static void Write(std::string line) {
        if (Active()) Active()->lines.push_back(std::move(line));
    }

    Journal() { Active() = this; }
    ~Journal() { Active() = nullptr; }
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    std::vector<std::string> lines;
};

// The view of the probe pages: "Probe/View" carries it, with a canvas group and a texture image.
class ProbeView : public MVC::App::Page::PageView {};

// A page that writes each lifecycle step to the journal, named by its class. Its view object is
// renamed after the page, so transitions can tell whose view they animate.
class ProbePage : public MVC::App::Page::Page<ProbeView> {
public:
    using TransitionPtr = MVC::App::Page::Page<ProbeView>::TransitionPtr;

    explicit ProbePage(std::shared_ptr<MVC::App::Navigation::Bundle> args = nullptr,
                       std::string resource = "Probe/View")
        : receivedArgs(std::move(args)) {
        ViewResourcePath = std::move(resource);
    }
    ~ProbePage() override { Journal::Write(name + " destroyed"); }
    ProbePage(const ProbePage&) = delete;
    ProbePage& operator=(const ProbePage&) = delete;

    void SetNavigator(MVC::App::Navigation::INavigator* owner) override {
        Page::SetNavigator(owner);
        Journal::Write(Name() + " navigator set");
    }
    void Show(const TransitionPtr& transition, Callback onComplete = nullptr) override {
        shownWith.push_back(transition.get());
        Page::Show(transition, std::move(onComplete));
    }
    void Hide(const TransitionPtr& transition, Callback onComplete = nullptr) override {
        hiddenWith.push_back(transition.get());
        Page::Hide(transition, std::move(onComplete));
    }
    void DestroyView() override {
        Journal::Write(Name() + " DestroyView");
        Page::DestroyView();
    }
    bool HandleBackButtonPressed() override { return consumesBack; }

    const std::string& Name() {
        if (name.empty()) name = ClassName();
        return name;
    }
    ProbeView* CurrentView() const { return View.Get(); }
    const std::string& ResourcePath() const { return ViewResourcePath; }
    void SwitchInput(bool on) { SetViewInteractable(on); }

    std::shared_ptr<MVC::App::Navigation::Bundle> receivedArgs;
    // Not owned: a transition that holds a page's completion must not be held by the page.
    std::vector<const MVC::App::Page::Transition::ITransition*> shownWith;
    std::vector<const MVC::App::Page::Transition::ITransition*> hiddenWith;
    bool consumesBack = false;
    int viewsCreated = 0;
    int starts = 0;

protected:
    void OnViewCreated() override {
        Page::OnViewCreated();
        ++viewsCreated;
        View->GetGameObject().SetName(Name());
        Journal::Write(Name() + " OnViewCreated");
    }
    void OnStart() override {
        Page::OnStart();
        ++starts;
        Journal::Write(Name() + " OnStart");
    }
    void OnResume() override {
        Page::OnResume();
        Journal::Write(Name() + " OnResume");
    }
    void OnPause() override {
        Page::OnPause();
        Journal::Write(Name() + " OnPause");
    }
    void OnStop() override {
        Page::OnStop();
        Journal::Write(Name() + " OnStop");
    }

private:
    std::string name;
};

class PageA : public ProbePage {
public:
    explicit PageA(std::shared_ptr<MVC::App::Navigation::Bundle> args) : ProbePage(std::move(args)) {
        Journal::Write("PageA constructed");
    }
};
class PageB : public ProbePage {
public:
    explicit PageB(std::shared_ptr<MVC::App::Navigation::Bundle> args) : ProbePage(std::move(args)) {
        Journal::Write("PageB constructed");
    }
};
class PageC : public ProbePage {
public:
    explicit PageC(std::shared_ptr<MVC::App::Navigation::Bundle> args) : ProbePage(std::move(args)) {
        Journal::Write("PageC constructed");
    }
};
// A page class without a constructor taking a Bundle.
class PlainPage : public ProbePage {
public:
    PlainPage() { Journal::Write("PlainPage constructed"); }
};

// A transition that a test finishes by hand: it writes "intro NAME" / "outro NAME" (NAME being
// the view object's name) and keeps each callback until Finish.
class ManualTransition : public MVC::App::Page::Transition::ITransition {
public:
    struct Call {
        std::string role;
        std::string view;
        Callback callback;
    };

    // Adds to each journal line, e.g. which page the navigator had on top at the call.
    std::function<std::string()> annotate;

    void Intro(MVC::Core::View& view, Callback callback = nullptr) override {
        Record("intro", view, std::move(callback));
    }
    void Outro(MVC::Core::View& view, Callback callback = nullptr) override {
        Record("outro", view, std::move(callback));
    }
    void CancelOutro(MVC::Core::View& view) override {
        cancelled.push_back(view.GetGameObject().Name());
        Journal::Write("cancel outro " + view.GetGameObject().Name());
    }

    // Runs the callback of the first unfinished call in `role` on the view named `view`.
    void Finish(std::string_view role, std::string_view view) {
        for (auto& call : calls) {
            if (call.role == role && call.view == view && call.callback) {
                auto callback = std::exchange(call.callback, nullptr);
                callback();
                return;
            }
        }
        ADD_FAILURE() << "no unfinished " << role << " on " << view;
    }

    std::vector<Call> calls;
    std::vector<std::string> cancelled;

private:
    void Record(std::string role, MVC::Core::View& view, Callback callback) {
        std::string line = role + " " + view.GetGameObject().Name();
        if (annotate) line.append(" ").append(annotate());
        Journal::Write(std::move(line));
        calls.push_back({std::move(role), view.GetGameObject().Name(), std::move(callback)});
    }
};

inline void RegisterProbes() { Engine::ComponentTypes::Register<ProbeView>(); }

inline const char* ProbeViewJson = R"({
  "name": "ProbeView", "ui": true,
  "transform": {"anchorMin": [0.25, 0.25], "anchorMax": [0.75, 0.75],
                "sizeDelta": [10, 10], "anchoredPosition": [7, 9]},
  "components": [{"type": "CanvasGroup"}, {"type": "ProbeView"}],
  "children": [
    {"name": "Picture", "ui": true, "components": [{"type": "TextureImage"}]},
    {"name": "Label", "ui": true, "components": [{"type": "Text", "text": "probe"}]}
  ]
})";

}  // namespace FrameworkTests
