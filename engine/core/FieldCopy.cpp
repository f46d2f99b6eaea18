/*
 * Copies fields by position rather than by name. A Recorder walks the source and pushes each value
 * onto a list, then an Applier walks the target and takes the values back in turn. Lists and
 * records nest as lists of their own. Both walks must therefore visit the same fields in the same
 * order; the names serve only the error messages.
 */
#include "engine/core/FieldCopy.h"

#include "engine/core/Errors.h"

#include <variant>

namespace Engine {
namespace {

// Declared ahead so that a vector of it can be one of the alternatives in its own variant.
struct FieldValue;
using FieldList = std::vector<FieldValue>;
struct FieldValue {
    std::variant<bool, int, float, std::string, glm::vec2, glm::vec3, glm::vec4, glm::quat, Color, Object*,
                 std::shared_ptr<Asset>, FieldList>
        value;
};

class Recorder final : public FieldVisitor {
public:
    FieldList values;

    void Visit(std::string_view, bool& v) override { Push(v); }
    void Visit(std::string_view, int& v) override { Push(v); }
    void Visit(std::string_view, float& v) override { Push(v); }
    void Visit(std::string_view, std::string& v) override { Push(v); }
    void Visit(std::string_view, glm::vec2& v) override { Push(v); }
    void Visit(std::string_view, glm::vec3& v) override { Push(v); }
    void Visit(std::string_view, glm::vec4& v) override { Push(v); }
    void Visit(std::string_view, glm::quat& v) override { Push(v); }
    void Visit(std::string_view, Color& v) override { Push(v); }
    void Visit(std::string_view, const EnumSlot& slot) override { Push(slot.get()); }
    void Visit(std::string_view, const ObjectRefSlot& slot) override { Push(slot.get()); }
    void Visit(std::string_view, const AssetSlot& slot) override { Push(slot.get()); }
    void Visit(std::string_view, ListSlot& slot) override {
        Recorder items;
        // Each element adds one entry, so a list of three records becomes three entries, each
        // holding that record's own FieldList.
        for (std::size_t i = 0; i < slot.Size(); ++i) slot.VisitElement(i, items);
        Push(std::move(items.values));
    }
    void Visit(std::string_view, const RecordSlot& slot) override {
        Recorder fields;
        slot.describe(fields);
        Push(std::move(fields.values));
    }

private:
    template <class T>
    void Push(T v) {
        values.push_back(FieldValue{std::move(v)});
    }
};

class Applier final : public FieldVisitor {
public:
    Applier(const FieldList& values, const FieldCopy::Remap& remap) : values_(values), remap_(remap) {}

    void Visit(std::string_view n, bool& v) override { v = Take<bool>(n); }
    void Visit(std::string_view n, int& v) override { v = Take<int>(n); }
    void Visit(std::string_view n, float& v) override { v = Take<float>(n); }
    void Visit(std::string_view n, std::string& v) override { v = Take<std::string>(n); }
    void Visit(std::string_view n, glm::vec2& v) override { v = Take<glm::vec2>(n); }
    void Visit(std::string_view n, glm::vec3& v) override { v = Take<glm::vec3>(n); }
    void Visit(std::string_view n, glm::vec4& v) override { v = Take<glm::vec4>(n); }
    void Visit(std::string_view n, glm::quat& v) override { v = Take<glm::quat>(n); }
    void Visit(std::string_view n, Color& v) override { v = Take<Color>(n); }
    void Visit(std::string_view n, const EnumSlot& slot) override { slot.set(Take<int>(n)); }
    void Visit(std::string_view n, const ObjectRefSlot& slot) override {
        Object* target = Take<Object*>(n);
        // A null reference stays null and is not passed to the remap, so a remap need not handle
        // it.
        slot.set(target ? remap_(target) : nullptr);
    }
    void Visit(std::string_view n, const AssetSlot& slot) override { slot.set(Take<std::shared_ptr<Asset>>(n)); }
    void Visit(std::string_view n, ListSlot& slot) override {
        const auto& items = Take<FieldList>(n);
        // Sized first, because VisitElement writes into elements that must already exist.
        slot.Resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            // VisitElement visits a single field, so each element gets an Applier over a one-value
            // list. The list is a named local because the Applier keeps only a reference to it.
            FieldList one{items[i]};
            Applier element(one, remap_);
            slot.VisitElement(i, element);
        }
    }
    void Visit(std::string_view n, const RecordSlot& slot) override {
        Applier fields(Take<FieldList>(n), remap_);
        slot.describe(fields);
    }

private:
    template <class T>
    const T& Take(std::string_view name) {
        // A target that visits more fields than were recorded ends here: with two values, the
        // third Take throws.
        if (next_ >= values_.size()) {
            throw InvalidOperationError("FieldCopy: field '" + std::string(name) + "' has no recorded value");
        }
        // The stored alternative must match exactly, with no conversion: a recorded int is not
        // accepted for a float field.
        const auto* value = std::get_if<T>(&values_[next_++].value);
        if (!value) throw InvalidOperationError("FieldCopy: field '" + std::string(name) + "' changed its type");
        return *value;
    }

    const FieldList& values_;
    const FieldCopy::Remap& remap_;
    std::size_t next_ = 0;
};

}  // namespace

void FieldCopy::Copy(const Describe& from, const Describe& to, const Remap& remap) {
    Recorder recorder;
    // The source is read completely before the target is written, and the recorder must outlive
    // the applier, which refers to its values.
    from(recorder);
    Applier applier(recorder.values, remap);
    to(applier);
}

}  // namespace Engine
