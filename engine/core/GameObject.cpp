/*
 * Keeps the tree of objects and runs the component hooks that follow from changes to it. An
 * operation that can change whether an object is live compares its state before and after, and
 * ApplyActivation then walks the subtree with Activate or Deactivate. Moves between parents take
 * the owning pointer out with Detach and put it back with Attach, which run no hooks themselves.
 * Changes also advance a revision counter, so that layout or picture is worked out again.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/LayoutRevision.h"
#include "engine/core/PictureRevision.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace Engine {
GameObject::GameObject(std::string name, Kind kind) : name_(std::move(name)) {
    std::unique_ptr<Component> transform;
    if (kind == Kind::UI) {
        transform = std::make_unique<RectTransform>();
    } else {
        transform = std::make_unique<Transform>();
    }
    // Set here by hand, because Adopt refuses transforms. The transform has to stay at index 0:
    // GetTransform casts the first component without a check.
    transform->gameObject_ = this;
    components_.push_back(std::move(transform));
}

// Components are then removed last to first, so the transform at the front outlives the others.
GameObject::~GameObject() {
    // Children go first so that no child outlives the components it may point at.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

bool GameObject::IsUI() const { return dynamic_cast<RectTransform*>(components_.front().get()) != nullptr; }

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Has to be read before the flag changes. Under an inactive parent the object is not live
    // before or after, so only the flag changes and no hook runs.
    bool wasLive = IsLive();
    activeSelf_ = active;
    NoteChange();
    ApplyActivation(wasLive);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount) {
        throw ArgumentError("SetLayer on '" + Path() + "': layer " + std::to_string(layer) + " is not one of 0 to 31");
    }
    // A layer affects what is drawn, not where, so the layout count is left alone.
    PictureRevision::Assign(layer_, layer);
}

Transform& GameObject::GetTransform() const { return static_cast<Transform&>(*components_.front()); }

RectTransform* GameObject::GetRectTransform() const { return dynamic_cast<RectTransform*>(components_.front().get()); }

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    Adopt(component.get(), "AddComponent");
    // Taken before the pointer is moved. The component itself stays at its address, even when the
    // vector grows during its hooks.
    Component& added = *component;
    components_.push_back(std::move(component));
    NoteChange();
    if (IsLive()) Activate(added);
    return added;
}

Component& GameObject::ReplaceComponent(Component& old, std::unique_ptr<Component> replacement) {
    const std::string where = "ReplaceComponent on '" + Path() + "'";
    if (scene_) throw InvalidOperationError(where + ": the object is in a scene, where its hooks have run");
    if (dynamic_cast<Transform*>(&old)) throw InvalidOperationError(where + ": an object has exactly one transform");
    auto slot = std::find_if(components_.begin(), components_.end(), [&old](const auto& c) { return c.get() == &old; });
    if (slot == components_.end()) throw ArgumentError(where + ": the component to replace is not on this object");
    // Adopt can still throw, so it runs before the slot is touched. The assignment after it
    // destroys `old`, and the caller's reference to it is dead from then on.
    Adopt(replacement.get(), "ReplaceComponent");
    *slot = std::move(replacement);
    return **slot;
}

// The checks come before the writes, so a refused component is left unchanged. The frame hooks are
// looked up once, here, so a class must be learnt before this call to be listed for less than all
// hooks; AddComponent<T> sees to that.
void GameObject::Adopt(Component* component, const char* operation) {
    const std::string where = std::string(operation) + " on '" + Path() + "'";
    if (!component) throw ArgumentError(where + ": no component given");
    if (dynamic_cast<Transform*>(component))
        throw InvalidOperationError(where + ": an object has exactly one transform");
    component->gameObject_ = this;
    component->frameHooks_ = HookOverrides::Of(*component);
}

GameObject& GameObject::AddChild(std::unique_ptr<GameObject> child) {
    if (!child) throw ArgumentError("AddChild on '" + Path() + "': no object given");
    if (child->parent_ || child->scene_) {
        throw InvalidOperationError("AddChild on '" + Path() + "': '" + child->Path() +
                                    "' already has a place; use SetParent");
    }
    GameObject& adopted = *child;
    Attach(std::move(child), this, scene_, -1);
    // A detached object was not live, hence false: if this object is live, the whole adopted
    // subtree gets its Awake and OnEnable before AddChild returns.
    adopted.ApplyActivation(false);
    return adopted;
}

GameObject& GameObject::CreateChild(std::string name, Kind kind) {
    return AddChild(std::make_unique<GameObject>(std::move(name), kind));
}

// An empty path gives the object itself. At each level the first child with the name is taken,
// without going back: if two children are called "A" and only the second has a "B", "A/B" finds
// nothing.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& child : current->children_) {
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

void GameObject::SetParent(GameObject* parent, int index) {
    for (GameObject* p = parent; p; p = p->parent_) {
        if (p == this) throw InvalidOperationError("SetParent: '" + Path() + "' cannot become its own descendant");
    }
    if (!parent_ && !scene_) {
        throw InvalidOperationError("SetParent: '" + Path() +
                                    "' is a detached root, held by its owner; hand it over with AddChild or AddRoot");
    }
    // Without a parent the object becomes a root of the scene it is already in.
    Scene* scene = parent ? parent->scene_ : scene_;
    bool wasLive = IsLive();
    if (wasLive && scene != scene_) {
        // Leaving its scene: disable it there, so its routines end in the scheduler that runs them.
        Deactivate();
        // ApplyActivation below then sees an object that was not live and enables it again if its
        // new place is live. A move between live places of one scene runs no hooks.
        wasLive = false;
    }
    // Also when not live: entries left behind by a deactivation keep their places until a pass.
    if (scene_) scene_->hookLists_.Reordered();
    if (scene && scene != scene_) scene->hookLists_.Reordered();
    auto self = Detach();
    // The index counts the siblings without this object: moving A to 1 among A, B, C leaves B, C
    // after Detach and gives B, A, C.
    Attach(std::move(self), parent, scene, index);
    ApplyActivation(wasLive);
}

int GameObject::SiblingIndex() const {
    if (!parent_ && !scene_) return 0;
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_ && !scene_) return;
    if (scene_) scene_->hookLists_.Reordered();
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& s) { return s.get() == this; });
    auto self = std::move(*it);
    siblings.erase(it);
    // Clamped to the list without the object: with A, B, C, setting A to 2 or more gives B, C, A.
    // A negative index means first here, while in SetParent it means last.
    int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, std::move(self));
    NoteChange();
}

std::string GameObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void GameObject::NoteChange() const {
    if (IsUI() || !children_.empty()) {
        LayoutRevision::Advance();
    } else {
        PictureRevision::Advance();
    }
}

// Needs a parent or a scene to take the object from. `scene_` keeps its old value, which Attach
// compares with the new scene to decide whether the subtree's pointers need an update.
std::unique_ptr<GameObject> GameObject::Detach() {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& s) { return s.get() == this; });
    auto self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    NoteChange();
    return self;
}

// With no parent the object joins the scene's roots, so one of `parent` and `scene` must be given.
// Callers run ApplyActivation afterwards, once the tree is whole again.
void GameObject::Attach(std::unique_ptr<GameObject> child, GameObject* parent, Scene* scene, int index) {
    GameObject& object = *child;
    auto& siblings = parent ? parent->children_ : scene->roots_;
    int at = index < 0 ? static_cast<int>(siblings.size()) : std::min(index, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + at, std::move(child));
    object.parent_ = parent;
    if (object.scene_ != scene) object.SetSceneRecursive(scene);
    object.NoteChange();
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

void GameObject::ApplyActivation(bool wasLive) {
    bool live = IsLive();
    if (live && !wasLive) Activate();
    if (!live && wasLive) Deactivate();
}

void GameObject::Activate() {
    // The recursion below calls this for each child without looking at its flags, so inactive and
    // marked children stop here, along with their subtrees.
    if (!activeSelf_ || destroyMarked_) return;
    // Indexes, not iterators: hooks may add components and children while this runs. A hook
    // that deactivates the object ends the activation; the rest waits for the next one.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (!Activate(*components_[i])) return;
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // Checked again before each child, because a hook of the one before may have deactivated
        // this object or a parent.
        if (!IsLive()) return;
        children_[i]->Activate();
    }
}

bool GameObject::Activate(Component& c) {
    if (!IsLive()) return false;
    // True, although nothing ran: only this component is passed over, and the rest of the object
    // still activates.
    if (c.destroyMarked_) return true;
    if (!c.awoken_) {
        // Set before the call, so that an Awake that switches its object off and on again does not
        // run a second time.
        c.awoken_ = true;
        c.Awake();
        // Awake may have deactivated the object or marked the component.
        if (!IsLive()) return false;
    }
    if (c.enabled_ && !c.enabledCalled_ && !c.destroyMarked_) c.Enable();
    return true;
}

void GameObject::Deactivate() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.enabledCalled_) c.Disable();
        // Outside the check above, so the routines of a disabled component end too.
        c.StopAllRoutines();
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // A child that is itself inactive was not live before, so its subtree has nothing to
        // disable.
        if (children_[i]->activeSelf_) children_[i]->Deactivate();
    }
}

}  // namespace Engine
