/*
 * Builds a GameObject tree from template JSON by recursion: ReadObject checks and creates one
 * object, fills its transform and components, then reads its children the same way. Field values
 * go through JsonFieldReader, and object references from the whole tree collect in the shared
 * refs_ table. Read resolves these once the root is complete, since a reference may point at an
 * object that is read later. A fault throws out of the recursion, and the unfinished tree is
 * destroyed with its owners.
 */
#include "engine/content/ObjectTreeReader.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentJson.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/MessageText.h"
#include "engine/core/Transform.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>

namespace Engine {
namespace {

using Json = nlohmann::json;

// ReadObject's unknown-key message spells these names out again, so a new key has to be added in
// both places and the array size raised.
constexpr std::array<std::string_view, 7> ObjectKeys{"name",      "active",     "ui",      "layer",
                                                     "transform", "components", "children"};

[[noreturn]] void FailExpected(const ContentLocation& where, std::string_view expected, const Json& found) {
    throw ContentError(where, fmt::format("expected {}, found {}", expected, ContentJson::Describe(found)));
}

// `at` names the flag in errors.
bool ReadFlag(const Json& object, const char* key, bool fallback, const ContentLocation& at) {
    // Only a missing key gives the fallback; a null or a number under the key is an error.
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_boolean()) FailExpected(at, "true or false", *it);
    return it->get<bool>();
}

// Layers are stricter than int fields: 2.0 is a JSON float and is refused. An unsigned value too
// large for 64 signed bits turns negative in the conversion and fails the lower bound. The message
// writes the upper limit out as 31, so it has to follow GameObject::LayerCount.
int ReadLayer(const Json& object, const ContentLocation& at) {
    auto it = object.find("layer");
    if (it == object.end()) return 0;
    if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() >= GameObject::LayerCount) {
        FailExpected(at, "a whole number from 0 to 31", *it);
    }
    return it->get<int>();
}

// The array under `key`, or nullptr when the object has none.
const Json* ReadArray(const Json& object, const char* key, const ContentLocation& where) {
    auto it = object.find(key);
    if (it == object.end()) return nullptr;
    if (!it->is_array()) FailExpected(where.WithField(key), "an array", *it);
    return &*it;
}

}  // namespace

std::unique_ptr<GameObject> ObjectTreeReader::Read(const Json& object, const std::string& file,
                                                   const std::string& position) {
    ObjectTreeReader reader(file);
    auto root = reader.ReadObject(object, "", position, 0);
    // Must wait for the outermost ReadObject to return; inside the recursion, later siblings do
    // not exist yet.
    reader.refs_.Resolve(*root);
    return root;
}

// `position` stands in for the object's path in errors until its name is known, for example
// "Root/Panel/children[2]"; after that the path ends in the name itself. The root has an empty
// parent path, so its path is just its name.
std::unique_ptr<GameObject> ObjectTreeReader::ReadObject(const Json& json, const std::string& parentPath,
                                                         const std::string& position, int depth) {
    ContentLocation where{file_, position, ""};
    if (!json.is_object()) FailExpected(where, "an object", json);
    // The root is at depth 0, so up to MaxDepth levels may sit below it. Checking before the
    // children are read keeps the recursion bounded, however deep the JSON goes.
    if (depth > MaxDepth) throw ContentError(where, fmt::format("objects nested deeper than {} levels", MaxDepth));

    auto name = json.find("name");
    if (name == json.end()) throw ContentError(where.WithField("name"), "missing; every object needs a name");
    // '/' separates the names in object paths, so a name containing it could not be told apart
    // from two nested objects.
    if (!name->is_string() || name->get_ref<const std::string&>().empty() ||
        name->get_ref<const std::string&>().find('/') != std::string::npos) {
        FailExpected(where.WithField("name"), "a non-empty string without '/'", *name);
    }
    const std::string& objectName = name->get_ref<const std::string&>();
    where.objectPath = parentPath.empty() ? objectName : parentPath + "/" + objectName;
    for (const auto& [key, value] : json.items()) {
        if (std::find(ObjectKeys.begin(), ObjectKeys.end(), key) == ObjectKeys.end()) {
            throw ContentError(
                where.WithField(key),
                "unknown key; an object has name, active, ui, layer, transform, components and children");
        }
    }

    // Read ahead of the other settings because the kind is fixed when the object is constructed.
    const bool ui = ReadFlag(json, "ui", false, where.WithField("ui"));
    auto object = std::make_unique<GameObject>(objectName, ui ? GameObject::Kind::UI : GameObject::Kind::Plain);
    object->SetActive(ReadFlag(json, "active", true, where.WithField("active")));
    object->SetLayer(ReadLayer(json, where.WithField("layer")));

    if (auto transform = json.find("transform"); transform != json.end()) {
        // The transform comes with the object, so its fields are set in place. It gets the ref
        // table like any other reader.
        JsonFieldReader fields(*transform, where.WithField("transform"), &refs_);
        object->GetTransform().DescribeFields(fields);
        fields.RejectUnread();
    }
    if (const Json* components = ReadArray(json, "components", where)) {
        for (std::size_t i = 0; i < components->size(); ++i) {
            ReadComponent(*object, (*components)[i], where.WithField(fmt::format("components[{}]", i)));
        }
    }
    if (const Json* children = ReadArray(json, "children", where)) {
        for (std::size_t i = 0; i < children->size(); ++i) {
            // A child is attached only once its own subtree is complete, and children keep the
            // order of the array.
            object->AddChild(ReadObject((*children)[i], where.objectPath,
                                        fmt::format("{}/children[{}]", where.objectPath, i), depth + 1));
        }
    }
    return object;
}

// `where` names the entry by index, such as "components[1]", until the type is known. From then on
// WithField replaces that label with the type name, so errors read "Button.interactable".
void ObjectTreeReader::ReadComponent(GameObject& object, const Json& json, const ContentLocation& where) {
    if (!json.is_object()) FailExpected(where, "a component object with a \"type\"", json);
    auto type = json.find("type");
    if (type == json.end() || !type->is_string()) {
        throw ContentError(where, "needs a \"type\" string naming a registered component class");
    }
    const std::string& typeName = type->get_ref<const std::string&>();
    std::unique_ptr<Component> component = ComponentTypes::Create(typeName);
    if (!component) throw ContentError(where, fmt::format("unknown component type {}", MessageText::Quote(typeName)));
    // Refused because the object already has its transform, which is filled from the "transform"
    // key. The cast also catches classes derived from Transform.
    if (dynamic_cast<Transform*>(component.get())) {
        throw ContentError(where, fmt::format("{} is a transform; give it as the object's \"transform\"",
                                              MessageText::Quote(typeName)));
    }
    component->SetEnabled(ReadFlag(json, "enabled", true, where.WithField(typeName + ".enabled")));
    // The component is handed to the object before its fields are read, and `added` refers to it
    // there, so the references noted while reading point into the tree that Resolve will complete.
    Component& added = object.AddComponent(std::move(component));
    // "type" and "enabled" share the JSON object with the component's fields. Reserving them keeps
    // RejectUnread from reporting them as unknown.
    JsonFieldReader fields(json, where.WithField(typeName), &refs_, {"type", "enabled"});
    added.DescribeFields(fields);
    fields.RejectUnread();
}

}  // namespace Engine
