#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {

class FieldVisitor;

// The authored names of an enumeration's values: specialise next to the enum.
//   template <> struct EnumNames<TextAnchor> { static constexpr std::array<EnumName, 3> values{{...}}; };
struct EnumName {
    std::string_view name;
    int value;
};
template <class E>
struct EnumNames;

struct EnumSlot {
    std::string typeName;
    std::span<const EnumName> names;
    std::function<int()> get;
    std::function<void(int)> set;
};

// A reference to a scene object or a component, seen without its static type.
struct ObjectRefSlot {
    std::string typeName;
    std::function<Object*()> get;
    // False when `target` is not of the field's type; nullptr clears the field.
    std::function<bool(Object* target)> set;
    // What the field would refer to on `object`: the object itself or its component of the field's type.
    std::function<Object*(GameObject& object)> pick;
};

// A reference to loaded content (image, template, data asset).
struct AssetSlot {
    std::string typeName;
    std::type_index assetType;
    std::function<std::shared_ptr<Asset>()> get;
    std::function<bool(std::shared_ptr<Asset>)> set;
};

class ListSlot {
public:
    virtual ~ListSlot() = default;
    virtual std::size_t Size() const = 0;
    virtual void Resize(std::size_t size) = 0;
    virtual void VisitElement(std::size_t index, FieldVisitor& visitor) = 0;
};

// A plain struct with its own DescribeFields, nested inside a field.
struct RecordSlot {
    std::string typeName;
    std::function<void(FieldVisitor&)> describe;
};

// Who may set a field. Content sets authored fields. A field the object fills in itself (the copy a
// TemplateInstance placed) is copied along with its object, but content that gives it is refused as
// giving an unknown field.
enum class FieldAccess { Authored, CopiedOnly };

template <class T>
concept Record = requires(T record, FieldVisitor& visitor) { record.DescribeFields(visitor); };

template <class T>
concept AssetType = std::derived_from<T, Asset>;

// Walks the authored fields of a component, a data asset or a record. Loaders, copiers and
// printers implement the Visit operations; types describe themselves through Field().
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Visit(std::string_view name, bool& value) = 0;
    virtual void Visit(std::string_view name, int& value) = 0;
    virtual void Visit(std::string_view name, float& value) = 0;
    virtual void Visit(std::string_view name, std::string& value) = 0;
    virtual void Visit(std::string_view name, glm::vec2& value) = 0;
    virtual void Visit(std::string_view name, glm::vec3& value) = 0;
    virtual void Visit(std::string_view name, glm::vec4& value) = 0;
    virtual void Visit(std::string_view name, glm::quat& value) = 0;
    virtual void Visit(std::string_view name, Color& value) = 0;
    virtual void Visit(std::string_view name, const EnumSlot& slot) = 0;
    virtual void Visit(std::string_view name, const ObjectRefSlot& slot) = 0;
    virtual void Visit(std::string_view name, const AssetSlot& slot) = 0;
    virtual void Visit(std::string_view name, ListSlot& slot) = 0;
    virtual void Visit(std::string_view name, const RecordSlot& slot) = 0;

    // Whether this visitor walks fields of `access`; a content reader walks authored ones only.
    virtual bool Walks(FieldAccess) const { return true; }

    template <class T>
    void Field(std::string_view name, T& value, FieldAccess access = FieldAccess::Authored);
};

namespace FieldDetail {

template <class T>
class VectorSlot final : public ListSlot {
public:
    VectorSlot(std::vector<T>& items, std::string_view name) : items_(items), name_(name) {}
    std::size_t Size() const override { return items_.size(); }
    void Resize(std::size_t size) override { items_.resize(size); }
    void VisitElement(std::size_t index, FieldVisitor& visitor) override { visitor.Field(name_, items_[index]); }

private:
    std::vector<T>& items_;
    std::string_view name_;
};

template <class T>
struct IsSharedAsset : std::false_type {};
template <AssetType T>
struct IsSharedAsset<std::shared_ptr<T>> : std::true_type {
    using Target = T;
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};

template <class T>
Object* Pick(GameObject& object) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return &object;
    } else {
        return object.GetComponent<T>();
    }
}

}  // namespace FieldDetail

template <class T>
void FieldVisitor::Field(std::string_view name, T& value, FieldAccess access) {
    using namespace FieldDetail;
    if (!Walks(access)) return;
    if constexpr (std::is_enum_v<T>) {
        Visit(name,
              EnumSlot{TypeName<T>(), std::span<const EnumName>(EnumNames<T>::values),
                       [&value] { return static_cast<int>(value); }, [&value](int v) { value = static_cast<T>(v); }});
    } else if constexpr (IsRef<T>::value) {
        using Target = typename IsRef<T>::Target;
        Visit(name, ObjectRefSlot{TypeName<Target>(), [&value]() -> Object* { return value.Get(); },
                                  [&value](Object* target) {
                                      if (!target) {
                                          value = nullptr;
                                          return true;
                                      }
                                      auto* typed = dynamic_cast<Target*>(target);
                                      if (!typed) return false;
                                      value = typed;
                                      return true;
                                  },
                                  [](GameObject& object) { return Pick<Target>(object); }});
    } else if constexpr (IsSharedAsset<T>::value) {
        using Target = typename IsSharedAsset<T>::Target;
        Visit(name, AssetSlot{TypeName<Target>(), std::type_index(typeid(Target)),
                              [&value]() -> std::shared_ptr<Asset> { return value; },
                              [&value](std::shared_ptr<Asset> asset) {
                                  if (!asset) {
                                      value = nullptr;
                                      return true;
                                  }
                                  auto typed = std::dynamic_pointer_cast<Target>(asset);
                                  if (!typed) return false;
                                  value = std::move(typed);
                                  return true;
                              }});
    } else if constexpr (IsVector<T>::value) {
        VectorSlot<typename IsVector<T>::Element> slot(value, name);
        Visit(name, static_cast<ListSlot&>(slot));
    } else if constexpr (Record<T>) {
        Visit(name, RecordSlot{TypeName<T>(), [&value](FieldVisitor& visitor) { value.DescribeFields(visitor); }});
    } else {
        Visit(name, value);
    }
}

}  // namespace Engine
