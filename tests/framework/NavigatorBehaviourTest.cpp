// What a navigator does with each request: the same-type check, the stack behaviours, going back
// past the last page, the back key, the defaults, and its failures.
#include "tests/framework/NavigatorTestBed.h"

#include "framework/navigation/Bundle.h"
#include "framework/navigation/INavigable.h"
#include "framework/navigation/INavigatorExtensions.h"
#include "framework/navigation/NavigationBehavior.h"
#include "framework/navigation/StackSubNavigator.h"
#include "framework/transition/FadeTransition.h"
#include "framework/transition/SlideInTransition.h"
#include "framework/transition/SlideOutTransition.h"

#include "engine/core/Errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace FrameworkTests {
namespace {

using MVC::App::Navigation::Bundle;
using MVC::App::Navigation::INavigatorExtensions;
using MVC::App::Navigation::NavigationBehavior;
using MVC::App::Page::Transition::DefaultTransitions;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

using NavigatorTest = NavigatorTestBed;

TEST_F(NavigatorTest, AnEmptyNavigatorHasNoCurrentPage) {
    EXPECT_FALSE(navigator->CurrentPage());
    // The current page of an empty stack is the empty page type, which also converts to false.
    EXPECT_EQ(navigator->CurrentPage(), PageType());
}

TEST_F(NavigatorTest, NavigatingToNoPageTypeOnAnEmptyStackDoesNothing) {
    // The empty type equals what CurrentPage() gives on an empty stack, so this is the same-type
    // case without a page. It must neither create anything nor log.
    navigator->Navigate(PageType());
    EXPECT_EQ(navigator->Count(), 0u);
    EXPECT_THAT(journal.lines, IsEmpty());
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(NavigatorTest, NavigatingToTheTopPagesTypeDoesNothingAtAll) {
    Open(Type<PageA>());
    TakeJournal();
    events.clear();
    // The manual transition records the calls it gets, so its empty list proves that not even a
    // transition was started.
    auto manual = std::make_shared<ManualTransition>();
    navigator->Navigate(Type<PageA>(), nullptr, manual);
    EXPECT_THAT(journal.lines, IsEmpty());
    EXPECT_THAT(events, IsEmpty());
    EXPECT_TRUE(manual->calls.empty());
    EXPECT_EQ(navigator->Count(), 1u);
}

// Overriding the same-type check makes a second page of the same class; what happens to the first
// depends on the behaviour.
struct SameTypeCase {
    NavigationBehavior behavior;
    std::size_t count;
    // Whether the stack still holds the first page once the second is shown. The transition is
    // instant, so no running outro prolongs the first page's life.
    bool firstStillOwned;
};

class OverrideSameTypeTest : public NavigatorTestBed, public ::testing::WithParamInterface<SameTypeCase> {};

// From a stack of one page, AddToStack gives 1 + 1 = 2 elements and keeps the first page, while
// ReplaceTop stays at 1 and releases it.
INSTANTIATE_TEST_SUITE_P(Behaviours, OverrideSameTypeTest,
                         ::testing::Values(SameTypeCase{NavigationBehavior::AddToStack, 2, true},
                                           SameTypeCase{NavigationBehavior::ReplaceTop, 1, false}));

TEST_P(OverrideSameTypeTest, CreatesASecondPageAndHidesTheFirst) {
    Open(Type<PageA>());
    // Held weakly, because a shared pointer here would keep the page alive and expired() could
    // never become true.
    std::weak_ptr<MVC::App::Navigation::INavigable> first = navigator->Top()->Element();
    // The last argument switches the same-type check off. Without it, asking for PageA while PageA
    // is on top would do nothing.
    navigator->Navigate(Type<PageA>(), GetParam().behavior, nullptr, DefaultTransitions::Instant(), nullptr, true);

    EXPECT_EQ(navigator->Count(), GetParam().count);
    // When the first page has been released, lock() gives null and this only proves that there is
    // a top page.
    EXPECT_NE(navigator->Top()->Element(), first.lock());
    EXPECT_EQ(first.expired(), !GetParam().firstStillOwned);
    EXPECT_THAT(events, Contains("PageA stop"));
    // The events are not cleared after Open, so both constructions are counted: one from Open, one
    // from the overriding navigation.
    EXPECT_EQ(std::count(events.begin(), events.end(), "PageA constructed"), 2);
}

TEST_F(NavigatorTest, ClearThenAddHidesOnlyTheTopPageAndDropsTheOthersSilently) {
    Open(Type<PageA>());
    Open(Type<PageB>());
    TakeJournal();
    navigator->Navigate(Type<PageC>(), NavigationBehavior::ClearThenAdd, nullptr, DefaultTransitions::Instant());
    // PageA lost its view when PageB was opened over it, so it gets no lifecycle calls now, only
    // its destruction. Both dropped pages are destroyed after PageC has resumed, so they outlive
    // the whole navigation.
    EXPECT_THAT(TakeJournal(), ElementsAre("PageC constructed", "PageC navigator set", "PageB OnPause", "PageB OnStop",
                                           "PageB DestroyView", "PageC OnViewCreated", "PageC OnStart",
                                           "PageC OnResume", "PageA destroyed", "PageB destroyed"));
    EXPECT_EQ(navigator->Count(), 1u);
    EXPECT_EQ(navigator->CurrentPage(), Type<PageC>());
}

TEST_F(NavigatorTest, ReplaceTopSwapsTheTopElement) {
    Open(Type<PageA>());
    Open(Type<PageB>());
    navigator->Navigate(Type<PageC>(), NavigationBehavior::ReplaceTop, nullptr, DefaultTransitions::Instant());
    EXPECT_EQ(navigator->Count(), 2u);
    EXPECT_EQ(navigator->CurrentPage(), Type<PageC>());
    // The count of 2 alone would not show which element was replaced. Going back and finding PageA
    // proves that PageC took the place of PageB.
    navigator->Back(DefaultTransitions::Instant());
    EXPECT_EQ(navigator->CurrentPage(), Type<PageA>());
}

TEST_F(NavigatorTest, BackOnTheLastPagePopsItUnhiddenReleasesItAndEndsTheApplication) {
    Open(Type<PageA>());
    TakeJournal();
    // Stays -1 if no release is reported. A value of 0 means the page was released before the
    // application was told to quit, and 1 would mean after.
    int quitsWhenReleased = -1;
    journal.lines.clear();
    auto released =
        MVC::App::Navigation::PageEvents::Observed().Add([&](std::string_view, MVC::App::Navigation::PageEvent e) {
            if (e == MVC::App::Navigation::PageEvent::Released) quitsWhenReleased = host.quitCalls;
        });
    navigator->Back();
    // The handler refers to locals of this test, so it has to be removed before they go out of
    // scope.
    MVC::App::Navigation::PageEvents::Observed().Remove(released);

    // There is no OnPause, OnStop or DestroyView line, because the last page is popped without
    // being hidden first.
    EXPECT_THAT(journal.lines, ElementsAre("PageA destroyed"));
    EXPECT_EQ(quitsWhenReleased, 0);
    EXPECT_EQ(host.quitCalls, 1);
    EXPECT_EQ(navigator->Count(), 0u);
}

TEST_F(NavigatorTest, BackOnASubNavigatorsLastPageMakesTheParentGoBackWithItsOwnDefault) {
    auto parentBack = std::make_shared<ManualTransition>();
    // This replaces the test bed's navigator, so the container has to be set again before a page
    // is opened. The second argument is the transition used when Back gets none.
    navigator = std::make_unique<Navigator>(DefaultTransitions::Instant(), parentBack);
    navigator->SetContainer(container);
    Open(Type<PageA>());
    Open(Type<PageB>());

    MVC::App::Navigation::StackSubNavigator<MVC::App::Page::IPage> sub(navigator.get());
    // The sub navigator shows its pages inside PageB's view, so PageB must be open and have its
    // view at this point.
    sub.SetContainer(TopPage().CurrentView()->GetRectTransform());
    sub.Navigate(Type<PageC>(), nullptr, DefaultTransitions::Instant());
    TakeJournal();

    // The instant transition is meant for the sub navigator only. The "outro PageB" and "intro
    // PageA" lines come from parentBack, which shows that the parent used its own default. Nobody
    // finishes that transition, so neither PageB OnStop nor PageA OnResume is expected.
    sub.Back(DefaultTransitions::Instant());
    EXPECT_THAT(TakeJournal(), ElementsAre("PageC destroyed", "PageB OnPause", "outro PageB", "PageA OnViewCreated",
                                           "PageA OnStart", "intro PageA"));
    EXPECT_EQ(sub.Count(), 0u);
    EXPECT_EQ(navigator->CurrentPage(), Type<PageA>());
    // The parent still had PageA beneath PageB, so the chain ends there and the application goes
    // on.
    EXPECT_EQ(host.quitCalls, 0);
}

struct BackKeyCase {
    std::string name;
    bool topConsumes;
    // Two pages are open before the press: consuming it leaves 2, declining it pops PageB and
    // leaves 1.
    std::size_t countAfter;
};

// GoogleTest finds this by argument lookup and prints the name in failure messages instead of the
// bytes of the struct.
void PrintTo(const BackKeyCase& c, std::ostream* os) { *os << c.name; }

class BackKeyTest : public NavigatorTestBed, public ::testing::WithParamInterface<BackKeyCase> {};

INSTANTIATE_TEST_SUITE_P(TopPage, BackKeyTest,
                         ::testing::Values(BackKeyCase{"Consumes", true, 2}, BackKeyCase{"Declines", false, 1}),
                         [](const auto& info) { return info.param.name; });

// Handled either way: a consumed press must not make a parent navigator go back as well.
TEST_P(BackKeyTest, TheTopPageIsAskedFirstAndThePressIsHandled) {
    Open(Type<PageA>());
    Open(Type<PageB>());
    TopPage().consumesBack = GetParam().topConsumes;
    EXPECT_TRUE(navigator->HandleBackButtonPressed());
    EXPECT_EQ(navigator->Count(), GetParam().countAfter);
}

TEST_F(NavigatorTest, TheBackKeyGoesBackWithTheDefaultBackTransition) {
    auto back = std::make_shared<ManualTransition>();
    navigator = std::make_unique<Navigator>(DefaultTransitions::Instant(), back);
    navigator->SetContainer(container);
    Open(Type<PageA>());
    Open(Type<PageB>());
    navigator->HandleBackButtonPressed();
    // One Back makes two calls on the same transition object, first for the leaving PageB and then
    // for the returning PageA.
    ASSERT_EQ(back->calls.size(), 2u);
    EXPECT_EQ(back->calls[0].role, "outro");
    EXPECT_EQ(back->calls[1].role, "intro");
}

TEST_F(NavigatorTest, DefaultsAreOneSlideInForwardAndOneSlideOutBack) {
    Open(Type<PageA>());
    navigator->Navigate(Type<PageB>());
    navigator->Navigate(Type<PageC>());
    // Back() pops PageC, but its slide-out has not ended because no frame runs in this test. The
    // page therefore lives on and this reference stays valid for the checks below.
    auto& c = TopPage();
    navigator->Back();
    auto& b = TopPage();

    // PageB was shown twice, once on the way forward and once on the way back, so index 0 is the
    // slide-in and index 1 the slide-out. PageC was shown only once.
    ASSERT_EQ(b.shownWith.size(), 2u);
    ASSERT_EQ(c.shownWith.size(), 1u);
    // One slide-in object serves every forward navigation and both of its pages.
    EXPECT_NE(dynamic_cast<const MVC::App::Page::Transition::SlideInTransition*>(b.shownWith[0]), nullptr);
    EXPECT_EQ(b.shownWith[0], c.shownWith[0]);
    EXPECT_EQ(b.hiddenWith[0], c.shownWith[0]);
    EXPECT_NE(dynamic_cast<const MVC::App::Page::Transition::SlideOutTransition*>(b.shownWith[1]), nullptr);
    EXPECT_EQ(c.hiddenWith[0], b.shownWith[1]);
}

TEST_F(NavigatorTest, AGivenOutroServesTheLeavingPageAndTheIntroTheArrivingOne) {
    Open(Type<PageA>());
    // PageA stays on the stack beneath PageB, so the reference remains usable after the
    // navigation.
    auto& a = TopPage();
    auto intro = std::make_shared<ManualTransition>();
    auto outro = std::make_shared<ManualTransition>();
    navigator->Navigate(Type<PageB>(), nullptr, intro, outro);
    EXPECT_EQ(a.hiddenWith.back(), outro.get());
    EXPECT_EQ(TopPage().shownWith.back(), intro.get());
}

TEST_F(NavigatorTest, NavigateFadeUsesOneFadeObjectForBothPages) {
    Open(Type<PageA>());
    auto& a = TopPage();
    INavigatorExtensions::NavigateFade(*navigator, Type<PageB>());
    EXPECT_NE(dynamic_cast<const MVC::App::Page::Transition::FadeTransition*>(TopPage().shownWith.back()), nullptr);
    EXPECT_EQ(a.hiddenWith.back(), TopPage().shownWith.back());
}

TEST_F(NavigatorTest, TheBundleGivenIsTheOneThePageAndItsElementHold) {
    auto args = std::make_shared<Bundle>();
    args->Add("value", 4);
    navigator->Navigate(Type<PageA>(), args, DefaultTransitions::Instant());
    // Shared pointers are compared here, so an equal copy of the bundle would fail the test.
    EXPECT_EQ(TopPage().receivedArgs, args);
    EXPECT_EQ(navigator->Top()->Args(), args);
}

TEST_F(NavigatorTest, APageClassWithoutABundleConstructorIsBuiltAfterAWarning) {
    auto args = std::make_shared<Bundle>();
    navigator->Navigate(Type<PlainPage>(), args, DefaultTransitions::Instant());
    EXPECT_THAT(Type<PlainPage>().TypeName(), ::testing::StartsWith("FrameworkTests::"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning,
                             "Type " + Type<PlainPage>().TypeName() + " is not set up to support argument bundles."));
    // The page is still built and shown, but the arguments are dropped.
    EXPECT_EQ(TopPage().receivedArgs, nullptr);
    EXPECT_EQ(navigator->CurrentPage(), Type<PlainPage>());
}

// Navigable, but a navigator over pages cannot show it.
class NotAPage : public MVC::App::Navigation::INavigable {
public:
    // Writes to the journal so that the test below can prove that no instance was ever made.
    NotAPage() { Journal::Write("NotAPage constructed"); }
    void SetNavigator(MVC::App::Navigation::INavigator*) override {}
    bool HandleBackButtonPressed() override { return false; }
};

TEST_F(NavigatorTest, APageTypeOfTheWrongKindFailsBeforeAnythingChanges) {
    Open(Type<PageA>());
    TakeJournal();
    // The type is checked before construction and before PageA is hidden, so a failed request
    // leaves the navigator as it was.
    EXPECT_THROW(navigator->Navigate(Type<NotAPage>()), Engine::InvalidCastError);
    EXPECT_THAT(journal.lines, IsEmpty());
    EXPECT_EQ(navigator->Count(), 1u);
    EXPECT_EQ(navigator->CurrentPage(), Type<PageA>());
}

TEST_F(NavigatorTest, ReplaceTopOnAnEmptyStackFailsBeforeAPageIsCreated) {
    // There is no top element to replace. The empty journal below shows that this is found out
    // before the page constructor runs.
    EXPECT_THROW(navigator->Navigate(Type<PageA>(), NavigationBehavior::ReplaceTop), Engine::InvalidOperationError);
    EXPECT_THAT(journal.lines, IsEmpty());
    EXPECT_EQ(navigator->Count(), 0u);
}

TEST_F(NavigatorTest, BackAndTheBackKeyOnAnEmptyStackFail) {
    EXPECT_THROW(navigator->Back(), Engine::InvalidOperationError);
    // The key handler has no top page to ask, so it throws like Back() instead of reporting the
    // press as unhandled.
    EXPECT_THROW(navigator->HandleBackButtonPressed(), Engine::InvalidOperationError);
    EXPECT_EQ(host.quitCalls, 0);
}

TEST_F(NavigatorTest, APageThatLeavesTheStackWhileItsOutroRunsLivesUntilTheOutroEnds) {
    Open(Type<PageA>());
    auto slow = std::make_shared<ManualTransition>();
    // PageB appears at once while PageA's outro stays open until Finish is called, so PageA is
    // hidden only halfway.
    navigator->Navigate(Type<PageB>(), nullptr, DefaultTransitions::Instant(), slow);
    TakeJournal();
    // This clears PageA off the stack in the middle of its outro. From here on, only the pending
    // outro keeps the page alive.
    navigator->Navigate(Type<PageC>(), NavigationBehavior::ClearThenAdd, nullptr, DefaultTransitions::Instant());
    EXPECT_THAT(journal.lines, Not(Contains("PageA destroyed")));

    slow->Finish("outro", "PageA");
    // The journal was read but not emptied after the last navigation, so it still holds the lines
    // of PageB and PageC. That is why a superset is accepted rather than an exact list.
    EXPECT_THAT(TakeJournal(), ::testing::IsSupersetOf({"PageA OnStop", "PageA DestroyView", "PageA destroyed"}));
}

}  // namespace
}  // namespace FrameworkTests
