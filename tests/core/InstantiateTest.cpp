/*
 * Checks that copying an object tree reproduces its values and layout and redirects references
 * within the tree to the copy, while references to outside objects stay. The fixture builds a
 * detached template whose Linker components point at each other, at the tree's own objects and at
 * an object in the scene. Clone gives a detached copy that runs no hooks; Instantiate also places
 * it in a scene, where the hooks run before the call returns. Component classes must be registered
 * with ComponentTypes before they can be cloned, and the last tests cover that registry.
 */
#include "engine/core/Instantiate.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/Errors.h"
#include "engine/core/FieldCopy.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Math3D.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "tests/core/HookProbe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {

// Declared outside the unnamed namespace because the EnumNames specialisation must sit in a
// namespace that encloses the template.
enum class CloneTestMood { Calm, Busy };
template <>
struct EnumNames<CloneTestMood> {
    static constexpr std::array<EnumName, 2> values{{{"Calm", 0}, {"Busy", 1}}};
};

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::HookLog;
using ::testing::IsEmpty;

// Link refers to Linker and Linker holds Links by value, so the name has to be known before either
// is defined.
class Linker;

struct TestAsset : Asset {};

// A nested record holding references, as authored data often does.
struct Link {
    // The fixture fills Links by position, as in {&B, &a, 3}, so the order of these three fields
    // matters.
    Ref<GameObject> target;
    Ref<Linker> peer;
    int weight = 0;

    void DescribeFields(FieldVisitor& visitor) {
        visitor.Field("target", target);
        visitor.Field("peer", peer);
        visitor.Field("weight", weight);
    }
};

// A component with a field of every kind; it logs its creation hooks.
class Linker : public Component {
public:
    // Static because the registry creates Linkers without constructor arguments. It is null
    // outside InstantiateTest, which is why the hooks test it before logging.
    static inline HookLog* log = nullptr;

    std::string label;
    int count = 0;
    float ratio = 0;
    bool flag = false;
    glm::vec2 size{0, 0};
    glm::vec3 offset{0, 0, 0};
    glm::vec4 extra{0, 0, 0, 0};
    glm::quat turn{1, 0, 0, 0};
    Color tint;
    CloneTestMood mood = CloneTestMood::Calm;
    Ref<GameObject> object;
    Ref<Linker> peer;
    Ref<Transform> transform;
    std::vector<Ref<GameObject>> objects;
    Link nested;
    std::vector<Link> links;
    std::shared_ptr<TestAsset> asset;

    // A visitor learns of just the fields named here. A new field needs a line here, a value in
    // the fixture and a check in the clone test.
    void DescribeFields(FieldVisitor& visitor) override {
        // Lets the base class describe its own fields too.
        Component::DescribeFields(visitor);
        visitor.Field("label", label);
        visitor.Field("count", count);
        visitor.Field("ratio", ratio);
        visitor.Field("flag", flag);
        visitor.Field("size", size);
        visitor.Field("offset", offset);
        visitor.Field("extra", extra);
        visitor.Field("turn", turn);
        visitor.Field("tint", tint);
        visitor.Field("mood", mood);
        visitor.Field("object", object);
        visitor.Field("peer", peer);
        visitor.Field("transform", transform);
        visitor.Field("objects", objects);
        visitor.Field("nested", nested);
        visitor.Field("links", links);
        visitor.Field("asset", asset);
    }

protected:
    void Awake() override {
        // The clone's fields are in place before its first hook.
        const bool peerInScene = peer && peer->GetGameObject().GetScene() != nullptr;
        // The suffix tells whether a peer was redirected in time: one still pointing into the
        // detached template has no scene and reads as outside. Without a peer there is no suffix,
        // as with a-off.
        if (log) log->Add(label + ".Awake" + (peer ? (peerInScene ? " (peer in scene)" : " (peer outside)") : ""));
    }
    void OnEnable() override {
        if (log) log->Add(label + ".OnEnable");
    }
};

// Must stay out of every Register call, since two tests depend on the registry not knowing it.
class Unregistered : public Component {};

// A detached template:
//   Root [root]
//   +- A [a, a-off (disabled)]
//   |  +- A1 [a1]
//   +- B (inactive) [b]
// and, in the scene, Outside [outside].
class InstantiateTest : public ::testing::Test {
protected:
    InstantiateTest() {
        // Runs again for each test, which the registry accepts for the same class and name.
        ComponentTypes::Register<Linker>("Test.Linker");
        // The members are built before this body runs, while the pointer is still null, so the
        // creation hooks of the outside Linker go unlogged.
        Linker::log = &log;
        a1.GetGameObject().GetTransform().SetLocalPosition({1, 2, 3});
        a.GetGameObject().GetTransform().SetLocalRotation(Math3D::Euler({0, 90, 0}));
        a.GetGameObject().GetTransform().SetLocalScale({2, 2, 2});
        aOff.SetEnabled(false);
        B.SetActive(false);
        // Set on A1 alone; the clone of A is checked for layer 0, so a layer spread over the tree
        // would be noticed.
        A1.SetLayer(4);

        root.label = "root";
        root.count = 7;
        root.ratio = 0.25f;
        root.flag = true;
        root.size = {3, 4};
        root.offset = {1, 2, 3};
        root.extra = {1, 2, 3, 4};
        root.turn = Math3D::Euler({10, 20, 30});
        root.tint = Color(0.1f, 0.2f, 0.3f, 0.4f);
        root.mood = CloneTestMood::Busy;
        root.object = &A;
        // With a.peer and b.peer below this closes a ring: root to b, b to a, a to root. No
        // creation order has each target ready before its user, so the copy has to cope with
        // references to parts made later.
        root.peer = &b;
        root.transform = &A1.GetTransform();
        // Mixes two inner objects, one outside object and the root itself, so a list must be
        // redirected entry by entry.
        root.objects = {&A, &B, &outsideObject, &Root};
        root.nested = {&B, &a, 3};
        root.links = {{&outsideObject, &a1, 1}, {&Root, &outside, 2}};
        root.asset = std::make_shared<TestAsset>();
        a.label = "a";
        a.peer = &root;
        a.object = &outsideObject;
        aOff.label = "a-off";
        a1.label = "a1";
        a1.peer = &outside;
        a1.object = &Root;
        b.label = "b";
        b.peer = &a;
        outside.label = "outside";
        log.Take();
    }
    // The log is a member and dies right after this body; the static pointer must not outlive it,
    // as Linkers in later tests would write through it.
    ~InstantiateTest() override { Linker::log = nullptr; }

    HookLog log;
    Scene scene{"instantiate"};
    FrameLoop loop{scene};
    // Capitalised names are objects and lower-case ones their Linkers. Members are built in this
    // order, and each reference below needs the ones it is made from, so the declarations cannot
    // be shuffled freely. The order in which children are added also fixes the order of the hooks.
    std::unique_ptr<GameObject> templateRoot = std::make_unique<GameObject>("Root");
    GameObject& Root = *templateRoot;
    GameObject& A = Root.CreateChild("A");
    GameObject& A1 = A.CreateChild("A1");
    GameObject& B = Root.CreateChild("B");
    GameObject& outsideObject = scene.CreateObject("Outside");
    Linker& root = Root.AddComponent<Linker>();
    Linker& a = A.AddComponent<Linker>();
    Linker& aOff = A.AddComponent<Linker>();
    Linker& a1 = A1.AddComponent<Linker>();
    Linker& b = B.AddComponent<Linker>();
    Linker& outside = outsideObject.AddComponent<Linker>();
};

TEST_F(InstantiateTest, CloneCopiesTheTreeAndPointsInnerReferencesAtTheCopy) {
    auto copy = Clone(Root);
    EXPECT_THAT(log.Entries(), IsEmpty()) << "a detached clone runs no hooks";
    // The path starts below the copy itself, so its own name is left out.
    GameObject& cA = *copy->Find("A");
    GameObject& cA1 = *copy->Find("A/A1");
    GameObject& cB = *copy->Find("B");
    auto& cRoot = *copy->GetComponent<Linker>();
    // A carries two Linkers; they come back in the order they were added, the enabled one first.
    auto& ca = *cA.GetComponents<Linker>()[0];
    auto& caOff = *cA.GetComponents<Linker>()[1];
    auto& ca1 = *cA1.GetComponent<Linker>();
    auto& cb = *cB.GetComponent<Linker>();

    EXPECT_FALSE(cB.ActiveSelf());
    EXPECT_FALSE(caOff.Enabled());
    EXPECT_TRUE(ca.Enabled());

    // Values.
    EXPECT_EQ(cRoot.label, "root");
    EXPECT_EQ(cRoot.count, 7);
    EXPECT_EQ(cRoot.ratio, 0.25f);
    EXPECT_TRUE(cRoot.flag);
    EXPECT_EQ(cRoot.size, glm::vec2(3, 4));
    EXPECT_EQ(cRoot.offset, glm::vec3(1, 2, 3));
    EXPECT_EQ(cRoot.extra, glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(cRoot.turn, root.turn);
    EXPECT_EQ(cRoot.tint, root.tint);
    EXPECT_EQ(cRoot.mood, CloneTestMood::Busy);
    EXPECT_EQ(cRoot.asset, root.asset) << "content is shared, not copied";
    EXPECT_EQ(cA1.GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(cA1.Layer(), 4);
    EXPECT_EQ(cA.Layer(), 0);
    EXPECT_EQ(cA.GetTransform().LocalRotation(), A.GetTransform().LocalRotation());
    EXPECT_EQ(cA.GetTransform().LocalScale(), glm::vec3(2, 2, 2));

    // References inside the template now point inside the clone; the rest stay.
    EXPECT_EQ(cRoot.object.Get(), &cA);
    EXPECT_EQ(cRoot.peer.Get(), &cb);
    EXPECT_EQ(cRoot.transform.Get(), &cA1.GetTransform());
    ASSERT_EQ(cRoot.objects.size(), 4u);
    EXPECT_EQ(cRoot.objects[0].Get(), &cA);
    EXPECT_EQ(cRoot.objects[1].Get(), &cB);
    EXPECT_EQ(cRoot.objects[2].Get(), &outsideObject);
    // The root counts as part of the tree, so a reference to it becomes the clone's root.
    EXPECT_EQ(cRoot.objects[3].Get(), copy.get());
    EXPECT_EQ(cRoot.nested.target.Get(), &cB);
    EXPECT_EQ(cRoot.nested.peer.Get(), &ca);
    EXPECT_EQ(cRoot.nested.weight, 3);
    ASSERT_EQ(cRoot.links.size(), 2u);
    EXPECT_EQ(cRoot.links[0].target.Get(), &outsideObject);
    EXPECT_EQ(cRoot.links[0].peer.Get(), &ca1);
    EXPECT_EQ(cRoot.links[1].target.Get(), copy.get());
    EXPECT_EQ(cRoot.links[1].peer.Get(), &outside);
    EXPECT_EQ(ca.peer.Get(), &cRoot);
    EXPECT_EQ(ca.object.Get(), &outsideObject);
    EXPECT_EQ(ca1.peer.Get(), &outside);
    EXPECT_EQ(ca1.object.Get(), copy.get());
    EXPECT_EQ(cb.peer.Get(), &ca);

    // The template is left as it was.
    EXPECT_EQ(root.object.Get(), &A);
    EXPECT_EQ(root.links[0].peer.Get(), &a1);
}

TEST_F(InstantiateTest, InstantiateRunsCreationHooksDepthFirstAsTheLastChildBeforeReturning) {
    auto& parent = scene.CreateObject("Parent");
    parent.CreateChild("Existing");
    // The existing child is there to show that the clone goes last.
    GameObject& clone = Instantiate(Root, &parent);
    // No frame has run, so the hooks ran inside Instantiate. The disabled a-off gets Awake without
    // OnEnable, and b gets neither because its object is inactive. At root.Awake the peer, copied
    // from b, is already in the scene: the whole tree joins before the first hook.
    EXPECT_THAT(log.Entries(), ElementsAre("root.Awake (peer in scene)", "root.OnEnable", "a.Awake (peer in scene)",
                                           "a.OnEnable", "a-off.Awake", "a1.Awake (peer in scene)", "a1.OnEnable"));
    ASSERT_EQ(parent.Children().size(), 2u);
    EXPECT_EQ(parent.Children().back().get(), &clone);
    EXPECT_EQ(clone.Path(), "Parent/Root");
    EXPECT_EQ(clone.GetScene(), &scene);
    EXPECT_EQ(Root.GetScene(), nullptr);
}

TEST_F(InstantiateTest, InstantiateWithoutAParentAddsARootOfTheLoadedScene) {
    // The fixture's scene is the newest one alive and therefore the loaded one.
    GameObject& clone = Instantiate(Root);
    EXPECT_EQ(scene.Roots().back().get(), &clone);
    EXPECT_EQ(clone.Parent(), nullptr);
    EXPECT_TRUE(log.Contains("root.OnEnable"));
}

TEST_F(InstantiateTest, InstantiatingAnObjectOfTheSceneCopiesItAndItsReferencesOut) {
    // A reference to its own object, which must lead to the clone in the copy and stay put in the
    // original.
    outside.object = &outsideObject;
    GameObject& clone = Instantiate(outsideObject);
    auto& copy = *clone.GetComponent<Linker>();
    EXPECT_EQ(copy.object.Get(), &clone);
    EXPECT_EQ(outside.object.Get(), &outsideObject);
}

TEST_F(InstantiateTest, AnUnregisteredComponentClassNamesItselfAndItsObject) {
    // Added to A and not to the root, so the message has to carry the path of the object
    // concerned.
    A.AddComponent<Unregistered>();
    try {
        Clone(Root);
        FAIL() << "cloned an unregistered class";
    } catch (const InvalidOperationError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Unregistered"));
        EXPECT_THAT(error.what(), HasSubstr("'Root/A'"));
    }
}

TEST_F(InstantiateTest, UiObjectsCloneTheirRectLayout) {
    // A copy made as a plain object would have no RectTransform, which the assertion below catches
    // before the pointer is used.
    GameObject panel("Panel", GameObject::Kind::UI);
    auto& rect = *panel.GetRectTransform();
    rect.SetAnchorMin({0, 0.25f});
    rect.SetAnchorMax({1, 0.75f});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition({5, -6});
    rect.SetSizeDelta({-10, 20});
    auto copy = Clone(panel);
    auto* copied = copy->GetRectTransform();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->AnchorMin(), rect.AnchorMin());
    EXPECT_EQ(copied->AnchorMax(), rect.AnchorMax());
    EXPECT_EQ(copied->Pivot(), rect.Pivot());
    EXPECT_EQ(copied->AnchoredPosition(), rect.AnchoredPosition());
    EXPECT_EQ(copied->SizeDelta(), rect.SizeDelta());
}

TEST_F(InstantiateTest, FieldCopyFitsListsToTheSource) {
    Linker from;
    Linker to;
    from.links = {{nullptr, nullptr, 1}};
    // The target list is longer than the source, and the objects list is filled where the source
    // has none. Copying must shrink both: three links become one with weight 1, and one object
    // becomes zero.
    to.links = {{nullptr, nullptr, 7}, {nullptr, nullptr, 8}, {nullptr, nullptr, 9}};
    to.objects = {&outsideObject};
    // Hands each target back unchanged, so no reference is redirected.
    FieldCopy::Copy(from, to, [](Object* target) { return target; });
    ASSERT_EQ(to.links.size(), 1u);
    EXPECT_EQ(to.links[0].weight, 1);
    EXPECT_TRUE(to.objects.empty());
}

TEST(ComponentTypesTest, CreatesByNameAndNamesInstances) {
    ComponentTypes::Register<Linker>("Test.Linker");
    ComponentTypes::Register<Linker>("Test.Linker");  // again: harmless
    auto created = ComponentTypes::Create("Test.Linker");
    ASSERT_NE(created, nullptr);
    EXPECT_NE(dynamic_cast<Linker*>(created.get()), nullptr);
    // An unknown name yields null and no exception.
    EXPECT_EQ(ComponentTypes::Create("Test.Nobody"), nullptr);
    EXPECT_TRUE(ComponentTypes::Contains("Test.Linker"));
    EXPECT_EQ(ComponentTypes::NameOf(*created), "Test.Linker");
    Unregistered unregistered;
    // A class without a registered name is still described by text that contains its class name,
    // which the error for a failed clone relies on.
    EXPECT_THAT(ComponentTypes::NameOf(unregistered), HasSubstr("Unregistered"));
}

TEST(ComponentTypesTest, OneNameMeansOneClass) {
    struct First : Component {};
    struct Second : Component {};
    ComponentTypes::Register<First>("Test.Taken");
    // Both directions are refused: a second class under a taken name, then a second name for a
    // registered class.
    EXPECT_THROW(ComponentTypes::Register<Second>("Test.Taken"), InvalidOperationError);
    EXPECT_THROW(ComponentTypes::Register<First>("Test.Alias"), InvalidOperationError);
    // The refused calls must leave no trace: the name still creates First, and the alias was not
    // added.
    auto created = ComponentTypes::Create("Test.Taken");
    EXPECT_NE(dynamic_cast<First*>(created.get()), nullptr);
    EXPECT_FALSE(ComponentTypes::Contains("Test.Alias"));
}

namespace Gauges {
struct NamedByItsClass : Component {};
}  // namespace Gauges

TEST(ComponentTypesTest, TheAuthoredNameIsTheClassNameWithoutNamespaces) {
    // Without an argument the name comes from the class, with Gauges and the enclosing namespaces
    // dropped. The second call passes because it gives that same name.
    ComponentTypes::Register<Gauges::NamedByItsClass>();
    ComponentTypes::Register<Gauges::NamedByItsClass>("NamedByItsClass");  // the same name, given
    auto created = ComponentTypes::Create("NamedByItsClass");
    ASSERT_NE(dynamic_cast<Gauges::NamedByItsClass*>(created.get()), nullptr);
    EXPECT_EQ(ComponentTypes::NameOf(*created), "NamedByItsClass");
}

}  // namespace
}  // namespace Engine
