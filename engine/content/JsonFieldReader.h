#pragma once

#include "engine/content/ContentLocation.h"
#include "engine/core/FieldVisitor.h"

#include <nlohmann/json_fwd.hpp>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ObjectRefTable;

// Sets the fields a DescribeFields names from the members of a JSON object, by field name:
// a component's entry in a template, a transform, a data asset's "fields", a record. Members the
// JSON does not give keep their defaults. Asset references load through Resources at once; object
// references are noted in the ref table (nullptr where the content has no tree, as in data assets,
// which makes them an error). Every fault is a ContentError naming the file, the object and the
// field.
class JsonFieldReader final : public FieldVisitor {
public:
    // `where.field` is the label fields are named under in messages ("Button" gives "Button.interactable").
    // Members named in `reserved` belong to the caller (a component's "type" and "enabled").
    JsonFieldReader(const nlohmann::json& object, ContentLocation where, ObjectRefTable* refs,
                    std::set<std::string, std::less<>> reserved = {});

    // Call after DescribeFields: a member that no field took is an error, so that a misspelt field
    // name does not pass silently.
    void RejectUnread() const;

    void Visit(std::string_view name, bool& value) override;
    void Visit(std::string_view name, int& value) override;
    void Visit(std::string_view name, float& value) override;
    void Visit(std::string_view name, std::string& value) override;
    void Visit(std::string_view name, glm::vec2& value) override;
    void Visit(std::string_view name, glm::vec3& value) override;
    void Visit(std::string_view name, glm::vec4& value) override;
    void Visit(std::string_view name, glm::quat& value) override;
    void Visit(std::string_view name, Color& value) override;
    void Visit(std::string_view name, const EnumSlot& slot) override;
    void Visit(std::string_view name, const ObjectRefSlot& slot) override;
    void Visit(std::string_view name, const AssetSlot& slot) override;
    void Visit(std::string_view name, ListSlot& slot) override;
    void Visit(std::string_view name, const RecordSlot& slot) override;
    // Content sets authored fields only; the others stay unread and so are refused.
    bool Walks(FieldAccess access) const override { return access == FieldAccess::Authored; }

private:
    struct ElementTag {};
    // Reads one list element, whatever name the element's Field call gives.
    JsonFieldReader(const nlohmann::json& element, ContentLocation where, ObjectRefTable* refs, ElementTag);

    // The JSON value for the field, or nullptr when the content leaves it at its default.
    const nlohmann::json* Take(std::string_view name);
    ContentLocation At(std::string_view name) const;

    const nlohmann::json& source_;
    ContentLocation where_;
    ObjectRefTable* refs_;
    std::set<std::string, std::less<>> reserved_;
    bool isElement_ = false;
    std::vector<std::string> fieldNames_;
    std::set<std::string, std::less<>> read_;
};

}  // namespace Engine
