/*
 * Moves values from JSON into fields through the FieldVisitor calls that a DescribeFields makes.
 * Each Visit asks Take for the member, leaves the field alone when there is none, and otherwise
 * checks and converts it, with At naming the place in errors. Lists and records open nested
 * readers over part of the same JSON, which pass the same ref table down. Take also notes the
 * names it was asked for, which is what RejectUnread compares the JSON against, so that call must
 * come after the fields are described.
 */
#include "engine/content/JsonFieldReader.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/ContentJson.h"
#include "engine/content/ObjectRefTable.h"
#include "engine/content/Resources.h"
#include "engine/core/Math3D.h"
#include "engine/core/MessageText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine {
namespace {

using Json = nlohmann::json;

// Being [[noreturn]], this and FailExpected can end a function that returns a value, as in
// ReadInt, and code after a failed check can rely on that check.
[[noreturn]] void Fail(const ContentLocation& where, const std::string& problem) { throw ContentError(where, problem); }

[[noreturn]] void FailExpected(const ContentLocation& where, std::string_view expected, const Json& found) {
    Fail(where, fmt::format("expected {}, found {}", expected, ContentJson::Describe(found)));
}

float ReadFloat(const Json& value, const ContentLocation& where) {
    if (!value.is_number()) FailExpected(where, "a number", value);
    const double number = value.get<double>();
    // The range is checked as a double because converting a double beyond the float range is
    // undefined. For example, 1e39 is a valid double but exceeds the largest float, about 3.4e38.
    // The negated comparison refuses NaN too.
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) {
        Fail(where, fmt::format("{} is outside the range of a float", value.dump()));
    }
    return static_cast<float>(number);
}

[[noreturn]] void FailOutOfIntRange(const Json& value, const ContentLocation& where) {
    Fail(where, fmt::format("{} is outside the range of an int", value.dump()));
}

int ReadInt(const Json& value, const ContentLocation& where) {
    constexpr auto min = std::numeric_limits<int>::min();
    constexpr auto max = std::numeric_limits<int>::max();
    // Unsigned has to be tested first, because is_number_integer() is also true for unsigned
    // values. Read as a signed 64-bit number, 18446744073709551615 would turn into -1 and pass the
    // range check below.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(max)) FailOutOfIntRange(value, where);
        return static_cast<int>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < min || number > max) FailOutOfIntRange(value, where);
        return static_cast<int>(number);
    }
    if (value.is_number_float()) {
        // The parser hands over "2.0" and integers beyond 64 bits as floats; whole ones are fine.
        const double number = value.get<double>();
        // 2.0 gives 2, while 2.5 stops here. NaN stops here too, as it never equals itself; an
        // infinity passes and is caught by the range check, before the cast that could not
        // represent it.
        if (std::trunc(number) != number) Fail(where, fmt::format("expected a whole number, found {}", value.dump()));
        if (number < min || number > max) FailOutOfIntRange(value, where);
        return static_cast<int>(number);
    }
    FailExpected(where, "a whole number", value);
}

// The length must be exactly N; a short array is not filled up with defaults.
template <int N>
glm::vec<N, float> ReadVector(const Json& value, const ContentLocation& where, std::string_view expected) {
    if (!value.is_array() || value.size() != N) FailExpected(where, expected, value);
    glm::vec<N, float> vector;
    for (int i = 0; i < N; ++i) vector[i] = ReadFloat(value[static_cast<std::size_t>(i)], where);
    return vector;
}

constexpr std::string_view ColorForms = "a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b] / [r, g, b, a] in 0..1)";

// "#FF8000" gives 1, 128/255 (about 0.502) and 0, and alpha keeps its preset 1.
Color ReadHexColor(const std::string& text, const ContentLocation& where) {
    const bool wellFormed = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                            text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    // Past this check there are only pairs of hex digits, so the result of from_chars needs no
    // check below.
    if (!wellFormed) FailExpected(where, ColorForms, Json(text));
    float channels[4] = {1, 1, 1, 1};
    // The loop starts a channel only where its first digit exists: 7 characters give offsets 1, 3
    // and 5, and 9 characters add offset 7 for alpha.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        unsigned byte = 0;
        const char* first = text.data() + 1 + i * 2;
        std::from_chars(first, first + 2, byte, 16);
        channels[i] = static_cast<float>(byte) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

Color ReadColor(const Json& value, const ContentLocation& where) {
    if (value.is_string()) return ReadHexColor(value.get_ref<const std::string&>(), where);
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) FailExpected(where, ColorForms, value);
    // Alpha is preset to 1, so an array of three numbers gives an opaque colour.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < value.size(); ++i) {
        channels[i] = ReadFloat(value[i], where);
        // Catches colours written in 0..255 by mistake.
        if (channels[i] < 0 || channels[i] > 1) {
            Fail(where, fmt::format("colour channel {} is outside 0..1", value[i].dump()));
        }
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// The string of {"<key>": "..."} and nothing else, or nullptr.
const std::string* OnlyMember(const Json& value, const char* key) {
    if (!value.is_object() || value.size() != 1) return nullptr;
    auto it = value.find(key);
    return it != value.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const auto& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

}  // namespace

// The reader keeps a reference to `object`, not a copy, so the JSON must outlive it. The check in
// the body uses where_ because `where` has been moved from by then.
JsonFieldReader::JsonFieldReader(const Json& object, ContentLocation where, ObjectRefTable* refs,
                                 std::set<std::string, std::less<>> reserved)
    : source_(object), where_(std::move(where)), refs_(refs), reserved_(std::move(reserved)) {
    if (!source_.is_object()) FailExpected(where_, "an object of fields", source_);
}

JsonFieldReader::JsonFieldReader(const Json& element, ContentLocation where, ObjectRefTable* refs, ElementTag)
    : source_(element), where_(std::move(where)), refs_(refs), isElement_(true) {}

void JsonFieldReader::RejectUnread() const {
    // An element is one value taken whole, so it has no members of its own to check. When it is an
    // object, the reader made for its record does this check.
    if (isElement_) return;
    for (const auto& [key, value] : source_.items()) {
        if (read_.contains(key) || reserved_.contains(key)) continue;
        // Stops at the first unknown member. Listing the known names helps to spot a misspelling,
        // and fieldNames_ has them in the order they were described.
        Fail(At(key), fieldNames_.empty()
                          ? fmt::format("unknown field; {} has no authored fields", where_.field)
                          : fmt::format("unknown field; {} has: {}", where_.field, Joined(fieldNames_)));
    }
}

// Notes the name even when the JSON lacks it, so that RejectUnread can list every field asked for,
// and lists a name visited twice only once. A reserved name returns nullptr, so a field of that
// name keeps its value. A member that is present but null is returned, not treated as missing: an
// int field refuses it, while object and asset references take it as "none".
const Json* JsonFieldReader::Take(std::string_view name) {
    if (isElement_) return &source_;
    if (reserved_.contains(name)) return nullptr;
    if (read_.emplace(name).second) fieldNames_.emplace_back(name);
    auto it = source_.find(name);
    return it == source_.end() ? nullptr : &*it;
}

// Labels grow with nesting: field "rows" under "Table" is "Table.rows", its first element
// "Table.rows[0]", and a field "price" of the record there "Table.rows[0].price". An element's
// label already has its index, so the name is ignored.
ContentLocation JsonFieldReader::At(std::string_view name) const {
    if (isElement_) return where_;
    return where_.WithField(where_.field.empty() ? std::string(name) : where_.field + "." + std::string(name));
}

// Only JSON true and false are accepted; 0, 1 and "true" are refused. The value is assigned after
// the check, so a failed read leaves the field as it was.
void JsonFieldReader::Visit(std::string_view name, bool& value) {
    const Json* json = Take(name);
    if (!json) return;
    if (!json->is_boolean()) FailExpected(At(name), "true or false", *json);
    value = json->get<bool>();
}

void JsonFieldReader::Visit(std::string_view name, int& value) {
    if (const Json* json = Take(name)) value = ReadInt(*json, At(name));
}

void JsonFieldReader::Visit(std::string_view name, float& value) {
    if (const Json* json = Take(name)) value = ReadFloat(*json, At(name));
}

void JsonFieldReader::Visit(std::string_view name, std::string& value) {
    const Json* json = Take(name);
    if (!json) return;
    if (!json->is_string()) FailExpected(At(name), "a string", *json);
    value = json->get<std::string>();
}

void JsonFieldReader::Visit(std::string_view name, glm::vec2& value) {
    if (const Json* json = Take(name)) value = ReadVector<2>(*json, At(name), "an array of 2 numbers");
}

void JsonFieldReader::Visit(std::string_view name, glm::vec3& value) {
    if (const Json* json = Take(name)) value = ReadVector<3>(*json, At(name), "an array of 3 numbers");
}

void JsonFieldReader::Visit(std::string_view name, glm::vec4& value) {
    if (const Json* json = Take(name)) value = ReadVector<4>(*json, At(name), "an array of 4 numbers");
}

// Rotations are authored as three angles and converted here; an array of four quaternion
// components is refused for its length.
void JsonFieldReader::Visit(std::string_view name, glm::quat& value) {
    const Json* json = Take(name);
    if (!json) return;
    value = Math3D::Euler(ReadVector<3>(*json, At(name), "Euler angles in degrees [x, y, z]"));
}

void JsonFieldReader::Visit(std::string_view name, Color& value) {
    if (const Json* json = Take(name)) value = ReadColor(*json, At(name));
}

// Enum values are authored by name and matched exactly, including case. Both errors list the
// accepted names, so these are gathered before the checks.
void JsonFieldReader::Visit(std::string_view name, const EnumSlot& slot) {
    const Json* json = Take(name);
    if (!json) return;
    std::vector<std::string> names;
    for (const auto& entry : slot.names) names.emplace_back(entry.name);
    if (!json->is_string()) {
        FailExpected(At(name), fmt::format("the name of a {} value ({})", slot.typeName, Joined(names)), *json);
    }
    const auto& text = json->get_ref<const std::string&>();
    for (const auto& entry : slot.names) {
        if (entry.name == text) {
            slot.set(entry.value);
            return;
        }
    }
    Fail(At(name), fmt::format("{} is not a value of {} ({})", MessageText::Quote(text), slot.typeName, Joined(names)));
}

void JsonFieldReader::Visit(std::string_view name, const ObjectRefSlot& slot) {
    const Json* json = Take(name);
    if (!json) return;
    // null is settled here without the ref table, so it is accepted even in content that has no
    // object tree.
    if (json->is_null()) {
        slot.set(nullptr);
        return;
    }
    const std::string* path = OnlyMember(*json, "ref");
    if (!path) FailExpected(At(name), "{\"ref\": \"path/from/template/root\"} or null", *json);
    if (!refs_) Fail(At(name), "only a template can refer to objects and components; this file is no template");
    // Nothing is set yet: the field keeps its value until ObjectRefTable::Resolve runs.
    refs_->Add(slot, *path, At(name));
}

void JsonFieldReader::Visit(std::string_view name, const AssetSlot& slot) {
    const Json* json = Take(name);
    if (!json) return;
    if (json->is_null()) {
        slot.set(nullptr);
        return;
    }
    const std::string* path = OnlyMember(*json, "asset");
    if (!path) FailExpected(At(name), "{\"asset\": \"path\"} or null", *json);
    std::shared_ptr<Asset> asset;
    // A fault inside the asset's own file is thrown again at this field, so the message gives both
    // the field that asked for the asset and what is wrong with it. Exceptions other than
    // ContentError pass through unchanged.
    try {
        asset = Resources::Load(*path, slot.assetType);
    } catch (const ContentError& error) {
        Fail(At(name), fmt::format("asset {} cannot be loaded: {}", MessageText::Quote(*path), error.what()));
    }
    // A null result is reported as a missing file, apart from a file that exists but fails to
    // load, and the message names the file that was looked for.
    if (!asset) {
        Fail(At(name), fmt::format("no asset {}: {} does not exist", MessageText::Quote(*path),
                                   MessageText::Excerpt(ContentFolder::FileFor(*path, slot.assetType).string())));
    }
    // The slot has the last word on the type: it returns false when the loaded asset does not fit
    // the field.
    if (!slot.set(asset)) {
        Fail(At(name), fmt::format("asset {} is a {}; the field takes a {}", MessageText::Quote(*path),
                                   Resources::TypeNameOf(*asset), slot.typeName));
    }
}

void JsonFieldReader::Visit(std::string_view name, ListSlot& slot) {
    const Json* json = Take(name);
    if (!json) return;
    const ContentLocation where = At(name);
    if (!json->is_array()) FailExpected(where, "an array", *json);
    // The size is set once, before any element is read. Resizing between elements could move ones
    // that a noted object reference already points into. An empty array resizes the list to 0.
    slot.Resize(json->size());
    for (std::size_t i = 0; i < json->size(); ++i) {
        // The element reader hands over its whole value whatever field name VisitElement uses, so
        // a list of ints and a list of records go through the same Visit methods.
        JsonFieldReader element((*json)[i], where.WithField(fmt::format("{}[{}]", where.field, i)), refs_,
                                ElementTag{});
        slot.VisitElement(i, element);
    }
}

void JsonFieldReader::Visit(std::string_view name, const RecordSlot& slot) {
    const Json* json = Take(name);
    if (!json) return;
    // A record gets a reader of its own, so its names are checked apart from those of the
    // enclosing object, and RejectUnread must run here because the outer reader only sees the
    // record as one member.
    JsonFieldReader fields(*json, At(name), refs_);
    slot.describe(fields);
    fields.RejectUnread();
}

}  // namespace Engine
