// Malformed content: every fault is a ContentError that says which file, which object and which
// field, so an author can go straight to the line.

#include "ContentTestTypes.h"
#include "TempFolder.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/RegisterContentTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace ContentTest {
namespace {

using namespace Engine;
using ::testing::EndsWith;
using ::testing::HasSubstr;

// Chooses the type argument for Resources::Load in NamesFileObjectAndField. Both values read the
// same resources/Case.json; what differs is whether its text must be a template or a data asset.
enum class LoadAs { Template, DataAsset };

// One row of Cases: a text with a fault and the error it must give. objectPath and field are
// compared exactly with ContentError::Where(), so an empty string there demands an empty position,
// while problem needs to be just a part of the message.
struct ErrorCase {
    // Becomes the last part of the test's name, so it has to be unique in the table and hold
    // nothing but letters, digits and underscores, or GoogleTest rejects it.
    std::string name;
    LoadAs loadAs;
    std::string text;  // of resources/Case.json
    // Object names joined by '/' from the root, as in "Root/A". A child that is refused before its
    // name counts goes by its index, as in "Root/children[1]".
    std::string objectPath;
    // For a component field, the registered type name, the member and, in a list, the index:
    // "Test.Widget.steps[1]". A component whose type is missing or unknown is given by its place,
    // "components[0]".
    std::string field;
    std::string problem;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ErrorCase. Without it a failing row would print as raw bytes.
void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.name; }

// Puts members, unchanged, after the "type" of a single Test.Widget on an object named "Root", so
// a fault in them is reported at "Root" once the JSON itself parses. members must not be empty:
// the comma before it would be left trailing, which JSON forbids.
std::string WidgetWith(const std::string& members) {
    return R"({"name": "Root", "components": [{"type": "Test.Widget", )" + members + "}]}";
}

// Wraps "Leaf" in depth objects named "N", so the text holds depth + 1 objects. Each wrapper adds
// two JSON levels, its object and its children array: 120 gives 2 * 120 + 1 = 241, under the
// parser's 256, so TooDeepObjects meets the limit of 100 objects and not the parser's.
std::string NestedObjects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"name": "N", "children": [)";
    text += R"({"name": "Leaf"})";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
}

// Where NestedObjects reports its object one level too deep.
std::string TooDeepPosition() {
    // 1 + 100 names: the root at depth 0 and its descendants down to depth 100 are accepted. The
    // object at depth 101 is refused, and the path ends in its index, not its name. A change of
    // the limit has to be made here and in the problem text of TooDeepObjects.
    std::string path = "N";
    for (int i = 0; i < 100; ++i) path += "/N";
    return path + "/children[0]";
}

// Rows differ in how far the load gets. Faults found while parsing, such as a repeated key or
// 1e400, have no object or field, even when the text sits inside a Widget. 1e39 fits a double, so
// it parses and is refused at the float field, whose largest value is about 3.4e38. Likewise
// 3000000000 parses but exceeds an int's 2147483647.
const ErrorCase Cases[] = {
    // The file as a whole.
    {"MalformedJson", LoadAs::Template, R"({"name": "Root", )", "", "", "not valid JSON"},
    {"KeyGivenTwice", LoadAs::Template, R"({"name": "Root", "name": "Again"})", "", "", "key \"name\" appears twice"},
    {"TooDeepJson", LoadAs::Template, std::string(300, '[') + std::string(300, ']'), "", "", "nested deeper than"},
    {"TopLevelArray", LoadAs::Template, "[1, 2]", "", "", "expected an object, found an array"},

    // Objects.
    {"MissingName", LoadAs::Template, R"({"components": []})", "", "name", "every object needs a name"},
    {"NameWithSlash", LoadAs::Template, R"({"name": "A/B"})", "", "name", "without '/'"},
    {"UnknownObjectKey", LoadAs::Template, R"({"name": "Root", "childs": []})", "Root", "childs", "unknown key"},
    {"ActiveNotBool", LoadAs::Template, R"({"name": "Root", "active": 1})", "Root", "active",
     "expected true or false, found the number 1"},
    {"LayerPastTheLast", LoadAs::Template, R"({"name": "Root", "layer": 32})", "Root", "layer",
     "expected a whole number from 0 to 31, found the number 32"},
    {"LayerNotWhole", LoadAs::Template, R"({"name": "Root", "children": [{"name": "A", "layer": 1.5}]})", "Root/A",
     "layer", "expected a whole number from 0 to 31"},
    {"ChildNotAnObject", LoadAs::Template, R"({"name": "Root", "children": [{"name": "A"}, 3]})", "Root/children[1]",
     "", "expected an object, found the number 3"},
    {"TooDeepObjects", LoadAs::Template, NestedObjects(120), TooDeepPosition(), "", "nested deeper than 100"},
    {"UnknownTransformField", LoadAs::Template, R"({"name": "Root", "transform": {"anchorMin": [0, 0]}})", "Root",
     "transform.anchorMin", "unknown field"},

    // Components.
    {"UnknownComponentType", LoadAs::Template,
     R"({"name": "Root", "children": [{"name": "Panel", "components": [{"type": "Test.Nope"}]}]})", "Root/Panel",
     "components[0]", "unknown component type \"Test.Nope\""},
    {"ComponentWithoutType", LoadAs::Template, R"({"name": "Root", "components": [{"text": "x"}]})", "Root",
     "components[0]", "needs a \"type\""},
    {"EnabledNotBool", LoadAs::Template, WidgetWith(R"("enabled": "no")"), "Root", "Test.Widget.enabled",
     "expected true or false"},
    {"UnknownField", LoadAs::Template, WidgetWith(R"("colour": "#FFFFFF")"), "Root", "Test.Widget.colour",
     "unknown field; Test.Widget has: flag, count, scale"},
    {"FieldOnClassWithoutFields", LoadAs::Template,
     R"({"name": "Root", "components": [{"type": "Test.Marker", "on": true}]})", "Root", "Test.Marker.on",
     "unknown field; Test.Marker has no authored fields"},
    {"CopiedOnlyField", LoadAs::Template, R"({"name": "Root", "components": [{"type": "Test.Marker", "placed": 2}]})",
     "Root", "Test.Marker.placed", "unknown field; Test.Marker has no authored fields"},
    {"TemplateInstanceGivenItsInstance", LoadAs::Template,
     R"({"name": "Root", "components": [{"type": "TemplateInstance", "template": null, "instance": {"ref": "."}}]})",
     "Root", "TemplateInstance.instance", "unknown field; TemplateInstance has: template"},
    {"UnknownRecordField", LoadAs::Template, WidgetWith(R"("range": {"low": 1, "hi": 2})"), "Root",
     "Test.Widget.range.hi", "unknown field; Test.Widget.range has: low, high"},

    // Wrong kinds of value.
    {"BoolGivenString", LoadAs::Template, WidgetWith(R"("flag": "yes")"), "Root", "Test.Widget.flag",
     "expected true or false, found the string \"yes\""},
    {"StringGivenNumber", LoadAs::Template, WidgetWith(R"("title": 5)"), "Root", "Test.Widget.title",
     "expected a string"},
    {"VectorOfWrongLength", LoadAs::Template, WidgetWith(R"("size": [1, 2, 3])"), "Root", "Test.Widget.size",
     "expected an array of 2 numbers, found an array of 3 values"},
    {"VectorOfStrings", LoadAs::Template, WidgetWith(R"("offset": ["1", "2", "3"])"), "Root", "Test.Widget.offset",
     "expected a number"},
    {"RotationAsQuaternion", LoadAs::Template, WidgetWith(R"("turn": [0, 0, 0, 1])"), "Root", "Test.Widget.turn",
     "Euler angles in degrees"},
    {"ListElementOfWrongKind", LoadAs::Template, WidgetWith(R"("steps": [1, "two"])"), "Root", "Test.Widget.steps[1]",
     "expected a whole number, found the string \"two\""},
    {"RecordGivenArray", LoadAs::Template, WidgetWith(R"("range": [1, 2])"), "Root", "Test.Widget.range",
     "expected an object of fields"},
    {"ListGivenObject", LoadAs::Template, WidgetWith(R"("ranges": {"low": 1})"), "Root", "Test.Widget.ranges",
     "expected an array"},
    {"RecordInListWithUnknownField", LoadAs::Template, WidgetWith(R"("ranges": [{}, {"lo": 1}])"), "Root",
     "Test.Widget.ranges[1].lo", "unknown field"},

    // Numbers.
    {"IntWithFraction", LoadAs::Template, WidgetWith(R"("count": 1.5)"), "Root", "Test.Widget.count",
     "expected a whole number, found 1.5"},
    {"IntAboveRange", LoadAs::Template, WidgetWith(R"("count": 3000000000)"), "Root", "Test.Widget.count",
     "3000000000 is outside the range of an int"},
    {"IntBelowRange", LoadAs::Template, WidgetWith(R"("count": -2147483649)"), "Root", "Test.Widget.count",
     "outside the range of an int"},
    {"IntBeyond64Bits", LoadAs::Template, WidgetWith(R"("count": 100000000000000000000)"), "Root", "Test.Widget.count",
     "outside the range of an int"},
    {"NumberBeyondDouble", LoadAs::Template, WidgetWith(R"("scale": 1e400)"), "", "", "number overflow"},
    {"FloatAboveRange", LoadAs::Template, WidgetWith(R"("scale": 1e39)"), "Root", "Test.Widget.scale",
     "outside the range of a float"},

    // Colours and enums.
    {"ColourIn0To255", LoadAs::Template, WidgetWith(R"("tint": [255, 0, 0])"), "Root", "Test.Widget.tint",
     "colour channel 255 is outside 0..1"},
    {"ColourHexTooShort", LoadAs::Template, WidgetWith(R"("tint": "#12345")"), "Root", "Test.Widget.tint",
     "expected a colour"},
    {"ColourHexNotHex", LoadAs::Template, WidgetWith(R"("tint": "#GG0000")"), "Root", "Test.Widget.tint",
     "expected a colour"},
    {"EnumBadName", LoadAs::Template, WidgetWith(R"("shade": "Dark")"), "Root", "Test.Widget.shade",
     "\"Dark\" is not a value of ContentTest::Shade (Dim, Bright, Glowing)"},
    {"EnumGivenNumber", LoadAs::Template, WidgetWith(R"("shade": 7)"), "Root", "Test.Widget.shade",
     "expected the name of a ContentTest::Shade value"},

    // References inside the template.
    {"RefToNoObject", LoadAs::Template, WidgetWith(R"("target": {"ref": "Missing/Child"})"), "Root",
     "Test.Widget.target", "no object at \"Missing/Child\" inside the template"},
    {"RefWithRootName", LoadAs::Template, WidgetWith(R"("target": {"ref": "Root"})"), "Root", "Test.Widget.target",
     "no object at \"Root\""},
    {"RefWithEmptySegment", LoadAs::Template,
     R"({"name": "Root", "children": [{"name": "A"}],
         "components": [{"type": "Test.Widget", "target": {"ref": "A/"}}]})",
     "Root", "Test.Widget.target", "no object at \"A/\""},
    {"RefToObjectWithoutTheComponent", LoadAs::Template, WidgetWith(R"("label": {"ref": "."})"), "Root",
     "Test.Widget.label", "object \".\" has no ContentTest::Label component"},
    {"RefInListToNoObject", LoadAs::Template, WidgetWith(R"("labels": [null, {"ref": "Nope"}])"), "Root",
     "Test.Widget.labels[1]", "no object at \"Nope\""},
    {"RefAsPlainString", LoadAs::Template, WidgetWith(R"("target": "Panel")"), "Root", "Test.Widget.target",
     "expected {\"ref\": \"path/from/template/root\"} or null"},

    // Asset references.
    {"AssetMissing", LoadAs::Template, WidgetWith(R"("icon": {"asset": "Nope"})"), "Root", "Test.Widget.icon",
     "no asset \"Nope\": "},
    {"AssetPathLeavesTheFolder", LoadAs::Template, WidgetWith(R"("icon": {"asset": "../secret"})"), "Root",
     "Test.Widget.icon", "resource path '../secret' leaves its content folder"},
    {"AssetOfAnotherClass", LoadAs::Template, WidgetWith(R"("note": {"asset": "Other"})"), "Root", "Test.Widget.note",
     "asset \"Other\" is a Test.Tally; the field takes a ContentTest::Note"},
    {"AssetFileMalformed", LoadAs::Template, WidgetWith(R"("prefab": {"asset": "Broken"})"), "Root",
     "Test.Widget.prefab", "Broken.json: not valid JSON"},
    {"AssetAsPlainString", LoadAs::Template, WidgetWith(R"("icon": "Dot")"), "Root", "Test.Widget.icon",
     "expected {\"asset\": \"path\"} or null"},

    // Data assets.
    {"DataUnknownType", LoadAs::DataAsset, R"({"type": "Test.Nope", "fields": {}})", "", "type",
     "unknown data asset type \"Test.Nope\""},
    {"DataWithoutType", LoadAs::DataAsset, R"({"fields": {}})", "", "type", "registered data asset class"},
    {"DataUnknownKey", LoadAs::DataAsset, R"({"type": "Test.Note", "field": {}})", "", "field", "unknown key"},
    {"DataUnknownField", LoadAs::DataAsset, R"({"type": "Test.Note", "fields": {"titel": "Hi"}})", "",
     "Test.Note.titel", "unknown field; Test.Note has: title, count, icon, ranges"},
    {"DataWrongKind", LoadAs::DataAsset, R"({"type": "Test.Note", "fields": {"count": "3"}})", "", "Test.Note.count",
     "expected a whole number"},
    {"DataWithObjectRef", LoadAs::DataAsset, R"({"type": "Test.Pointer", "fields": {"target": {"ref": "."}}})", "",
     "Test.Pointer.target", "only a template can refer to objects"},
};

// Gives each test a TempFolder with two helper assets, and Write to add the file under test.
// TEST_P and TEST_F tests share it; the TEST_F ones have no row, so they must not call GetParam().
class ContentErrorsTest : public ::testing::TestWithParam<ErrorCase> {
protected:
    void SetUp() override {
        RegisterTypes();
        RegisterContentTypes();
        // A well-formed asset that is not a Note, for AssetOfAnotherClass: "Other" itself has to
        // load so that the class mismatch is what fails.
        Write("resources/Other.json", R"({"type": "Test.Tally"})");
        // Cut off after the key. AssetFileMalformed expects the error to stand at the field in
        // Case.json that names this file, with this file's own fault inside the message.
        Write("resources/Broken.json", R"({"name": )");
        ContentFolder::Set(folder_.Path());
    }

    // A second call with the same path replaces the text; the tests that load "Case" repeatedly
    // rely on that.
    void Write(const std::string& relative, const std::string& text) {
        const auto file = folder_.Path() / relative;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so it is closed and its text flushed at the end of this
        // statement, before a load reads the file.
        std::ofstream(file) << text;
    }

    TempFolder folder_;
};

// Writes the row's text, loads it and checks the error twice over: the position in Where(), which
// code can use, and the message, which a person reads. An exception of another type isn't caught
// here and fails the test.
TEST_P(ContentErrorsTest, NamesFileObjectAndField) {
    const ErrorCase& c = GetParam();
    Write("resources/Case.json", c.text);
    try {
        if (c.loadAs == LoadAs::Template) {
            Resources::Load<ObjectTemplate>("Case");
        } else {
            Resources::Load<DataAsset>("Case");
        }
        FAIL() << "loaded without an error";
    } catch (const ContentError& error) {
        const std::string message = error.what();
        EXPECT_THAT(error.Where().file, EndsWith("resources/Case.json")) << message;
        EXPECT_EQ(error.Where().objectPath, c.objectPath) << message;
        EXPECT_EQ(error.Where().field, c.field) << message;
        EXPECT_THAT(message, HasSubstr(c.problem));
        EXPECT_THAT(message, HasSubstr("resources/Case.json"));
        if (!c.objectPath.empty()) {
            EXPECT_THAT(message, HasSubstr("object '" + c.objectPath + "'"));
        }
        if (!c.field.empty()) {
            EXPECT_THAT(message, HasSubstr("field '" + c.field + "'"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Content, ContentErrorsTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return info.param.name; });

// Text from the file that a message quotes is cut short and has its control bytes escaped, so a
// hostile file cannot make a huge message or write to the terminal.
TEST_F(ContentErrorsTest, QuotedTextIsBoundedAndPrintable) {
    const std::string huge(1'000'000, 'x');
    // The doubled backslash leaves a JSON escape in the text, which the parser accepts and decodes
    // to the byte 0x1b. The raw byte would be refused while parsing and never reach the later
    // messages; RawControlByteInString covers that.
    const std::string hostile = "\\u001b[2J" + huge;  // JSON for the byte that starts a terminal's commands
    const std::string shown = "\\x1b[2Jxxx";          // how a message shows its start
    struct Case {
        std::string name;
        std::string text;
        std::string shows;  // part of the message
    };
    // The first eight rows put the hostile text in different places that messages quote. In
    // ObjectName the fault is "active": 1, and the name shows up through the object path. The last
    // three rows fail in the parser, which writes the raw control byte in its own notation,
    // <U+001B>.
    const Case cases[] = {
        {"ComponentType", R"({"name": "Root", "components": [{"type": ")" + hostile + R"("}]})", shown},
        {"KeyTwice", R"({"name": "Root", ")" + hostile + R"(": 1, ")" + hostile + R"(": 2})", shown},
        {"UnknownField", WidgetWith("\"" + hostile + "\": 1"), shown},
        {"EnumName", WidgetWith(R"("shade": ")" + hostile + "\""), shown},
        {"RefPath", WidgetWith(R"("target": {"ref": ")" + hostile + "\"}"), shown},
        {"AssetPath", WidgetWith(R"("icon": {"asset": ")" + hostile + "\"}"), shown},
        {"ObjectName", R"({"name": "Root", "children": [{"name": ")" + hostile + R"(", "active": 1}]})", shown},
        {"StringValue", WidgetWith(R"("flag": ")" + hostile + "\""), shown},
        {"LongNumber", WidgetWith(R"("flag": )" + std::string(100'000, '7')), "7777..."},
        {"UnterminatedString", R"({"name": ")" + huge, "xxx..."},
        {"RawControlByteInString", "{\"name\": \"\x1b" + huge + "\"}", "last read: '\"<U+001B>'"},
    };
    for (const Case& c : cases) {
        Write("resources/Case.json", c.text);
        try {
            Resources::Load<ObjectTemplate>("Case");
            // Unlike FAIL, this does not return, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": loaded without an error";
        } catch (const ContentError& error) {
            const std::string message = error.what();
            // The failure output is cut as well, since the message may be the huge one.
            EXPECT_LT(message.size(), 2000u) << c.name << ": " << message.substr(0, 2000);
            EXPECT_EQ(message.find('\x1b'), std::string::npos) << c.name << ": " << message;
            EXPECT_THAT(message, HasSubstr(c.shows)) << c.name;
        }
        // Each round reuses the name "Case", so anything a round did load is dropped before the
        // next text is written.
        Resources::UnloadAll();
    }
}

// Loads the same name twice with no UnloadAll between, so the second load succeeds only if the
// first left neither a half-read template nor a remembered failure. Adding an UnloadAll would take
// away the point of the test.
TEST_F(ContentErrorsTest, AFailedLoadLeavesNothingCached) {
    Write("resources/Case.json", WidgetWith(R"("count": 1.5)"));
    EXPECT_THROW(Resources::Load<ObjectTemplate>("Case"), ContentError);
    Write("resources/Case.json", WidgetWith(R"("count": 1)"));
    auto fixed = Resources::Load<ObjectTemplate>("Case");
    ASSERT_NE(fixed, nullptr);
    // 1 differs from Widget's default of 0, so the value must have come from the second text.
    EXPECT_EQ(fixed->Root().GetComponent<Widget>()->count, 1);
}

}  // namespace
}  // namespace ContentTest
