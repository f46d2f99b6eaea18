/*
 * Loads widget templates from fixture files and from inline JSON, then checks that field values,
 * asset references and object settings arrive as written. Two static helpers hold the expectations
 * for the EveryField fixture, so the same checks run on the template and on a clone of it. A table
 * of one-member snippets covers alternative value forms and defaults. The last test separates
 * templates, whose hooks stay silent, from instances, whose hooks run.
 */
#include "ContentTestTypes.h"

#include "engine/content/TemplateLoader.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Math3D.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace ContentTest {
namespace {

using namespace Engine;

// A quaternion and its negation describe the same rotation, so the sign of the dot product is
// dropped: for unit quaternions it is 1 or -1 exactly when the rotations match.
void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected) {
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-6f)
        << "rotation (" << actual.w << ", " << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

class TemplateFieldsTest : public ::testing::Test {
protected:
    void SetUp() override { UseFixtures(); }

    // The EveryField fixture as a template's widget would hold it, or a clone's.
    static void ExpectEveryField(const Widget& widget) {
        EXPECT_TRUE(widget.flag);
        EXPECT_EQ(widget.count, -42);
        EXPECT_FLOAT_EQ(widget.scale, 2.5f);
        // The bytes C3 A9 are the UTF-8 form of an accented e, and the quotes are part of the
        // title, so both non-ASCII text and escaped quotes must come through.
        EXPECT_EQ(widget.title, "Caf\xC3\xA9 \"Nord\"");
        EXPECT_EQ(widget.size, glm::vec2(1, 2));
        EXPECT_EQ(widget.offset, glm::vec3(3, 4, 5));
        EXPECT_EQ(widget.margins, glm::vec4(6, 7, 8, 9));
        ExpectSameRotation(widget.turn, Math3D::Euler({0, 90, 0}));
        EXPECT_EQ(widget.tint, Color(1, 128 / 255.0f, 0, 64 / 255.0f));
        EXPECT_EQ(widget.shade, Shade::Glowing);

        // These compare pointers, not contents: a second Load must return the very object the
        // widget already holds, and a clone must share its assets rather than copy them.
        EXPECT_EQ(widget.icon, Resources::Load<Picture>("Dot"));
        EXPECT_EQ(widget.prefab, Resources::Load<ObjectTemplate>("Widgets/Badge"));
        EXPECT_EQ(widget.note, Resources::Load<Note>("Data/Welcome"));
        EXPECT_EQ(widget.notes, Resources::Load<TextAsset>("Data/Stores"));
        const std::vector<std::shared_ptr<Picture>> frames{Resources::Load<Picture>("Dot"),
                                                           Resources::Load<Picture>("Icons/Star")};
        EXPECT_EQ(widget.frames, frames);

        EXPECT_EQ(widget.steps, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(widget.range.low, 1);
        EXPECT_EQ(widget.range.high, 9);
        // A failed ASSERT returns from this helper only, which is enough to keep the indexing
        // below in bounds; the calling test carries on.
        ASSERT_EQ(widget.ranges.size(), 2u);
        EXPECT_EQ(widget.ranges[0].low, 2);
        EXPECT_EQ(widget.ranges[0].high, 0);
        EXPECT_EQ(widget.ranges[1].low, 0);
        EXPECT_EQ(widget.ranges[1].high, 5);
    }

    static void ExpectEveryObjectSetting(const GameObject& holder) {
        EXPECT_EQ(holder.Name(), "Holder");
        EXPECT_FALSE(holder.IsUI());
        EXPECT_EQ(holder.GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
        ExpectSameRotation(holder.GetTransform().LocalRotation(), Math3D::Euler({0, 90, 0}));
        EXPECT_EQ(holder.GetTransform().LocalScale(), glm::vec3(2, 2, 2));

        // Screen is switched off, so this also relies on Find reaching inactive children.
        const GameObject* screen = holder.Find("Screen");
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->IsUI());
        EXPECT_FALSE(screen->ActiveSelf());
        const RectTransform* rect = screen->GetRectTransform();
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->AnchorMin(), glm::vec2(0, 0.25f));
        EXPECT_EQ(rect->AnchorMax(), glm::vec2(1, 0.75f));
        EXPECT_EQ(rect->Pivot(), glm::vec2(0, 1));
        EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(10, -20));
        EXPECT_EQ(rect->SizeDelta(), glm::vec2(-40, 30));
        const auto* label = screen->GetComponent<Label>();
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->Enabled());
        EXPECT_EQ(label->text, "off");
    }
};

TEST_F(TemplateFieldsTest, EveryFieldKindReadsFromTheTemplateFile) {
    auto holder = Resources::Load<ObjectTemplate>("Widgets/EveryField");
    ASSERT_NE(holder, nullptr);
    const auto* widget = holder->Root().GetComponent<Widget>();
    ASSERT_NE(widget, nullptr);
    ExpectEveryField(*widget);
    ExpectEveryObjectSetting(holder->Root());
}

TEST_F(TemplateFieldsTest, EveryFieldKindSurvivesACloneOfTheTemplate) {
    auto holder = Resources::Load<ObjectTemplate>("Widgets/EveryField");
    ASSERT_NE(holder, nullptr);
    auto copy = Clone(holder->Root());
    const auto* widget = copy->GetComponent<Widget>();
    ASSERT_NE(widget, nullptr);
    // Rules out a clone that merely hands back the template's own component, which would pass all
    // the field checks below.
    EXPECT_NE(widget, holder->Root().GetComponent<Widget>());
    ExpectEveryField(*widget);
    ExpectEveryObjectSetting(*copy);
}

TEST_F(TemplateFieldsTest, ValueFormsAndDefaults) {
    struct Case {
        // JSON text spliced into the component after its type; empty means that no member is
        // given, so the defaults show.
        const char* member;
        std::function<void(const Widget&)> check;
    };
    // Some cases pin down how lenient the reader is: a tint of three numbers or six hex digits
    // gets alpha 1, and 2.0 is accepted for an int because it is whole. The two extreme counts are
    // the limits of a 32-bit int and must not be rounded or clipped.
    const std::vector<Case> cases = {
        {"",
         [](const Widget& w) {
             EXPECT_EQ(w.count, 0);
             EXPECT_EQ(w.tint, Color::White());
             EXPECT_EQ(w.shade, Shade::Dim);
             EXPECT_EQ(w.icon, nullptr);
             EXPECT_TRUE(w.Enabled());
         }},
        {R"("enabled": false)", [](const Widget& w) { EXPECT_FALSE(w.Enabled()); }},
        {R"("tint": "#00ff00")", [](const Widget& w) { EXPECT_EQ(w.tint, Color(0, 1, 0, 1)); }},
        {R"("tint": [0.5, 0.25, 0])", [](const Widget& w) { EXPECT_EQ(w.tint, Color(0.5f, 0.25f, 0, 1)); }},
        {R"("tint": [0, 0, 0, 0.5])", [](const Widget& w) { EXPECT_EQ(w.tint, Color(0, 0, 0, 0.5f)); }},
        {R"("count": 2.0)", [](const Widget& w) { EXPECT_EQ(w.count, 2); }},
        {R"("count": -2147483648)", [](const Widget& w) { EXPECT_EQ(w.count, std::numeric_limits<int>::min()); }},
        {R"("count": 2147483647)", [](const Widget& w) { EXPECT_EQ(w.count, std::numeric_limits<int>::max()); }},
        {R"("scale": -3)", [](const Widget& w) { EXPECT_EQ(w.scale, -3.0f); }},
        {R"("turn": [90, 0, 0])",
         [](const Widget& w) {
             ExpectSameRotation(w.turn, Math3D::Euler({90, 0, 0}));
         }},
        {R"("shade": "Bright")", [](const Widget& w) { EXPECT_EQ(w.shade, Shade::Bright); }},
        {R"("icon": null)", [](const Widget& w) { EXPECT_EQ(w.icon, nullptr); }},
        {R"("target": null, "labels": [null])",
         [](const Widget& w) {
             // A null reference reads as an empty one, and a null inside a list still takes up its
             // slot, so labels has size 1 rather than 0.
             EXPECT_FALSE(w.target);
             ASSERT_EQ(w.labels.size(), 1u);
             EXPECT_FALSE(w.labels[0]);
         }},
        {R"("steps": [])", [](const Widget& w) { EXPECT_TRUE(w.steps.empty()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        // The comma is added only when there is a member, since a trailing one would be invalid
        // JSON. With "count": 2.0 the text becomes {"name": "Root", "components": [{"type":
        // "Test.Widget", "count": 2.0}]}.
        const std::string text = std::string(R"({"name": "Root", "components": [{"type": "Test.Widget")") +
                                 (*c.member ? ", " : "") + c.member + "}]}";
        auto root = TemplateLoader::Parse(text, "inline.json");
        // The widget belongs to the template, so root has to stay in scope until the check has
        // run.
        const auto* widget = root->Root().GetComponent<Widget>();
        ASSERT_NE(widget, nullptr);
        c.check(*widget);
    }
}

TEST_F(TemplateFieldsTest, TemplatesRunNoHooksAndInstancesDo) {
    auto badge = Resources::Load<ObjectTemplate>("Widgets/Badge");
    ASSERT_NE(badge, nullptr);
    Scene scene("hooks");
    GameObject& instance = Instantiate(badge->Root());
    // Read after instantiating, so this also shows that making an instance does not wake the
    // template it was made from.
    EXPECT_EQ(badge->Root().GetComponent<Label>()->awakeCalls, 0);
    EXPECT_EQ(instance.GetComponent<Label>()->awakeCalls, 1);
    EXPECT_EQ(instance.GetComponent<Label>()->text, "new");
}

}  // namespace
}  // namespace ContentTest
