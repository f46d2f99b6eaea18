/*
 * Follows objects and components from creation to destruction and checks which hooks run, in what
 * order and how often. Probes write to a HookLog; tests change activity, parents or ownership,
 * take the log and compare it. Hooks run while an object is in a scene: Awake once at its first
 * activation, OnEnable and OnDisable in pairs, and OnDestroy for what had been awake. Destroy just
 * marks its target, so tests run a frame before they expect it gone. The later tests cover Ref,
 * which empties when its target dies, and lookup and order in a Scene.
 */
#include "engine/core/Destroy.h"
#include "engine/core/Errors.h"
#include "engine/core/FindFirstActive.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "tests/core/HookProbe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Testing::HookLog;
using Testing::HookProbe;
using ::testing::IsEmpty;
using Testing::LogEvery;

class LifecycleTest : public ::testing::Test {
protected:
    // Declared before the scene because probes may still log while the scene is torn down.
    HookLog log;
    Scene scene{"lifecycle"};
    FrameLoop loop{scene};
};

// Parent P holds child C, which holds probe c.
class ActivationTest : public LifecycleTest {
protected:
    // Adding the probe to a live object has already logged c.Awake and c.OnEnable; the cases start
    // without them.
    ActivationTest() { log.Take(); }

    GameObject& parent = scene.CreateObject("P");
    GameObject& child = parent.CreateChild("C");
    HookProbe& probe = child.AddComponent<HookProbe>(log, "c");
};

TEST_F(ActivationTest, EnableAndDisablePairUpAcrossTheHierarchy) {
    using Step = std::function<void()>;
    const Step parentOff = [this] { parent.SetActive(false); };
    const Step parentOn = [this] { parent.SetActive(true); };
    const Step childOff = [this] { child.SetActive(false); };
    const Step childOn = [this] { child.SetActive(true); };
    const Step disable = [this] { probe.SetEnabled(false); };
    const Step enable = [this] { probe.SetEnabled(true); };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> expected;
    };
    // A hook is due when the combined state of parent, child and component changes, not when one
    // flag does. With parent off, child off, parent on, the first step logs OnDisable; the second
    // changes nothing, and after the third the child is still off, so no OnEnable follows.
    const std::vector<Case> cases = {
        {"parent off and on", {parentOff, parentOn}, {"c.OnDisable", "c.OnEnable"}},
        {"parent off twice", {parentOff, parentOff, parentOn}, {"c.OnDisable", "c.OnEnable"}},
        {"child off under an inactive parent", {parentOff, childOff, parentOn}, {"c.OnDisable"}},
        {"parent toggled while the child is off",
         {childOff, parentOff, parentOn, childOn},
         {"c.OnDisable", "c.OnEnable"}},
        {"child on under an inactive parent", {parentOff, childOff, childOn, parentOn}, {"c.OnDisable", "c.OnEnable"}},
        {"component disabled across a toggle", {disable, parentOff, parentOn, enable}, {"c.OnDisable", "c.OnEnable"}},
        {"component enabled under an inactive parent",
         {disable, parentOff, enable, parentOn},
         {"c.OnDisable", "c.OnEnable"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings all three flags back on. The third case ends with the child off, so switching it
        // on logs an OnEnable, which the Take below discards before the next case.
        parent.SetActive(true);
        child.SetActive(true);
        probe.SetEnabled(true);
        log.Take();
        for (const auto& step : c.steps) step();
        EXPECT_THAT(log.Take(), ElementsAreArray(c.expected));
        // Holds after every case, whichever flag the case left off.
        EXPECT_EQ(probe.IsActiveAndEnabled(), child.ActiveInHierarchy() && probe.Enabled());
    }
}

TEST_F(LifecycleTest, AwakeWaitsForTheFirstActivationAndRunsOnce) {
    auto& object = scene.CreateObject("O");
    // Off before the probe is added, since adding it to an active object would run Awake at once.
    object.SetActive(false);
    object.AddComponent<HookProbe>(log, "p");
    EXPECT_THAT(log.Entries(), IsEmpty());
    object.SetActive(true);
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_THAT(log.Take(), ElementsAre("p.Awake", "p.OnEnable", "p.OnDisable", "p.OnEnable"));
}

TEST_F(LifecycleTest, AwakeRunsForADisabledComponentButOnEnableWaitsForEnabling) {
    auto& object = scene.CreateObject("O");
    object.SetActive(false);
    auto& probe = object.AddComponent<HookProbe>(log, "p");
    probe.SetEnabled(false);
    object.SetActive(true);
    // Awake depends on the object being active, OnEnable on the component being enabled as well.
    EXPECT_THAT(log.Take(), ElementsAre("p.Awake"));
    probe.SetEnabled(true);
    EXPECT_THAT(log.Take(), ElementsAre("p.OnEnable"));
}

TEST_F(LifecycleTest, ObjectsOutsideASceneRunNoHooksUntilTheyJoinOne) {
    auto root = std::make_unique<GameObject>("Detached");
    root->AddComponent<HookProbe>(log, "root");
    auto& child = root->CreateChild("Child");
    child.AddComponent<HookProbe>(log, "child");
    // Toggling the child on its own must not count as an activation while the tree has no scene.
    child.SetActive(false);
    child.SetActive(true);
    root->CreateChild("Other").AddComponent<HookProbe>(log, "other");
    EXPECT_THAT(log.Entries(), IsEmpty());
    EXPECT_EQ(root->GetScene(), nullptr);

    // The scene takes over the tree, but the objects stay where they are in memory, so the child
    // reference remains valid.
    scene.AddRoot(std::move(root));
    // Depth first: an object's own components, then each child in the order it was added.
    EXPECT_THAT(log.Take(), ElementsAre("root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable", "other.Awake",
                                        "other.OnEnable"));
    EXPECT_EQ(child.GetScene(), &scene);
}

// A tree being prepared swaps a component in its place; only the newcomer's hooks run once the
// tree joins the scene, and a scene object refuses the swap.
TEST_F(LifecycleTest, AComponentIsReplacedInItsPlaceOnlyOutsideAScene) {
    auto root = std::make_unique<GameObject>("Entry");
    auto& first = root->AddComponent<HookProbe>(log, "first");
    const Ref<HookProbe> replaced = &root->AddComponent<HookProbe>(log, "old");
    root->AddComponent<HookProbe>(log, "last");

    Component& added = root->ReplaceComponent(*replaced, std::make_unique<HookProbe>(log, "new"));
    // The old probe is destroyed at once, without waiting for the end of a frame, and the Ref
    // notices.
    EXPECT_FALSE(replaced);
    EXPECT_EQ(&added.GetGameObject(), root.get());
    // Three probes plus the transform, which takes index 0. The old probe stood at index 2,
    // between first and last.
    ASSERT_EQ(root->Components().size(), 4u);
    EXPECT_EQ(root->Components()[2].get(), &added);

    GameObject& live = scene.AddRoot(std::move(root));
    EXPECT_THAT(log.Take(), ElementsAre("first.Awake", "first.OnEnable", "new.Awake", "new.OnEnable", "last.Awake",
                                        "last.OnEnable"));
    EXPECT_THROW(live.ReplaceComponent(first, std::make_unique<HookProbe>(log, "late")), InvalidOperationError);
    // The probe belongs to another object. The target here is outside a scene, so the error is
    // about the argument and not about being live.
    EXPECT_THROW(GameObject("Other").ReplaceComponent(first, std::make_unique<HookProbe>(log, "stray")), ArgumentError);
}

TEST_F(LifecycleTest, AnAwakeThatDeactivatesItsObjectStopsTheRestOfTheActivation) {
    auto detached = std::make_unique<GameObject>("O");
    auto& first = detached->AddComponent<HookProbe>(log, "first");
    detached->AddComponent<HookProbe>(log, "second");
    detached->CreateChild("Child").AddComponent<HookProbe>(log, "child");
    GameObject& object = *detached;
    // Set while the tree is detached, because Awake runs inside AddRoot.
    first.onAwake = [&] { object.SetActive(false); };
    scene.AddRoot(std::move(detached));
    // The object is inactive once the first Awake returns, so its OnEnable, the second component
    // and the child are all left out.
    EXPECT_THAT(log.Take(), ElementsAre("first.Awake"));

    first.onAwake = nullptr;
    object.SetActive(true);
    // The first probe resumes at OnEnable since its Awake is spent, while the others begin with
    // theirs.
    EXPECT_THAT(log.Take(),
                ElementsAre("first.OnEnable", "second.Awake", "second.OnEnable", "child.Awake", "child.OnEnable"));
}

TEST_F(LifecycleTest, AnAwakeThatDeactivatesItsObjectInAddComponentSkipsOnEnable) {
    auto& object = scene.CreateObject("O");
    object.AddComponent<HookProbe>(log, "sibling");
    log.Take();
    // Built apart from the object so that the action is in place when AddComponent runs Awake.
    auto probe = std::make_unique<HookProbe>(log, "p");
    probe->onAwake = [&] { object.SetActive(false); };
    object.AddComponent(std::move(probe));
    // The sibling was enabled and gets its OnDisable; the new probe never had OnEnable and so gets
    // no OnDisable either.
    EXPECT_THAT(log.Take(), ElementsAre("p.Awake", "sibling.OnDisable"));
}

TEST_F(LifecycleTest, MovingALiveObjectOutOfTheSceneDisablesItAndEndsItsRoutines) {
    auto& object = scene.CreateObject("Moving");
    auto& probe = object.AddComponent<HookProbe>(log, "p");
    auto routine = probe.StartRoutine(LogEvery(log, "tick", Wait::NextFrame{}));
    // Belongs to no scene, so moving an object under it takes the object out of its scene.
    auto holder = std::make_unique<GameObject>("TemplateRoot");
    log.Take();

    object.SetParent(holder.get());
    EXPECT_THAT(log.Take(), ElementsAre("p.OnDisable"));
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(object.GetScene(), nullptr);
    holder.reset();  // the moved object goes with its new owner
    loop.RunFrames(2);
    // Destroying the detached owner logs no OnDestroy, and the ended routine adds no tick. The
    // object and probe references are dangling by now and must not be used.
    EXPECT_THAT(log.Entries(), IsEmpty());
}

TEST_F(LifecycleTest, ADetachedRootCannotBeReparentedBecauseItsOwnerHoldsIt) {
    auto detached = std::make_unique<GameObject>("Detached");
    auto& parent = scene.CreateObject("Parent");
    // The unique_ptr here would remain an owner beside the new parent, so the call is refused. A
    // scene root can be moved because the scene owns it.
    EXPECT_THROW(detached->SetParent(&parent), InvalidOperationError);
    // The refusal must leave both sides untouched.
    EXPECT_EQ(detached->Parent(), nullptr);
    EXPECT_TRUE(parent.Children().empty());
}

TEST_F(LifecycleTest, AnObjectCannotBecomeItsOwnDescendant) {
    auto& a = scene.CreateObject("A");
    auto& b = a.CreateChild("B");
    // Would close a loop in which a and b own each other; the next line tries the shortest such
    // loop.
    EXPECT_THROW(a.SetParent(&b), InvalidOperationError);
    EXPECT_THROW(a.SetParent(&a), InvalidOperationError);
    EXPECT_EQ(b.Parent(), &a);
}

TEST_F(LifecycleTest, ReparentingWithinTheSceneKeepsTheComponentsLive) {
    auto& a = scene.CreateObject("A");
    auto& b = scene.CreateObject("B");
    auto& probe = a.AddComponent<HookProbe>(log, "p");
    auto routine = probe.StartRoutine(LogEvery(log, "tick", Wait::NextFrame{}));
    log.Take();
    a.SetParent(&b);
    EXPECT_THAT(log.Entries(), IsEmpty());
    EXPECT_TRUE(routine.IsRunning());
    EXPECT_EQ(a.Path(), "B/A");
    // Switching off the new parent reaches the probe, so the move has also changed whose activity
    // counts.
    b.SetActive(false);
    EXPECT_THAT(log.Take(), ElementsAre("p.OnDisable"));
}

// Destroying takes effect at the end of the frame.
TEST_F(LifecycleTest, RefsStayValidDuringTheFrameAndEmptyAfterIt) {
    auto& parent = scene.CreateObject("Parent");
    auto& child = parent.CreateChild("Child");
    auto& parentProbe = parent.AddComponent<HookProbe>(log, "parent");
    auto& childProbe = child.AddComponent<HookProbe>(log, "child");
    Ref<GameObject> parentRef(&parent);
    Ref<GameObject> childRef(&child);
    Ref<HookProbe> probeRef(&childProbe);
    Ref<Transform> transformRef(&child.GetTransform());
    // Gets Start and the creation entries out of the way before the frame that matters.
    loop.RunFrame();
    log.Take();

    bool validInLateUpdate = false;
    // Marks the parent in Update so that LateUpdate of the same frame can look at it afterwards.
    parentProbe.onUpdate = [&] { Destroy(parent); };
    parentProbe.onLateUpdate = [&] {
        validInLateUpdate = parentRef && childRef && probeRef && parentRef->IsMarkedForDestroy();
    };
    loop.RunFrame();

    EXPECT_TRUE(validInLateUpdate);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probeRef);
    EXPECT_FALSE(transformRef);
    EXPECT_TRUE(probeRef == nullptr);
    EXPECT_TRUE(scene.Roots().empty());
    // The frame logs its update hooks too, so just the last four entries are compared: the
    // parent's teardown, then the child's.
    const auto& entries = log.Entries();
    EXPECT_THAT(std::vector<std::string>(entries.end() - 4, entries.end()),
                ElementsAre("parent.OnDisable", "parent.OnDestroy", "child.OnDisable", "child.OnDestroy"));
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    auto& object = scene.CreateObject("O");
    auto& probe = object.AddComponent<HookProbe>(log, "p");
    auto& other = object.AddComponent<HookProbe>(log, "other");
    Ref<HookProbe> ref(&probe);
    log.Take();
    Destroy(probe);
    // Still set, because destruction waits for the end of the frame.
    EXPECT_TRUE(ref);
    loop.RunFrame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.GetComponent<HookProbe>(), &other);
    // The transform and the other probe remain.
    EXPECT_EQ(object.Components().size(), 2u);
    auto entries = log.Take();
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "p.OnDisable"), 1);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "p.OnDestroy"), 1);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "other.OnDestroy"), 0);
}

TEST_F(LifecycleTest, TheTransformGoesOnlyWithItsObject) {
    auto& object = scene.CreateObject("O");
    // Throws at the call itself; no frame is needed.
    EXPECT_THROW(Destroy(object.GetTransform()), InvalidOperationError);
}

TEST_F(LifecycleTest, ANeverActivatedComponentGetsNoTeardownHooks) {
    auto& object = scene.CreateObject("O");
    object.SetActive(false);
    object.AddComponent<HookProbe>(log, "p");
    Destroy(object);
    loop.RunFrame();
    // Without an Awake there is nothing to undo, so neither OnDisable nor OnDestroy is due.
    EXPECT_THAT(log.Entries(), IsEmpty());
}

TEST_F(LifecycleTest, AnInactiveObjectGetsOnDestroyButNoSecondOnDisable) {
    auto& object = scene.CreateObject("O");
    object.AddComponent<HookProbe>(log, "p");
    // This runs the one OnDisable; the Take after it leaves OnDestroy alone to be seen.
    object.SetActive(false);
    log.Take();
    Destroy(object);
    loop.RunFrame();
    EXPECT_THAT(log.Entries(), ElementsAre("p.OnDestroy"));
}

TEST_F(LifecycleTest, DestroysRequestedByOnDestroyHappenInTheSameFrame) {
    auto& first = scene.CreateObject("First");
    auto& second = scene.CreateObject("Second");
    auto& probe = first.AddComponent<HookProbe>(log, "first");
    second.AddComponent<HookProbe>(log, "second");
    // Marks the second object while the end-of-frame destruction is already under way, so that
    // pass has to pick up work added to it.
    probe.onDestroy = [&] { Destroy(second); };
    Destroy(first);
    Destroy(first);  // twice is once
    loop.RunFrame();
    EXPECT_TRUE(scene.Roots().empty());
    auto entries = log.Entries();
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "first.OnDestroy"), 1);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "second.OnDestroy"), 1);
}

TEST_F(LifecycleTest, ADestroyedChildLeavesItsParentAndSiblings) {
    auto& parent = scene.CreateObject("Parent");
    parent.CreateChild("A");
    auto& b = parent.CreateChild("B");
    parent.CreateChild("C");
    Destroy(b);
    loop.RunFrame();
    // Removing the middle child must close the gap and keep the order of the others.
    ASSERT_EQ(parent.Children().size(), 2u);
    EXPECT_EQ(parent.Children()[0]->Name(), "A");
    EXPECT_EQ(parent.Children()[1]->Name(), "C");
}

TEST(RefTest, AnEmptyOrDestroyedTargetReadsAsNullAndRefusesAccess) {
    Ref<GameObject> empty;
    EXPECT_FALSE(empty);
    EXPECT_THROW(empty->Name(), NullReferenceError);
    Ref<GameObject> ref;
    {
        // Lives on the stack, outside a scene, and dies at the closing brace. That alone must
        // empty the Ref, with no Destroy call or frame involved.
        GameObject object("Short-lived");
        ref = &object;
        EXPECT_EQ(ref->Name(), "Short-lived");
        EXPECT_TRUE(ref == &object);
    }
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_THROW(*ref, NullReferenceError);
    // A Ref whose target has died equals one that was never set.
    EXPECT_TRUE(ref == empty);
}

TEST(RefTest, ConvertsAndCastsAlongTheHierarchy) {
    GameObject object("O");
    Ref<Transform> transform(&object.GetTransform());
    // Widening to a base class is implicit, while going back down takes As, which gives an empty
    // Ref if the class does not match.
    Ref<Component> component = transform;
    EXPECT_EQ(component.Get(), &object.GetTransform());
    EXPECT_EQ(component.As<Transform>().Get(), &object.GetTransform());
    // A plain object has a Transform that is not a RectTransform.
    EXPECT_FALSE(component.As<RectTransform>());
}

TEST(SceneTest, TheLoadedSceneIsTheNewestLiveOneWhicheverOrderScenesGo) {
    // Remembers what was loaded before, so the test does not assume that no other scene exists.
    Scene* before = Scene::Loaded();
    auto a = std::make_unique<Scene>("a");
    auto b = std::make_unique<Scene>("b");
    EXPECT_EQ(Scene::Loaded(), b.get());
    // Removes the older scene while b stays loaded, then b goes after c has been added. Scenes may
    // leave from any position, so treating them as a simple stack would pick the wrong one.
    a.reset();
    EXPECT_EQ(Scene::Loaded(), b.get());
    auto c = std::make_unique<Scene>("c");
    b.reset();
    EXPECT_EQ(Scene::Loaded(), c.get());
    c.reset();
    EXPECT_EQ(Scene::Loaded(), before);
}

TEST(SceneTest, DestroyingTheSceneTearsDownEverythingEvenWhatItsHooksCreate) {
    HookLog log;
    auto scene = std::make_unique<Scene>("closing");
    // The hook needs its own reference: reset() clears the unique_ptr before it deletes the scene,
    // so scene is already null when OnDestroy runs.
    Scene& closing = *scene;
    auto& probe = closing.CreateObject("A").AddComponent<HookProbe>(log, "a");
    closing.CreateObject("B").AddComponent<HookProbe>(log, "b");
    // Enough new roots that the root list reallocates during the teardown.
    probe.onDestroy = [&] {
        for (int i = 0; i < 16; ++i) closing.CreateObject("Late").AddComponent<HookProbe>(log, "late");
    };
    log.Take();
    scene.reset();
    auto entries = log.Take();
    // B must be reached exactly once though the list moved meanwhile, and the 16 objects made
    // during teardown are torn down as well.
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "b.OnDestroy"), 1);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "late.OnDestroy"), 16);
}

TEST(SceneTest, FindFirstActiveSkipsInactiveObjectsAndDisabledComponents) {
    HookLog log;
    Scene scene("find");
    // The two unsuitable probes come before the wanted one in scene order, so a search that
    // ignored either condition would return the wrong one.
    auto& inactive = scene.CreateObject("Inactive");
    inactive.AddComponent<HookProbe>(log, "inactive");
    inactive.SetActive(false);
    auto& holder = scene.CreateObject("Holder");
    holder.AddComponent<HookProbe>(log, "disabled").SetEnabled(false);
    auto& wanted = holder.CreateChild("Child").AddComponent<HookProbe>(log, "wanted");
    // No scene is passed; the local one is the newest and so the loaded one.
    EXPECT_EQ(FindFirstActive<HookProbe>(), &wanted);
    // Unlike FindFirstActive, this search accepts a disabled component. It does skip inactive
    // objects, unless true is passed as below.
    EXPECT_EQ(holder.GetComponentInChildren<HookProbe>()->ProbeName(), "disabled");
    EXPECT_EQ(scene.Roots()[0]->GetComponentInChildren<HookProbe>(), nullptr);
    EXPECT_NE(scene.Roots()[0]->GetComponentInChildren<HookProbe>(true), nullptr);
    // The search upwards begins with the object itself.
    EXPECT_EQ(wanted.GetGameObject().GetComponentInParent<HookProbe>(), &wanted);
    EXPECT_EQ(holder.GetComponentsInChildren<HookProbe>().size(), 2u);
}

TEST(SceneTest, FindFollowsAPathOfNames) {
    Scene scene("paths");
    auto& root = scene.CreateObject("Root");
    auto& leaf = root.CreateChild("A").CreateChild("B");
    EXPECT_EQ(root.Find("A/B"), &leaf);
    EXPECT_EQ(root.Find("A/C"), nullptr);
    // B exists deeper down, but Find matches a name against direct children at each step and does
    // not search the tree.
    EXPECT_EQ(root.Find("B"), nullptr);
    // Path includes the root's name, which a path given to Find leaves out.
    EXPECT_EQ(leaf.Path(), "Root/A/B");
}

TEST(SceneTest, SiblingOrderCanBeChosen) {
    Scene scene("order");
    auto& parent = scene.CreateObject("Parent");
    auto& a = parent.CreateChild("A");
    auto& b = parent.CreateChild("B");
    auto& c = parent.CreateChild("C");
    // From A, B, C this gives C, A, B; moving A last then gives C, B, A.
    c.GetTransform().SetAsFirstSibling();
    a.GetTransform().SetAsLastSibling();
    EXPECT_EQ(c.SiblingIndex(), 0);
    EXPECT_EQ(b.SiblingIndex(), 1);
    EXPECT_EQ(a.SiblingIndex(), 2);
    auto& d = scene.CreateObject("D");
    // Inserting at index 1 gives C, D, B, A. The valid indices are now 0 to 3, so 4 is the first
    // that must be refused.
    d.SetParent(&parent, 1);
    EXPECT_EQ(&parent.GetTransform().GetChild(1).GetGameObject(), &d);
    EXPECT_THROW(parent.GetTransform().GetChild(4), ArgumentError);
}

}  // namespace
}  // namespace Engine
