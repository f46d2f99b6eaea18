#pragma once

// Small component and data asset classes that give the loaders every kind of field to fill.

#include "engine/content/ContentError.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/DataAsset.h"
#include "engine/content/DataAssetTypes.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/Picture.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/FieldVisitor.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ContentTest {

enum class Shade { Dim = 3, Bright = 7, Glowing = 11 };

}  // namespace ContentTest

template <>
struct Engine::EnumNames<ContentTest::Shade> {
    static constexpr std::array<EnumName, 3> values{{{"Dim", 3}, {"Bright", 7}, {"Glowing", 11}}};
};

namespace ContentTest {

struct Range {
    int low = 0;
    int high = 0;
    void DescribeFields(Engine::FieldVisitor& visitor) {
        visitor.Field("low", low);
        visitor.Field("high", high);
    }
};

class Label : public Engine::Component {
public:
    std::string text;
    int awakeCalls = 0;

    void DescribeFields(Engine::FieldVisitor& visitor) override { visitor.Field("text", text); }

protected:
    void Awake() override { ++awakeCalls; }
};

// A component without authored fields; it keeps a count that only copies carry.
class Marker : public Engine::Component {
public:
    int placed = 0;
    void DescribeFields(Engine::FieldVisitor& visitor) override {
        visitor.Field("placed", placed, Engine::FieldAccess::CopiedOnly);
    }
};

class Note : public Engine::DataAsset {
public:
    std::string title;
    int count = 0;
    std::shared_ptr<Engine::Picture> icon;
    std::vector<Range> ranges;

    void DescribeFields(Engine::FieldVisitor& visitor) override {
        visitor.Field("title", title);
        visitor.Field("count", count);
        visitor.Field("icon", icon);
        visitor.Field("ranges", ranges);
    }
};

// Another data asset class, to load where a Note is wanted.
class Tally : public Engine::DataAsset {
public:
    int total = 0;
    void DescribeFields(Engine::FieldVisitor& visitor) override { visitor.Field("total", total); }
};

// A data asset that checks its fields together once they are read: low may not exceed high.
class Span : public Engine::DataAsset {
public:
    int low = 0;
    int high = 0;
    int width = -1;  // derived once loaded
    void DescribeFields(Engine::FieldVisitor& visitor) override {
        visitor.Field("low", low);
        visitor.Field("high", high);
    }
    void OnLoaded(const std::string& file) override {
        if (low > high) throw Engine::ContentError({file, "", "Test.Span.low"}, "is above high");
        width = high - low;
    }
};

// A data asset that tries to hold an object reference, which only templates can.
class Pointer : public Engine::DataAsset {
public:
    Engine::Ref<Engine::GameObject> target;
    void DescribeFields(Engine::FieldVisitor& visitor) override { visitor.Field("target", target); }
};

// A data asset that names a template, as a catalogue's sizes name their television's.
class Shelf : public Engine::DataAsset {
public:
    std::shared_ptr<Engine::ObjectTemplate> item;
    void DescribeFields(Engine::FieldVisitor& visitor) override { visitor.Field("item", item); }
};

// A component that names a shelf, so that a template can lead back to the shelf that names it.
class ShelfHolder : public Engine::Component {
public:
    std::shared_ptr<Shelf> shelf;
    void DescribeFields(Engine::FieldVisitor& visitor) override { visitor.Field("shelf", shelf); }
};

// One field of every kind the loaders know.
class Widget : public Engine::Component {
public:
    bool flag = false;
    int count = 0;
    float scale = 0;
    std::string title;
    glm::vec2 size{0};
    glm::vec3 offset{0};
    glm::vec4 margins{0};
    glm::quat turn{1, 0, 0, 0};
    Engine::Color tint;
    Shade shade = Shade::Dim;
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Label> label;
    Engine::Ref<Widget> self;
    std::vector<Engine::Ref<Label>> labels;
    std::shared_ptr<Engine::Picture> icon;
    std::shared_ptr<Engine::ObjectTemplate> prefab;
    std::shared_ptr<Note> note;
    std::shared_ptr<Engine::TextAsset> notes;
    std::vector<int> steps;
    std::vector<std::shared_ptr<Engine::Picture>> frames;
    Range range;
    std::vector<Range> ranges;

    void DescribeFields(Engine::FieldVisitor& visitor) override {
        visitor.Field("flag", flag);
        visitor.Field("count", count);
        visitor.Field("scale", scale);
        visitor.Field("title", title);
        visitor.Field("size", size);
        visitor.Field("offset", offset);
        visitor.Field("margins", margins);
        visitor.Field("turn", turn);
        visitor.Field("tint", tint);
        visitor.Field("shade", shade);
        visitor.Field("target", target);
        visitor.Field("label", label);
        visitor.Field("self", self);
        visitor.Field("labels", labels);
        visitor.Field("icon", icon);
        visitor.Field("prefab", prefab);
        visitor.Field("note", note);
        visitor.Field("notes", notes);
        visitor.Field("steps", steps);
        visitor.Field("frames", frames);
        visitor.Field("range", range);
        visitor.Field("ranges", ranges);
    }
};

inline void RegisterTypes() {
    Engine::ComponentTypes::Register<Label>("Test.Label");
    Engine::ComponentTypes::Register<Widget>("Test.Widget");
    Engine::ComponentTypes::Register<Marker>("Test.Marker");
    Engine::ComponentTypes::Register<ShelfHolder>("Test.ShelfHolder");
    Engine::DataAssetTypes::Register<Note>("Test.Note");
    Engine::DataAssetTypes::Register<Tally>("Test.Tally");
    Engine::DataAssetTypes::Register<Pointer>("Test.Pointer");
    Engine::DataAssetTypes::Register<Span>("Test.Span");
    Engine::DataAssetTypes::Register<Shelf>("Test.Shelf");
}

inline std::filesystem::path FixtureRoot() {
    return std::filesystem::path(VANTORA_SOURCE_DIR) / "tests" / "content" / "fixtures";
}

// Points Resources at the committed fixtures, with nothing cached from an earlier test.
inline void UseFixtures() {
    RegisterTypes();
    Engine::ContentFolder::Set(FixtureRoot());
}

}  // namespace ContentTest
