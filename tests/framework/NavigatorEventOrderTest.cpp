// The order of page events around a navigation, forward and back, with transitions that end at
// once, by hand in either order, and in game time.
#include "tests/framework/NavigatorTestBed.h"

#include "framework/transition/FadeTransition.h"
#include "framework/transition/InstantTransition.h"

#include "engine/core/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace FrameworkTests {
namespace {

using ::testing::ElementsAreArray;
using Lines = std::vector<std::string>;
using Finish = std::pair<std::string, std::string>;  // role, view

struct OrderCase {
    std::string name;
    bool instant;                // InstantTransition; otherwise a ManualTransition finished as below
    std::vector<Finish> finish;  // in this order, after the navigation call returned
    Lines duringCall;            // the journal when Navigate / Back has returned
    Lines afterFinish;           // what each finish adds, in order
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter.
// Without it a failure would show the struct as raw bytes.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

// Shared body of the forward and back order tests. A case runs one navigation and compares the
// journal twice: once for what happened within the call, once for what the hand-finished
// transitions added afterwards.
class EventOrderTest : public NavigatorTestBed, public ::testing::WithParamInterface<OrderCase> {
protected:
    // Runs the navigation with the case's transition, then finishes the transitions in order.
    void Check(const std::function<void(std::shared_ptr<MVC::App::Page::Transition::ITransition>)>& navigate) {
        const OrderCase& c = GetParam();
        auto manual = std::make_shared<ManualTransition>();
        // The annotation ends up in the journal line of a started intro or outro, so the expected
        // lines also pin down which page the navigator calls current at that moment.
        manual->annotate = [this] { return "(top " + navigator->CurrentPage().ClassName() + ")"; };
        std::shared_ptr<MVC::App::Page::Transition::ITransition> transition = manual;
        // In the instant case the manual transition is not handed over, and the case's finish list
        // is empty, so the loop below has nothing to finish.
        if (c.instant) transition = std::make_shared<MVC::App::Page::Transition::InstantTransition>();

        // Drops the lines written while the pages were being opened; from here on the journal
        // holds the tested navigation alone.
        TakeJournal();
        navigate(transition);
        EXPECT_THAT(TakeJournal(), ElementsAreArray(c.duringCall));
        // Every listed finish runs before the journal is read again, so afterFinish is one joined
        // list. Its order shows which lifecycle steps belong to which transition's end.
        for (const auto& [role, view] : c.finish) manual->Finish(role, view);
        EXPECT_THAT(TakeJournal(), ElementsAreArray(c.afterFinish));
    }
};

// Two empty types, because test cases are instantiated per suite: forward and back each need their
// own table of expected lines while sharing Check.
class ForwardOrderTest : public EventOrderTest {};
class BackOrderTest : public EventOrderTest {};

// Common to both hand-finished cases, since the order in which the transitions end cannot affect
// what ran before the call returned. PageA is still the current page when both transitions start,
// which the two annotations record. The outro of PageA starts before the view of PageB is built.
const Lines kForwardStart = {"PageB constructed",       "PageB navigator set", "PageA OnPause",
                             "outro PageA (top PageA)", "PageB OnViewCreated", "PageB OnStart",
                             "intro PageB (top PageA)"};

// With an instant transition the outro is over as soon as it starts, so PageA has stopped and lost
// its view before PageB builds its own. In the other two cases the end of the outro brings OnStop
// and DestroyView, the end of the intro brings OnResume, and neither waits for the other.
INSTANTIATE_TEST_SUITE_P(Transitions, ForwardOrderTest,
                         ::testing::Values(OrderCase{"Instant",
                                                     true,
                                                     {},
                                                     {"PageB constructed", "PageB navigator set", "PageA OnPause",
                                                      "PageA OnStop", "PageA DestroyView", "PageB OnViewCreated",
                                                      "PageB OnStart", "PageB OnResume"},
                                                     {}},
                                           OrderCase{"OutroEndsFirst",
                                                     false,
                                                     {{"outro", "PageA"}, {"intro", "PageB"}},
                                                     kForwardStart,
                                                     {"PageA OnStop", "PageA DestroyView", "PageB OnResume"}},
                                           OrderCase{"IntroEndsFirst",
                                                     false,
                                                     {{"intro", "PageB"}, {"outro", "PageA"}},
                                                     kForwardStart,
                                                     {"PageB OnResume", "PageA OnStop", "PageA DestroyView"}}),
                         [](const auto& info) { return info.param.name; });

TEST_P(ForwardOrderTest, FromTopPageToANewPage) {
    Open(Type<PageA>());
    // One transition argument serves both roles here: the outro of PageA and the intro of PageB
    // are recorded on the same object.
    Check([this](auto transition) { navigator->Navigate(Type<PageB>(), nullptr, transition); });
    EXPECT_EQ(navigator->CurrentPage(), Type<PageB>());
    // PageA stays on the stack beneath PageB; it loses its view but is not destroyed, which is why
    // no destroyed line is expected in the forward cases.
    EXPECT_EQ(navigator->Count(), 2u);
}

// Unlike going forward, the stack has already changed when the outro starts: PageB is leaving
// while PageA is named as the top. PageB is not destroyed within the call, because its outro still
// runs on its view.
const Lines kBackStart = {"PageB OnPause", "outro PageB (top PageA)", "PageA OnViewCreated", "PageA OnStart",
                          "intro PageA (top PageA)"};

// The popped page is released right after its view, so "PageB destroyed" follows DestroyView
// wherever the outro ends. If the intro ends first, PageA resumes while PageB is still alive; if
// the outro ends first, PageB is gone before PageA resumes.
INSTANTIATE_TEST_SUITE_P(
    Transitions, BackOrderTest,
    ::testing::Values(OrderCase{"Instant",
                                true,
                                {},
                                {"PageB OnPause", "PageB OnStop", "PageB DestroyView", "PageB destroyed",
                                 "PageA OnViewCreated", "PageA OnStart", "PageA OnResume"},
                                {}},
                      OrderCase{"OutroEndsFirst",
                                false,
                                {{"outro", "PageB"}, {"intro", "PageA"}},
                                kBackStart,
                                {"PageB OnStop", "PageB DestroyView", "PageB destroyed", "PageA OnResume"}},
                      OrderCase{"IntroEndsFirst",
                                false,
                                {{"intro", "PageA"}, {"outro", "PageB"}},
                                kBackStart,
                                {"PageA OnResume", "PageB OnStop", "PageB DestroyView", "PageB destroyed"}}),
    [](const auto& info) { return info.param.name; });

TEST_P(BackOrderTest, FromTopPageToThePageBeneath) {
    Open(Type<PageA>());
    Open(Type<PageB>());
    Check([this](auto transition) { navigator->Back(transition); });
    EXPECT_EQ(navigator->CurrentPage(), Type<PageA>());
    EXPECT_EQ(navigator->Count(), 1u);
}

// With fades of different lengths, the lifecycle steps that follow a transition come when it
// ends in game time, in the order the two end.
struct TimedCase {
    std::string name;
    // Length in seconds of the arriving page's fade; its end brings OnResume.
    float fadeIn;
    // Length in seconds of the leaving page's fade; its end brings OnStop.
    float fadeOut;
    // "resume" or "stop": the step expected to come first, which is the one tied to the shorter
    // fade.
    std::string first;
    std::string second;
};

void PrintTo(const TimedCase& c, std::ostream* os) { *os << c.name; }

class TimedOrderTest : public NavigatorTestBed, public ::testing::WithParamInterface<TimedCase> {
protected:
    // Runs frames until both lines appeared; their game times, in journal order.
    std::vector<std::pair<std::string, double>> RunUntil(const std::string& a, const std::string& b) {
        std::vector<std::pair<std::string, double>> seen;
        // The frame limit keeps a missing line from hanging the test. The result then has fewer
        // than two entries, which the caller has to check before indexing it.
        for (int frame = 0; frame < 120 && seen.size() < 2; ++frame) {
            loop->RunFrame();
            for (const auto& line : TakeJournal()) {
                // The time is read after the frame has run, so it is exact to a frame, not to the
                // moment the line was written.
                if (line == a || line == b) seen.emplace_back(line, Engine::Time::SinceStart());
            }
        }
        return seen;
    }
};

// In IntroShorter the new page resumes after about 0.2 s and the old one stops after about 0.6 s;
// OutroShorter swaps the two lengths and with them the order.
INSTANTIATE_TEST_SUITE_P(Fades, TimedOrderTest,
                         ::testing::Values(TimedCase{"IntroShorter", 0.2f, 0.6f, "resume", "stop"},
                                           TimedCase{"OutroShorter", 0.6f, 0.2f, "stop", "resume"}),
                         [](const auto& info) { return info.param.name; });

TEST_P(TimedOrderTest, ForwardStepsFollowTheEndOfEachFade) {
    const TimedCase& c = GetParam();
    Open(Type<PageA>());
    TakeJournal();
    // Taken before the navigation starts the fades, so that the difference to a later line is the
    // time the fade took.
    const double start = Engine::Time::SinceStart();
    auto fade = std::make_shared<MVC::App::Page::Transition::FadeTransition>(c.fadeIn, c.fadeOut);
    navigator->Navigate(Type<PageB>(), nullptr, fade);
    // The fade writes no journal lines of its own, so just the lifecycle steps that do not wait
    // for a transition appear here.
    EXPECT_THAT(TakeJournal(), ElementsAreArray(Lines{"PageB constructed", "PageB navigator set", "PageA OnPause",
                                                      "PageB OnViewCreated", "PageB OnStart"}));

    const auto seen = RunUntil("PageB OnResume", "PageA OnStop");
    // Has to be an ASSERT: the lines below index the entries, and the frame limit may have ended
    // the search early.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, c.first == "resume" ? "PageB OnResume" : "PageA OnStop");
    const double frame = loop->FrameTime();
    for (const auto& [line, time] : seen) {
        const double expected = line == "PageB OnResume" ? c.fadeIn : c.fadeOut;
        // Two frames of tolerance, as both the end of the fade and the reading of the clock fall
        // on frame boundaries.
        EXPECT_NEAR(time - start, expected, 2 * frame) << line;
    }
}

TEST_P(TimedOrderTest, BackStepsFollowTheEndOfEachFadeAndReleaseThePoppedPage) {
    const TimedCase& c = GetParam();
    Open(Type<PageA>());
    Open(Type<PageB>());
    TakeJournal();
    const double start = Engine::Time::SinceStart();
    navigator->Back(std::make_shared<MVC::App::Page::Transition::FadeTransition>(c.fadeIn, c.fadeOut));
    EXPECT_THAT(TakeJournal(), ElementsAreArray(Lines{"PageB OnPause", "PageA OnViewCreated", "PageA OnStart"}));

    // The loop of RunUntil written out, because a third line, the destruction of the popped page,
    // has to be placed relative to the other two.
    std::vector<std::pair<std::string, double>> seen;
    bool released = false;
    // The loop may end with the frame that brings OnStop, as in IntroShorter. The inner loop still
    // goes through the rest of that frame's lines, so the destruction is seen if it belongs to the
    // same frame.
    for (int frame = 0; frame < 120 && seen.size() < 2; ++frame) {
        loop->RunFrame();
        for (const auto& line : TakeJournal()) {
            if (line == "PageA OnResume" || line == "PageB OnStop") seen.emplace_back(line, Engine::Time::SinceStart());
            // The popped page lives exactly until its outro is over.
            if (line == "PageB destroyed") {
                released = true;
                // The latest step seen has to be the stop. With the shorter outro this also shows
                // that the page is released without waiting for PageA to resume.
                EXPECT_EQ(seen.back().first, "PageB OnStop");
            }
        }
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, c.first == "resume" ? "PageA OnResume" : "PageB OnStop");
    // Without this check the test would pass if the destroyed line never came, since the
    // expectation inside the loop would not run.
    EXPECT_TRUE(released);
    for (const auto& [line, time] : seen) {
        const double expected = line == "PageA OnResume" ? c.fadeIn : c.fadeOut;
        EXPECT_NEAR(time - start, expected, 2 * loop->FrameTime()) << line;
    }
}

// The default slide-in and slide-out: forward, the old view stays for the slide's time; back, the
// rebuilt view resumes after it. Both views are gone or resumed within half a second and a frame.
TEST_F(NavigatorTestBed, DefaultSlidesRunHalfASecondEachWay) {
    Open(Type<PageA>());
    navigator->Navigate(Type<PageB>());
    // Discards the steps that ran within the call, so the next check covers the slide's running
    // time alone.
    TakeJournal();
    // The two waits bracket the end of the slide: nothing may happen by 0.45 s, and everything
    // must have happened by 0.55 s.
    loop->RunFor(0.45);
    EXPECT_THAT(TakeJournal(), ::testing::IsEmpty());
    loop->RunFor(0.1);
    // Both slides take the same time, so the test leaves open which page's steps come first.
    EXPECT_THAT(TakeJournal(), ::testing::UnorderedElementsAre("PageA OnStop", "PageA DestroyView", "PageB OnResume"));

    // Without an argument the navigator picks its own default for the way back. The same two waits
    // then check its length.
    navigator->Back();
    TakeJournal();
    loop->RunFor(0.45);
    EXPECT_THAT(TakeJournal(), ::testing::IsEmpty());
    loop->RunFor(0.1);
    EXPECT_THAT(TakeJournal(), ::testing::UnorderedElementsAre("PageB OnStop", "PageB DestroyView", "PageB destroyed",
                                                               "PageA OnResume"));
}

}  // namespace
}  // namespace FrameworkTests
