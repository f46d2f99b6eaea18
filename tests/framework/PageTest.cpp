// A page's own lifecycle around Show and Hide: what runs within the call, the view it builds,
// its input switch, a page shown again while it is still leaving, and navigation pages.
#include "tests/framework/NavigatorTestBed.h"

#include "framework/navigation/INavigatorExtensions.h"
#include "framework/navigation/StackSubNavigator.h"
#include "framework/page/InvalidStateException.h"
#include "framework/page/NavigationPage.h"
#include "framework/transition/FadeTransition.h"
#include "framework/util/ActionHelper.h"

#include "engine/core/Errors.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextureImage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace FrameworkTests {
namespace {

using MVC::App::Page::Transition::DefaultTransitions;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives pages directly through Show and Hide, without the navigator's stack, so that a test sees
// one page's steps and nothing from a second page.
class PageTest : public NavigatorTestBed {
protected:
    // A page as a navigator would make it, not on any stack.
    std::shared_ptr<PageA> MakePage() {
        auto page = std::dynamic_pointer_cast<PageA>(Type<PageA>().Create(nullptr));
        // The page is on no stack, but it still needs a navigator: the view is built inside that
        // navigator's container.
        page->SetNavigator(navigator.get());
        // Drops the lines for constructing the page and setting its navigator, so tests start with
        // an empty journal.
        TakeJournal();
        return page;
    }
};

TEST_F(PageTest, AnInstantShowRunsStartResumeAndTheCallbackWithinTheCall) {
    auto page = MakePage();
    bool completed = false;
    // The callback writes to the same journal as the page, which shows not just that it ran but
    // that it ran after OnResume.
    page->Show(DefaultTransitions::Instant(), [&] {
        Journal::Write("completed");
        completed = true;
    });
    EXPECT_TRUE(completed);
    EXPECT_THAT(TakeJournal(), ElementsAre("PageA OnViewCreated", "PageA OnStart", "PageA OnResume", "completed"));
}

TEST_F(PageTest, AnInstantHideRunsPauseStopTheViewsDestructionAndTheCallbackWithinTheCall) {
    auto page = MakePage();
    page->Show(DefaultTransitions::Instant());
    TakeJournal();
    page->Hide(DefaultTransitions::Instant(), [] { Journal::Write("completed"); });
    // The callback comes last, after the view has been given up, so a caller may take it as the
    // end of the whole hide.
    EXPECT_THAT(TakeJournal(), ElementsAre("PageA OnPause", "PageA OnStop", "PageA DestroyView", "completed"));
    EXPECT_FALSE(page->IsViewLoaded());
}

TEST_F(PageTest, HideWithoutAViewCallsNothingNotEvenTheCallback) {
    auto page = MakePage();
    auto manual = std::make_shared<ManualTransition>();
    // The page was never shown, so there is nothing to hide. Callers must not wait for the
    // callback in that case.
    page->Hide(manual, [] { Journal::Write("completed"); });
    EXPECT_THAT(journal.lines, IsEmpty());
    // No transition was even started; an empty journal alone would not show whether a call had
    // been recorded on the manual transition.
    EXPECT_TRUE(manual->calls.empty());
}

TEST_F(PageTest, OnViewCreatedSeesTheTemplatesPlacementBeforeTheViewIsStretched) {
    struct Seen {
        glm::vec2 anchorMin, anchorMax;
    };
    std::vector<Seen> seen;
    // A subclass is needed because the anchors have to be read inside OnViewCreated; once Show has
    // returned, the view is already stretched.
    class Watching : public PageA {
    public:
        Watching(std::vector<Seen>& seen) : PageA(nullptr), seen(seen) {}

    protected:
        void OnViewCreated() override {
            PageA::OnViewCreated();
            seen.push_back({View->GetRectTransform()->AnchorMin(), View->GetRectTransform()->AnchorMax()});
        }

    private:
        std::vector<Seen>& seen;
    };
    auto page = std::make_shared<Watching>(seen);
    page->SetNavigator(navigator.get());
    page->Show(DefaultTransitions::Instant());

    ASSERT_EQ(seen.size(), 1u);
    // These anchors come from the probe template: the middle half of the parent in both
    // directions. Code in OnViewCreated can therefore still read the placement the template was
    // made with.
    EXPECT_EQ(seen[0].anchorMin, glm::vec2(0.25f, 0.25f));
    EXPECT_EQ(seen[0].anchorMax, glm::vec2(0.75f, 0.75f));
    auto* rect = page->CurrentView()->GetRectTransform();
    // Anchors from 0 to 1 with zero offsets make the view fill its container, whatever its size.
    EXPECT_EQ(rect->AnchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(rect->AnchorMax(), glm::vec2(1, 1));
    EXPECT_EQ(rect->OffsetMin(), glm::vec2(0, 0));
    EXPECT_EQ(rect->OffsetMax(), glm::vec2(0, 0));
    EXPECT_EQ(&rect->GetGameObject().Parent()->GetTransform(), static_cast<Engine::Transform*>(container));
}

TEST_F(PageTest, ShownHiddenAndShownAgainBuildsANewViewAndStartsTwice) {
    auto page = MakePage();
    page->Show(DefaultTransitions::Instant());
    // Kept as a Ref so the test can later see that this view object really went away.
    Engine::Ref<ProbeView> first = page->CurrentView();
    page->Hide(DefaultTransitions::Instant());
    page->Show(DefaultTransitions::Instant());

    // The page object is the same throughout, but each full cycle of hiding and showing gives it a
    // new view and another OnStart.
    EXPECT_EQ(page->viewsCreated, 2);
    EXPECT_EQ(page->starts, 2);
    EXPECT_NE(page->CurrentView(), first.Get());
    // The old view's destruction is checked after a frame, while the page must already be using
    // the new view before it.
    loop->RunFrame();
    EXPECT_FALSE(first);
    EXPECT_TRUE(page->IsViewLoaded());
}

// Input follows the lifecycle through the view's canvas group; the alpha never changes.
TEST_F(PageTest, InputIsOffWhileStartingAndPausingAndOnOnceResumed) {
    auto page = MakePage();
    auto manual = std::make_shared<ManualTransition>();
    struct Step {
        std::string name;
        std::function<void()> action;
        bool input;
    };
    // The steps build on each other and share one page, so their order matters. During "hiding"
    // the outro is left open, which keeps the view alive for the checks.
    const std::vector<Step> steps = {
        {"shown", [&] { page->Show(manual); }, false},
        {"resumed", [&] { manual->Finish("intro", "PageA"); }, true},
        {"hiding", [&] { page->Hide(manual); }, false},
    };
    for (const auto& step : steps) {
        step.action();
        // Input is switched through two flags of the canvas group, which must agree at every step.
        auto* group = page->CurrentView()->CanvasGroup();
        EXPECT_EQ(group->Interactable(), step.input) << step.name;
        EXPECT_EQ(group->BlocksRaycasts(), step.input) << step.name;
        EXPECT_EQ(group->Alpha(), 1.0f) << step.name;
    }
}

TEST_F(PageTest, AViewResourceThatDoesNotLoadIsAnInvalidState) {
    auto page = std::make_shared<ProbePage>(nullptr, "Probe/Missing");
    page->SetNavigator(navigator.get());
    // Written out instead of EXPECT_THROW because the message has to name the path that failed.
    try {
        page->Show(DefaultTransitions::Instant());
        FAIL() << "no exception";
    } catch (const MVC::App::Page::InvalidStateException& error) {
        EXPECT_STREQ(error.what(), "Unable to load resource at: Probe/Missing");
    }
    EXPECT_FALSE(page->IsViewLoaded());
}

TEST_F(PageTest, AViewWithoutACanvasGroupCannotSwitchItsInput) {
    // The template has the view component but no canvas group, so the failure comes from switching
    // the input, not from loading the resource.
    WriteResource("Probe/NoGroup", R"({"name": "Bare", "ui": true, "components": [{"type": "ProbeView"}]})");
    auto page = std::make_shared<ProbePage>(nullptr, "Probe/NoGroup");
    page->SetNavigator(navigator.get());
    EXPECT_THROW(page->Show(DefaultTransitions::Instant()), Engine::NullReferenceError);
}

// Shown again within its outro (the back key pressed right after leaving the page): the page keeps
// the view it has, the pending outro is cancelled and its completion never stops the page.
TEST_F(PageTest, APageShownAgainWhileLeavingKeepsItsViewAndIsNeverStoppedByTheOldOutro) {
    auto page = MakePage();
    page->Show(DefaultTransitions::Instant());
    Engine::Ref<ProbeView> view = page->CurrentView();
    auto leaving = std::make_shared<ManualTransition>();
    // The outro stays open, so the page is paused but not stopped when it is shown again.
    page->Hide(leaving);
    TakeJournal();

    page->Show(DefaultTransitions::Instant());
    // Neither OnViewCreated nor OnStart appears: the page was never stopped, so it just resumes,
    // after the old outro has been cancelled.
    EXPECT_THAT(TakeJournal(), ElementsAre("cancel outro PageA", "PageA OnResume"));
    EXPECT_EQ(page->CurrentView(), view.Get());

    ASSERT_EQ(leaving->calls.size(), 1u);
    // Plays a completion that arrives late. If the cancelled call still has its callback, running
    // it must not stop the page that is now visible.
    if (leaving->calls[0].callback) leaving->calls[0].callback();
    loop->RunFrame();
    EXPECT_THAT(journal.lines, IsEmpty());
    EXPECT_TRUE(view);
    EXPECT_TRUE(page->CurrentView()->CanvasGroup()->Interactable());
}

// An intro that ends after the page has been hidden, or shown again, is stale: it resumes nothing.
// Each step drives the page or finishes a transition's call; then the journal and the view's input
// must be as listed.
struct StaleIntroStep {
    std::string name;
    std::function<void(ProbePage&, const std::shared_ptr<ManualTransition>&)> action;
    // The exact lines this step must add; an empty list means the step must have no visible
    // effect.
    std::vector<std::string> journal;
    // The state the view's input must have after the step, including after steps that change
    // nothing.
    bool input;
};

struct StaleIntroCase {
    std::string name;
    std::vector<StaleIntroStep> steps;
};

void PrintTo(const StaleIntroCase& c, std::ostream* os) { *os << c.name; }

class StaleIntroTest : public PageTest, public ::testing::WithParamInterface<StaleIntroCase> {};

using Manual = std::shared_ptr<ManualTransition>;
const auto showManual = [](ProbePage& page, const Manual& manual) { page.Show(manual); };
const auto hideManual = [](ProbePage& page, const Manual& manual) { page.Hide(manual); };
// Ends the earliest intro that is still open. Used twice in a row it ends the first and then the
// second, as the case ShownAgainWhileLeaving does.
const auto finishFirstIntro = [](ProbePage&, const Manual& manual) { manual->Finish("intro", "PageA"); };

// In ShownAgainWhileLeaving the page has two open intros after its second Show. The end of the
// first adds nothing and input stays off; the end of the second resumes the page. In
// ShownAgainAtOnce the page has already resumed when the first intro ends, so a second OnResume
// would be wrong. HiddenWhileArriving ends an intro during the outro, which must neither resume
// the page nor disturb its stop.
INSTANTIATE_TEST_SUITE_P(
    Intros, StaleIntroTest,
    ::testing::Values(
        StaleIntroCase{"HiddenWhileArriving",
                       {{"shown", showManual, {"PageA OnViewCreated", "PageA OnStart", "intro PageA"}, false},
                        {"hidden", hideManual, {"PageA OnPause", "outro PageA"}, false},
                        {"its intro ends while it leaves", finishFirstIntro, {}, false},
                        {"its outro ends",
                         [](ProbePage&, const Manual& manual) { manual->Finish("outro", "PageA"); },
                         {"PageA OnStop", "PageA DestroyView"},
                         false}}},
        StaleIntroCase{"ShownAgainWhileLeaving",
                       {{"shown", showManual, {"PageA OnViewCreated", "PageA OnStart", "intro PageA"}, false},
                        {"hidden", hideManual, {"PageA OnPause", "outro PageA"}, false},
                        {"shown again", showManual, {"cancel outro PageA", "intro PageA"}, false},
                        {"the first intro ends", finishFirstIntro, {}, false},
                        {"the second intro ends", finishFirstIntro, {"PageA OnResume"}, true}}},
        StaleIntroCase{"ShownAgainAtOnce",
                       {{"shown", showManual, {"PageA OnViewCreated", "PageA OnStart", "intro PageA"}, false},
                        {"hidden", hideManual, {"PageA OnPause", "outro PageA"}, false},
                        {"shown again instantly",
                         [](ProbePage& page, const Manual&) { page.Show(DefaultTransitions::Instant()); },
                         {"cancel outro PageA", "PageA OnResume"},
                         true},
                        {"the first intro ends", finishFirstIntro, {}, true}}}),
    [](const auto& info) { return info.param.name; });

TEST_P(StaleIntroTest, OnlyTheLatestIntroOfAPageNotBeingHiddenResumesIt) {
    auto page = MakePage();
    const auto manual = std::make_shared<ManualTransition>();
    for (const StaleIntroStep& step : GetParam().steps) {
        step.action(*page, manual);
        EXPECT_EQ(TakeJournal(), step.journal) << step.name;
        // Holds even after the step that ends the outro: no frame runs in this loop, so the view
        // given up there can still be read.
        ASSERT_NE(page->CurrentView(), nullptr) << step.name;
        const Engine::UI::CanvasGroup* group = page->CurrentView()->CanvasGroup();
        EXPECT_EQ(group->Interactable(), step.input) << step.name;
        EXPECT_EQ(group->BlocksRaycasts(), step.input) << step.name;
    }
}

// The same with a real fade: going forward and straight back gives the page its view back, opaque,
// with its texture images on, whether the way back fades or slides.
struct ComeBackCase {
    std::string name;
    // A factory, so that the transition is made when the test needs it. A null result leaves the
    // choice to the navigator.
    std::function<std::shared_ptr<MVC::App::Page::Transition::ITransition>()> back;
};

void PrintTo(const ComeBackCase& c, std::ostream* os) { *os << c.name; }

class ComeBackTest : public NavigatorTestBed, public ::testing::WithParamInterface<ComeBackCase> {};

INSTANTIATE_TEST_SUITE_P(
    BackTransitions, ComeBackTest,
    ::testing::Values(ComeBackCase{"Fade",
                                   [] { return std::make_shared<MVC::App::Page::Transition::FadeTransition>(); }},
                      ComeBackCase{"DefaultSlideOut", [] { return nullptr; }}),
    [](const auto& info) { return info.param.name; });

TEST_P(ComeBackTest, BackWithinAFadeOutRestoresTheLeavingView) {
    Open(Type<PageA>());
    auto& a = TopPage();
    // Identifies the view that must survive; comparing with it at the end shows that it was kept,
    // not rebuilt.
    Engine::Ref<ProbeView> view = a.CurrentView();
    MVC::App::Navigation::INavigatorExtensions::NavigateFade(*navigator, Type<PageB>());
    loop->RunFor(0.2);
    // Makes sure the test really is in the middle of the fade. If the fade had not begun, the
    // checks after coming back would prove nothing.
    ASSERT_LT(view->CanvasGroup()->Alpha(), 1.0f);
    // The fade switches texture images off while it runs, so coming back has to undo that as well
    // as the alpha.
    ASSERT_FALSE(view->GetGameObject().GetComponentInChildren<Engine::UI::TextureImage>()->Enabled());

    navigator->Back(GetParam().back());
    // Long enough for the way back to finish, and for a leftover of the first fade to do its
    // damage if it had not been cancelled.
    loop->RunFor(1.0);
    EXPECT_TRUE(view);
    EXPECT_EQ(a.CurrentView(), view.Get());
    EXPECT_EQ(view->CanvasGroup()->Alpha(), 1.0f);
    EXPECT_TRUE(view->GetGameObject().GetComponentInChildren<Engine::UI::TextureImage>()->Enabled());
    EXPECT_TRUE(view->CanvasGroup()->Interactable());
    // The count of one confirms that the page went through the whole trip with its first view.
    EXPECT_EQ(a.viewsCreated, 1);
}

TEST(ActionHelperTest, PackagedActionsRunInOrderSkippingEmptyOnes) {
    std::vector<int> ran;
    // The empty function in the middle must be passed over; calling an empty std::function would
    // throw std::bad_function_call.
    auto package =
        MVC::Util::ActionHelper::PackageActions({[&] { ran.push_back(1); }, nullptr, [&] { ran.push_back(3); }});
    package();
    EXPECT_THAT(ran, ElementsAre(1, 3));
}

TEST(ActionHelperTest, AnErrorStopsTheRestAndReachesTheCaller) {
    std::vector<int> ran;
    auto package = MVC::Util::ActionHelper::PackageActions(
        {[&] { ran.push_back(1); }, [] { throw std::runtime_error("second"); }, [&] { ran.push_back(3); }});
    EXPECT_THROW(package(), std::runtime_error);
    // The third action must not run, and what the first one did is not undone.
    EXPECT_THAT(ran, ElementsAre(1));
}

// A navigation page hosting a sub-navigator in its own view.
class HostPage : public MVC::App::Page::NavigationPage<ProbeView> {
public:
    explicit HostPage(std::shared_ptr<MVC::App::Navigation::Bundle>) { ViewResourcePath = "Probe/View"; }

    Engine::GameObject& CurrentViewObject() const { return View->GetGameObject(); }

protected:
    // The sub-navigator is set up here because the page's view exists by now, and nested pages
    // need it as their container.
    void OnStart() override {
        NavigationPage::OnStart();
        auto sub = std::make_unique<MVC::App::Navigation::StackSubNavigator<MVC::App::Page::IPage>>(Navigator());
        // Has to come before the first navigation, which builds a view inside this container.
        sub->SetContainer(View->GetRectTransform());
        SetSubNavigator(std::move(sub));
        // Goes through SubNavigator(), because the local pointer is empty after ownership has
        // moved to the page.
        SubNavigator()->Navigate(MVC::App::Navigation::PageType::Of<PageB>(), nullptr, DefaultTransitions::Instant());
    }
};

TEST_F(PageTest, ANavigationPageHandsRequestsAndTheBackKeyToItsSubNavigator) {
    // Gives the root a page to go back to. If the root took the back key for itself, PageA would
    // become current and the last check would fail.
    Open(Type<PageA>());
    navigator->Navigate(Type<HostPage>(), nullptr, DefaultTransitions::Instant());
    auto& host = dynamic_cast<HostPage&>(*navigator->Top()->Element());
    auto& sub = dynamic_cast<Navigator&>(*host.SubNavigator());
    EXPECT_EQ(host.Container(), nullptr);
    EXPECT_EQ(sub.CurrentPage(), Type<PageB>());

    // Sent to the host, yet it changes the page inside the sub-navigator and leaves the root's own
    // stack as it was.
    host.Navigate(Type<PageC>(), nullptr, DefaultTransitions::Instant());
    EXPECT_EQ(sub.CurrentPage(), Type<PageC>());
    EXPECT_EQ(navigator->CurrentPage(), Type<HostPage>());
    // Nested views build inside the host's view.
    auto& c = dynamic_cast<ProbePage&>(*sub.Top()->Element());
    EXPECT_EQ(c.CurrentView()->GetGameObject().Parent(), &host.CurrentViewObject());

    // The root asks the host, which answers for its sub-navigator: back within the layer.
    EXPECT_TRUE(navigator->HandleBackButtonPressed());
    // The key removed PageC from the inner stack, and the host is still the root's current page.
    EXPECT_EQ(sub.CurrentPage(), Type<PageB>());
    EXPECT_EQ(navigator->CurrentPage(), Type<HostPage>());
}

}  // namespace
}  // namespace FrameworkTests
