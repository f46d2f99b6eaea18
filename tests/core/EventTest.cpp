/*
 * Pins down the contract of Event: the order in which listeners run, the ways to remove them, and
 * what happens when a listener changes or destroys the event while it is being raised. Most tests
 * add listeners that write to a shared log, raise the event and compare the log with the expected
 * calls. The last three cover Subscription, which ties a listener's registration to the lifetime
 * of an object.
 */
#include "engine/core/Event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

using ::testing::ElementsAre;

class Listener {
public:
    Listener(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}

    void Handle(int value) { log_.push_back(name_ + ".Handle(" + std::to_string(value) + ")"); }
    void Other(int value) { log_.push_back(name_ + ".Other(" + std::to_string(value) + ")"); }
    void Inspect(int value) const { log_.push_back(name_ + ".Inspect(" + std::to_string(value) + ")"); }

private:
    // A reference, so the log must outlive each Listener; the fixture's member does.
    std::vector<std::string>& log_;
    std::string name_;
};

class DerivedListener : public Listener {
public:
    using Listener::Listener;
};

class EventTest : public ::testing::Test {
protected:
    // Declared before event and therefore destroyed after it, so the callables the event holds
    // never outlast the log they write to.
    std::vector<std::string> log;
    Event<int> event;
};

TEST_F(EventTest, ListenersRunInTheOrderTheyWereAdded) {
    Listener a(log, "a");
    event.Add(&a, &Listener::Handle);
    event.Add([this](int v) { log.push_back("lambda(" + std::to_string(v) + ")"); });
    event.Add(&a, &Listener::Other);
    event.Invoke(3);
    EXPECT_THAT(log, ElementsAre("a.Handle(3)", "lambda(3)", "a.Other(3)"));
}

TEST_F(EventTest, RemovalByObjectAndMethodTakesExactlyThatPair) {
    Listener a(log, "a");
    Listener b(log, "b");
    event.Add(&a, &Listener::Handle);
    event.Add(&a, &Listener::Other);
    event.Add(&b, &Listener::Handle);
    // Both the object and the method must match: a.Other stays although it shares the object, and
    // b.Handle stays although it shares the method.
    event.Remove(&a, &Listener::Handle);
    event.Remove(&b, &Listener::Other);  // never added: nothing happens
    event.Invoke(1);
    EXPECT_THAT(log, ElementsAre("a.Other(1)", "b.Handle(1)"));
    EXPECT_EQ(event.Count(), 2u);
}

TEST_F(EventTest, BaseClassAndConstMethodsAreListenersToo) {
    DerivedListener d(log, "d");
    const Listener c(log, "c");
    // The object is a DerivedListener while the method belongs to Listener; Remove is later given
    // the same mixed pair and has to find this entry. The const pair below must match in the same
    // way, or Invoke(3) would add to the log.
    event.Add(&d, &Listener::Handle);
    event.Add(&c, &Listener::Inspect);
    event.Invoke(2);
    event.Remove(&d, &Listener::Handle);
    event.Remove(&c, &Listener::Inspect);
    event.Invoke(3);
    EXPECT_THAT(log, ElementsAre("d.Handle(2)", "c.Inspect(2)"));
}

TEST_F(EventTest, RemovalByTokenTakesOnlyThatCallable) {
    auto first = event.Add([this](int) { log.push_back("first"); });
    event.Add([this](int) { log.push_back("second"); });
    event.Remove(first);
    event.Remove(first);  // twice is harmless
    event.Invoke(0);
    EXPECT_THAT(log, ElementsAre("second"));
}

TEST_F(EventTest, AListenerMayRemoveItselfWhileTheEventIsRaised) {
    // Declared ahead of Add because the lambda needs the token that Add returns only afterwards.
    // It captures self by reference and so reads the assigned value when it runs.
    Event<int>::Token self = 0;
    self = event.Add([&](int) {
        log.push_back("once");
        event.Remove(self);
    });
    event.Add([this](int) { log.push_back("always"); });
    event.Invoke(0);
    event.Invoke(0);
    EXPECT_THAT(log, ElementsAre("once", "always", "always"));
}

TEST_F(EventTest, AListenerRemovedByAnEarlierOneDoesNotRunInThatRaise) {
    Listener later(log, "later");
    event.Add([&](int) {
        log.push_back("remover");
        // The later listener was registered when the raise began, yet it must be skipped: removal
        // takes effect at once, since the object behind it may be about to go away.
        event.Remove(&later, &Listener::Handle);
    });
    event.Add(&later, &Listener::Handle);
    event.Invoke(5);
    EXPECT_THAT(log, ElementsAre("remover"));
}

TEST_F(EventTest, AListenerAddedWhileRaisedRunsFromTheNextRaise) {
    bool added = false;
    event.Add([&](int v) {
        log.push_back("adder(" + std::to_string(v) + ")");
        if (!added) {
            added = true;
            // Invoke(1) logs only adder(1), because the new listener waits for the next raise.
            // Invoke(2) then logs adder(2) and added(2); the flag keeps a second copy from being
            // added.
            event.Add([this](int w) { log.push_back("added(" + std::to_string(w) + ")"); });
        }
    });
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_THAT(log, ElementsAre("adder(1)", "adder(2)", "added(2)"));
}

TEST_F(EventTest, AnExceptionFromAListenerPassesToTheRaiser) {
    event.Add([](int) { throw std::runtime_error("listener failed"); });
    event.Add([this](int) { log.push_back("after"); });
    // The exception cuts the raise short, so the second listener never logs, but both stay
    // registered.
    EXPECT_THROW(event.Invoke(0), std::runtime_error);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(event.Count(), 2u);
}

TEST_F(EventTest, ACallableKeepsItsOwnStateAcrossRaises) {
    // The counter lives inside the stored callable. Running a fresh copy on each raise would log
    // "call 1" three times.
    event.Add([this, calls = 0](int) mutable {
        ++calls;
        log.push_back("call " + std::to_string(calls));
    });
    event.Invoke(0);
    event.Invoke(0);
    event.Invoke(0);
    EXPECT_THAT(log, ElementsAre("call 1", "call 2", "call 3"));
}

TEST_F(EventTest, AListenerMayDestroyTheEventItIsRaisedFrom) {
    auto owned = std::make_unique<Event<const std::string&>>();
    owned->Add([&](const std::string& text) {
        log.push_back("first " + text);
        // Destroys the event while its Invoke is still running. Unlike after RemoveAll, the
        // remaining listener still runs, so Invoke must not depend on the event object surviving
        // the first call.
        owned.reset();
    });
    owned->Add([&](const std::string& text) { log.push_back("second " + text); });
    owned->Invoke("raise");
    EXPECT_THAT(log, ElementsAre("first raise", "second raise"));
}

TEST_F(EventTest, RemoveAllSilencesListenersStillToRunInThisRaise) {
    event.Add([&](int) {
        log.push_back("first");
        // The second listener was due in this same raise; clearing the list must silence it at
        // once, not just from the next raise.
        event.RemoveAll();
    });
    event.Add([this](int) { log.push_back("second"); });
    event.Invoke(0);
    EXPECT_THAT(log, ElementsAre("first"));
    EXPECT_EQ(event.Count(), 0u);
}

TEST_F(EventTest, ASubscriptionRemovesItsListenerWhenItGoes) {
    Listener a(log, "a");
    {
        // Both subscriptions end with the inner block, which is why Invoke(2) logs nothing and the
        // count returns to 0.
        Subscription toA = event.Subscribe(&a, &Listener::Handle);
        Subscription toLambda =
            event.Subscribe([this](int value) { log.push_back("lambda " + std::to_string(value)); });
        event.Invoke(1);
        EXPECT_TRUE(toA);
    }
    event.Invoke(2);
    EXPECT_THAT(log, ElementsAre("a.Handle(1)", "lambda 1"));
    EXPECT_EQ(event.Count(), 0u);
}

TEST_F(EventTest, AMovedSubscriptionKeepsItsListenerAndAReplacedOneRemovesIts) {
    Listener a(log, "a");
    Listener b(log, "b");
    Subscription held = event.Subscribe(&a, &Listener::Handle);
    Subscription moved = std::move(held);
    event.Invoke(1);
    // Assigning over a live subscription first gives up the one it held, so a is removed and
    // Invoke(2) reaches only b. The earlier move from held removed nothing, as a.Handle(1) shows.
    moved = event.Subscribe(&b, &Listener::Handle);
    event.Invoke(2);
    moved.Reset();
    event.Invoke(3);
    EXPECT_THAT(log, ElementsAre("a.Handle(1)", "b.Handle(2)"));
    EXPECT_FALSE(moved);
}

TEST_F(EventTest, ASubscriptionOutlivingItsEventRemovesNothing) {
    Subscription outliving;
    {
        Event<int> shortLived;
        outliving = shortLived.Subscribe([](int) {});
        EXPECT_TRUE(outliving);
    }
    // A subscription turns false once its event is gone, even though nobody reset it.
    EXPECT_FALSE(outliving);
    outliving.Reset();  // the event has gone: nothing to remove, nothing touched
}

}  // namespace
}  // namespace Engine
