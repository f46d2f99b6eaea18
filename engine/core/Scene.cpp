#include "engine/core/Scene.h"

#include "engine/core/Component.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/EngineFaults.h"
#include "engine/core/Errors.h"
#include "engine/core/GuiEvent.h"
#include "engine/core/LayoutRevision.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Engine {
namespace {

// Live scenes, oldest first; the last is the loaded one. Scenes may end in any order.
std::vector<Scene*>& LiveScenes() {
    static std::vector<Scene*> scenes;
    return scenes;
}

void VisitObjects(GameObject& object, const std::function<void(GameObject&)>& visit) {
    visit(object);
    for (std::size_t i = 0; i < object.Children().size(); ++i) VisitObjects(*object.Children()[i], visit);
}

}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {
    LiveScenes().push_back(this);
    // A new scene may take a gone one's address; whatever laid that one out must look again.
    LayoutRevision::Advance();
}

Scene::~Scene() {
    // By index: teardown hooks may still create roots, which are torn down in turn.
    for (std::size_t i = 0; i < roots_.size(); ++i) TearDown(*roots_[i]);
    roots_.clear();
    std::erase(LiveScenes(), this);
}

Scene* Scene::Loaded() {
    const auto& scenes = LiveScenes();
    return scenes.empty() ? nullptr : scenes.back();
}

GameObject& Scene::CreateObject(std::string name, GameObject::Kind kind) {
    return AddRoot(std::make_unique<GameObject>(std::move(name), kind));
}

GameObject& Scene::AddRoot(std::unique_ptr<GameObject> object) {
    if (!object) throw ArgumentError("Scene::AddRoot: no object given");
    if (object->parent_ || object->scene_) {
        throw InvalidOperationError("Scene::AddRoot: '" + object->Path() + "' already has a place");
    }
    GameObject& added = *object;
    added.Attach(std::move(object), nullptr, this, -1);
    added.ApplyActivation(false);
    return added;
}

void Scene::Destroy(GameObject& object) {
    if (object.destroyMarked_) return;
    object.destroyMarked_ = true;
    object.NoteChange();
    destroyedObjects_.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
    if (dynamic_cast<Transform*>(&component)) {
        throw InvalidOperationError("Destroy: the transform of '" + component.GetGameObject().Path() +
                                    "' goes only with its object");
    }
    if (component.destroyMarked_) return;
    component.destroyMarked_ = true;
    destroyedComponents_.emplace_back(&component);
}

void Scene::FlushDestroyed() {
    // OnDestroy may destroy more; keep going until nothing is left.
    while (!destroyedObjects_.empty() || !destroyedComponents_.empty()) {
        auto components = std::exchange(destroyedComponents_, {});
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            TearDown(*c);
            GameObject& object = *c->gameObject_;
            std::erase_if(object.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
            object.NoteChange();
        }
        auto objects = std::exchange(destroyedObjects_, {});
        for (auto& ref : objects) {
            GameObject* o = ref.Get();
            if (!o) continue;  // went with a destroyed parent
            TearDown(*o);
            if (o->parent_ || o->scene_ == this) o->Detach();
        }
    }
}

void Scene::TearDown(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) TearDown(*object.components_[i]);
    for (std::size_t i = 0; i < object.children_.size(); ++i) TearDown(*object.children_[i]);
}

void Scene::TearDown(Component& component) {
    if (component.enabledCalled_) component.Disable();
    routines_.StopAllOf(component);
    if (component.awoken_) {
        component.awoken_ = false;
        component.OnDestroy();
    }
}

void Scene::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    for (std::size_t i = 0; i < roots_.size(); ++i) VisitObjects(*roots_[i], visit);
}

void Scene::QueueStart(Component& component) { pendingStarts_.emplace_back(&component); }

void Scene::RunStarts() {
    // The two lists trade places and keep their storage: a component shown and hidden again before
    // it ever starts is queued in every frame, and queueing must not allocate then.
    startsRunning_.swap(pendingStarts_);
    for (auto& ref : startsRunning_) {
        Component* c = ref.Get();
        if (!c || c->started_ || c->destroyMarked_) continue;
        if (!c->IsActiveAndEnabled()) continue;  // queued again by its next OnEnable
        c->started_ = true;
        RunHook(*c, "Start", [c] { c->Start(); });
    }
    startsRunning_.clear();
}

void Scene::RunFixedUpdate() {
    hookLists_.Run(FrameHook::FixedUpdate, [](Component& c) {
        if (c.started_) RunHook(c, "FixedUpdate", [&c] { c.FixedUpdate(); });
    });
}

void Scene::RunUpdate() {
    hookLists_.Run(FrameHook::Update, [](Component& c) {
        if (c.started_) RunHook(c, "Update", [&c] { c.Update(); });
    });
}

void Scene::RunLateUpdate() {
    hookLists_.Run(FrameHook::LateUpdate, [](Component& c) {
        if (c.started_) RunHook(c, "LateUpdate", [&c] { c.LateUpdate(); });
    });
}

void Scene::DeliverGuiEvent(const GuiEvent& event) {
    hookLists_.Run(FrameHook::OnGUI, [&event](Component& c) { RunHook(c, "OnGUI", [&] { c.OnGUI(event); }); });
}

template <class Hook>
void Scene::RunHook(Component& component, const char* hookName, Hook&& hook) {
    // One failing component must not take the rest of the frame down with it.
    try {
        hook();
    } catch (const std::exception& error) {
        EngineFaults::Report(std::string(hookName) + " of " + ComponentTypes::NameOf(component) + " on '" +
                             component.GetGameObject().Path() + "' failed: " + error.what());
    }
}

}  // namespace Engine
