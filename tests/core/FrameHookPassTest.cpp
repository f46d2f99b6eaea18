/*
 * Checks which components a FrameLoop calls in a frame and in what order. HookOverrides first has
 * to tell which frame hooks a class overrides; the pass tests then build scenes of UpdateProbe
 * components, run frames and compare the logged names. They cover tree order after moves, changes
 * made by a component in the middle of a pass, and components that are freed or leave their scene.
 * Most read the result through UpdatesOfOneFrame, which isolates the log of one frame.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/HookOverrides.h"
#include "engine/core/Scene.h"
#include "tests/core/HookProbe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace Engine {
namespace {

using ::testing::ElementsAre;
using Testing::HookLog;
using Testing::HookProbe;

// Logs its Update only.
class UpdateProbe : public Component {
public:
    UpdateProbe(HookLog& log, std::string name) : log_(log), name_(std::move(name)) {}

    std::function<void()> onUpdate;

protected:
    void Update() override {
        log_.Add(name_);
        // Runs a copy, because the callback may set onUpdate to nullptr, which would otherwise
        // destroy the closure while it is executing.
        if (auto run = onUpdate) run();
    }

private:
    HookLog& log_;
    std::string name_;
};

// OnEnable is overridden but is not a frame hook, so the set for this class must come out empty.
class Quiet : public Component {
protected:
    void OnEnable() override {}
};
class LateOnly : public Component {
protected:
    void LateUpdate() override {}
};
class KeysOnly : public Component {
public:
    void OnGUI(const GuiEvent&) override {}
};
class Inherits : public LateOnly {};
// The overrides are private, so detection cannot depend on being able to name them from outside
// the class.
class Hidden : public Component {
private:
    void Update() override {}
    void FixedUpdate() override {}
};

FrameHookSet Hooks(std::initializer_list<FrameHook> hooks) {
    FrameHookSet set;
    for (FrameHook hook : hooks) set.Add(hook);
    return set;
}

TEST(HookOverridesTest, AClassHasTheHooksItOrAnAncestorOverridesWhateverTheirAccess) {
    EXPECT_TRUE(HookOverrides::Of<Quiet>().Empty());
    EXPECT_EQ(HookOverrides::Of<LateOnly>(), Hooks({FrameHook::LateUpdate}));
    EXPECT_EQ(HookOverrides::Of<KeysOnly>(), Hooks({FrameHook::OnGUI}));
    EXPECT_EQ(HookOverrides::Of<Inherits>(), Hooks({FrameHook::LateUpdate}));
    EXPECT_EQ(HookOverrides::Of<Hidden>(), Hooks({FrameHook::Update, FrameHook::FixedUpdate}));
    EXPECT_EQ(HookOverrides::Of<HookProbe>(), FrameHookSet::All());
}

class FrameHookPassTest : public ::testing::Test {
protected:
    UpdateProbe& Probe(GameObject& object, const std::string& name) {
        return object.AddComponent<UpdateProbe>(log, name);
    }
    std::vector<std::string> UpdatesOfOneFrame() {
        // Discards what earlier frames logged, so the result holds this frame alone.
        log.Take();
        loop.RunFrame();
        return log.Take();
    }

    // Member order matters: the loop refers to the scene and the probes in the scene refer to the
    // log, so destruction has to run loop, scene, log.
    HookLog log;
    Scene scene{"passes"};
    FrameLoop loop{scene};
};

TEST_F(FrameHookPassTest, UpdatesFollowTheTreeAfterMovesAndInsertionsInTheMiddle) {
    GameObject& a = scene.CreateObject("A");
    GameObject& b = scene.CreateObject("B");
    GameObject& c = scene.CreateObject("C");
    Probe(a, "a");
    Probe(b, "b");
    Probe(c, "c");
    loop.RunFrame();
    EXPECT_THAT(UpdatesOfOneFrame(), ElementsAre("a", "b", "c"));

    c.SetSiblingIndex(0);
    Probe(a.CreateChild("Child"), "a/child");
    Probe(a, "a second");
    // An object's own components come before its children, so "a second" precedes "a/child"
    // although it was added later. C leads because it was moved to index 0.
    EXPECT_THAT(UpdatesOfOneFrame(), ElementsAre("c", "a", "a second", "a/child", "b"));

    b.SetParent(&c);
    // Switching A off and on must not send it to the back of the queue: its place comes from the
    // tree, not from when it was last enabled.
    a.SetActive(false);
    a.SetActive(true);
    EXPECT_THAT(UpdatesOfOneFrame(), ElementsAre("c", "b", "a", "a second", "a/child"));

    // Moved while switched off, in between two passes.
    c.SetActive(false);
    // The roots are now A and C, so index 1 puts C last, and B follows as its child.
    c.SetSiblingIndex(1);
    c.SetActive(true);
    EXPECT_THAT(UpdatesOfOneFrame(), ElementsAre("a", "a second", "a/child", "c", "b"));
}

TEST_F(FrameHookPassTest, APassCoversWhatWasLiveWhenItBeganAsEachStandsAtItsTurn) {
    GameObject& first = scene.CreateObject("First");
    UpdateProbe& toggled = Probe(scene.CreateObject("Toggled"), "toggled");
    UpdateProbe& disabled = Probe(scene.CreateObject("Disabled"), "disabled");
    UpdateProbe& enabled = Probe(scene.CreateObject("Enabled"), "enabled");
    GameObject& moved = scene.CreateObject("Moved");
    Probe(moved, "moved");
    enabled.SetEnabled(false);
    Scene other("other");
    // Runs one frame first, so the changes below hit a loop that has already made a pass.
    loop.RunFrame();

    UpdateProbe& changer = Probe(first, "first");
    changer.onUpdate = [&] {
        changer.onUpdate = nullptr;
        toggled.GetGameObject().SetActive(false);
        toggled.GetGameObject().SetActive(true);
        disabled.SetEnabled(false);
        enabled.SetEnabled(true);
        moved.SetParent(&other.CreateObject("Elsewhere"));
        Probe(scene.CreateObject("Added"), "added");
    };
    // Toggled is live again by its turn, so it runs. Disabled is off by then and Moved belongs to
    // another scene, so both are skipped. Enabled and Added were not live when the pass began, so
    // they wait for the next frame.
    EXPECT_THAT(UpdatesOfOneFrame(), ElementsAre("first", "toggled"));
    EXPECT_THAT(UpdatesOfOneFrame(), ElementsAre("first", "toggled", "enabled", "added"));
}

TEST_F(FrameHookPassTest, AComponentFreedDuringAPassIsNotCalled) {
    auto holder = std::make_unique<GameObject>("Holder");
    UpdateProbe& first = Probe(scene.CreateObject("First"), "first");
    GameObject& doomed = scene.CreateObject("Doomed");
    Probe(doomed, "doomed");
    first.onUpdate = [&] {
        first.onUpdate = nullptr;
        // Reparenting makes the holder the owner, so resetting it frees the probe before its turn.
        // The pass must notice this rather than follow a stale pointer.
        doomed.SetParent(holder.get());
        holder.reset();
    };
    EXPECT_THAT(UpdatesOfOneFrame(), ElementsAre("first"));
}

TEST_F(FrameHookPassTest, AComponentMovedOutOfItsSceneMayOutliveIt) {
    auto shortLived = std::make_unique<Scene>("short-lived");
    FrameLoop shortLoop(*shortLived);
    GameObject& object = shortLived->CreateObject("Object");
    Probe(object, "p");
    shortLoop.RunFrame();
    auto holder = std::make_unique<GameObject>("Holder");
    object.SetParent(holder.get());
    // The scene goes first and the probe after it, so freeing the probe must not reach back into
    // the scene it once belonged to.
    shortLived.reset();
    holder.reset();
    EXPECT_THAT(log.Entries(), ElementsAre("p"));
}

// Never named to the engine as its own class: only ever added through a pointer to Component.
class Unnamed : public Component {
public:
    explicit Unnamed(HookLog& log) : log_(log) {}

protected:
    void Update() override { log_.Add("unnamed.Update"); }

private:
    HookLog& log_;
};

TEST_F(FrameHookPassTest, AComponentOfAClassNeverNamedStillGetsItsHooks) {
    // The pointer's static type is Component, so AddComponent cannot learn from it which hooks
    // Unnamed overrides, and the Update must still be called.
    std::unique_ptr<Component> unnamed = std::make_unique<Unnamed>(log);
    scene.CreateObject("O").AddComponent(std::move(unnamed));
    EXPECT_THAT(UpdatesOfOneFrame(), ElementsAre("unnamed.Update"));
}

}  // namespace
}  // namespace Engine
