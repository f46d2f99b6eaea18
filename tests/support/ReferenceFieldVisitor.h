/*
 * Gives each field kind a Visit that does nothing, so a derived visitor overrides just the
 * ObjectRefSlot and AssetSlot overloads it cares about.
 */
#pragma once

#include "engine/core/FieldVisitor.h"

#include <string_view>

namespace Engine::Testing {

// Walks only the reference and asset fields of a component: every value field is passed over.
class ReferenceFieldVisitor : public FieldVisitor {
public:
    void Visit(std::string_view, const ObjectRefSlot&) override {}
    void Visit(std::string_view, const AssetSlot&) override {}
    void Visit(std::string_view, bool&) override {}
    void Visit(std::string_view, int&) override {}
    void Visit(std::string_view, float&) override {}
    void Visit(std::string_view, std::string&) override {}
    void Visit(std::string_view, glm::vec2&) override {}
    void Visit(std::string_view, glm::vec3&) override {}
    void Visit(std::string_view, glm::vec4&) override {}
    void Visit(std::string_view, glm::quat&) override {}
    void Visit(std::string_view, Color&) override {}
    void Visit(std::string_view, const EnumSlot&) override {}
    // Lists and records are not entered here: a derived class that wants what they hold must
    // override these two overloads as well.
    void Visit(std::string_view, ListSlot&) override {}
    void Visit(std::string_view, const RecordSlot&) override {}
};

}  // namespace Engine::Testing
