#pragma once

#include "engine/core/HookOverrides.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;
class Scene;
class Transform;
class RectTransform;

// A node of the scene tree. It owns its children and its components; its first component is
// its transform (a rect transform for UI objects). Objects outside any scene (template trees)
// run no hooks.
class GameObject : public Object {
public:
    enum class Kind { Plain, UI };

    explicit GameObject(std::string name, Kind kind = Kind::Plain);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool IsUI() const;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Which of the 32 layers the object's own shapes and labels are in (0 by default); a camera
    // may leave layers out of its picture. Children keep their own. Outside 0..31 is an
    // ArgumentError.
    static constexpr int LayerCount = 32;
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    Scene* GetScene() const { return scene_; }
    GameObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    // Moves this object (and its subtree) under `parent`, or to the scene root when nullptr, at
    // `index` among the new siblings (-1: last). A detached root belongs to whoever holds it and
    // is handed over with AddChild/AddRoot instead. Leaving the scene disables the subtree.
    void SetParent(GameObject* parent, int index = -1);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // Adopts a detached object (a new object or a template clone) as the last child.
    GameObject& AddChild(std::unique_ptr<GameObject> child);
    GameObject& CreateChild(std::string name, Kind kind = Kind::Plain);
    // The direct child with that name, or a path of names separated by '/'.
    GameObject* Find(std::string_view path) const;

    Transform& GetTransform() const;
    RectTransform* GetRectTransform() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        HookOverrides::Learn<T>();
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    // Puts `replacement` where `old` stands among the components and destroys `old`. Only for an
    // object outside any scene, whose hooks have not run: a tree being prepared before it is added.
    Component& ReplaceComponent(Component& old, std::unique_ptr<Component> replacement);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        }
        return nullptr;
    }
    // The first enabled component of type T, or nullptr: the one that takes part in the frame.
    template <class T>
    T* GetEnabledComponent() const {
        for (auto& c : components_) {
            auto* typed = dynamic_cast<T*>(c.get());
            if (typed && typed->Enabled()) return typed;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        }
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* own = GetComponent<T>()) return own;
        for (auto& child : children_) {
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (auto* found = o->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    bool IsMarkedForDestroy() const { return destroyMarked_; }
    // "Root/Child/Grandchild", for messages.
    std::string Path() const;

private:
    friend class Scene;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        }
        for (auto& child : children_) child->template CollectInChildren<T>(found, includeInactive);
    }

    // Checks that a component may join this object and makes it this object's.
    void Adopt(Component* component, const char* operation);
    std::unique_ptr<GameObject> Detach();
    void Attach(std::unique_ptr<GameObject> child, GameObject* parent, Scene* scene, int index);
    void SetSceneRecursive(Scene* scene);
    // In a scene and active in its hierarchy: where hooks run.
    bool IsLive() const { return scene_ && ActiveInHierarchy(); }
    // Its activation, place or components changed, which changes the picture. A plain object
    // without children holds no UI rectangle, so that cannot move one.
    void NoteChange() const;
    // Runs Awake/OnEnable or OnDisable for the subtree when its effective activity changed.
    void ApplyActivation(bool wasActive);
    void Activate();
    // Awake once, then OnEnable when enabled; false when the object is no longer live, which
    // ends the activation.
    bool Activate(Component& component);
    void Deactivate();

    std::string name_;
    bool activeSelf_ = true;
    int layer_ = 0;
    bool destroyMarked_ = false;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace Engine
