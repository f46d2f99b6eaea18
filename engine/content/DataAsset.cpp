/*
 * Works out which described fields an asset's file did not give. A visitor that only records names
 * is run through DescribeFields, and the names missing from the authored set are returned. No
 * field value is read or changed on the way.
 */
#include "engine/content/DataAsset.h"

#include "engine/core/FieldVisitor.h"

namespace Engine {
namespace {

// Collects the names of the top-level fields, whatever their kind.
class FieldNames final : public FieldVisitor {
public:
    std::vector<std::string> names;

    void Visit(std::string_view name, bool&) override { Add(name); }
    void Visit(std::string_view name, int&) override { Add(name); }
    void Visit(std::string_view name, float&) override { Add(name); }
    void Visit(std::string_view name, std::string&) override { Add(name); }
    void Visit(std::string_view name, glm::vec2&) override { Add(name); }
    void Visit(std::string_view name, glm::vec3&) override { Add(name); }
    void Visit(std::string_view name, glm::vec4&) override { Add(name); }
    void Visit(std::string_view name, glm::quat&) override { Add(name); }
    void Visit(std::string_view name, Color&) override { Add(name); }
    // The slot kinds are recorded without being entered: a list's elements and a record's inner
    // fields are not visited. A record given with only some of its inner fields therefore counts
    // as given.
    void Visit(std::string_view name, const EnumSlot&) override { Add(name); }
    void Visit(std::string_view name, const ObjectRefSlot&) override { Add(name); }
    void Visit(std::string_view name, const AssetSlot&) override { Add(name); }
    void Visit(std::string_view name, ListSlot&) override { Add(name); }
    void Visit(std::string_view name, const RecordSlot&) override { Add(name); }

private:
    void Add(std::string_view name) { names.emplace_back(name); }
};

}  // namespace

std::vector<std::string> DataAsset::FieldsLeftOut() {
    FieldNames described;
    DescribeFields(described);
    std::vector<std::string> leftOut;
    for (auto& name : described.names) {
        // The test comes before the move, which empties the string in `described`; that is fine
        // because `described` is dropped on return.
        if (!authoredFields_.contains(name)) leftOut.push_back(std::move(name));
    }
    return leftOut;
}

}  // namespace Engine
