#pragma once

#include "framework/page/InvalidStateException.h"
#include "framework/page/View.h"

#include "engine/content/ObjectTemplate.h"
#include "engine/content/Resources.h"
#include "engine/core/Destroy.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

#include <concepts>
#include <memory>
#include <string>

namespace MVC::App::Page {

// A plain object that owns one view: an instance of the object template at ViewResourcePath,
// whose root carries the view component T.
template <std::derived_from<Core::View> T>
class ViewController {
public:
    // Runs the Create() hook once; in C++ the constructor reaches only this class's version.
    ViewController() { Create(); }
    virtual ~ViewController() = default;
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    // True while the view exists and is not on its way out: a view destroyed (with DestroyView or
    // with an object above it) no longer counts, although the engine frees it at the end of the frame.
    bool IsViewLoaded() const {
        if (!View) return false;
        for (const Engine::GameObject* object = &View->GetGameObject(); object; object = object->Parent()) {
            if (object->IsMarkedForDestroy()) return false;
        }
        return true;
    }

    // The construction hook; nothing by default.
    virtual void Create() {}

    // Instantiates the template as the last child of `container` (null: at the top of the loaded
    // scene), keeping the template's local placement, then runs OnViewCreated. A resource that
    // does not load is an InvalidStateException.
    virtual void CreateView(Engine::RectTransform* container) {
        const T& prefab = GetPrefabFromPathOrThrow();
        Engine::GameObject& instance =
            Engine::Instantiate(prefab.GetGameObject(), container ? &container->GetGameObject() : nullptr);
        View = instance.GetComponent<T>();
        OnViewCreated();
    }

    // The view's object and everything under it go at the end of the frame.
    virtual void DestroyView() {
        if (View) Engine::Destroy(View->GetGameObject());
    }

protected:
    virtual void OnViewCreated() {}
    // Tears the controller's view down.
    virtual void Destroy() { DestroyView(); }

    std::string ViewResourcePath;
    Engine::Ref<T> View;

private:
    const T& GetPrefabFromPathOrThrow() const {
        std::shared_ptr<Engine::ObjectTemplate> prefab =
            ViewResourcePath.empty() ? nullptr : Engine::Resources::Load<Engine::ObjectTemplate>(ViewResourcePath);
        if (!prefab) throw InvalidStateException("Unable to load resource at: " + ViewResourcePath);
        const T* view = prefab->Root().template GetComponent<T>();
        if (!view) {
            throw InvalidStateException("The resource at " + ViewResourcePath + " has no " + Engine::TypeName<T>() +
                                        " on its root object '" + prefab->Root().Name() + "'");
        }
        return *view;
    }
};

}  // namespace MVC::App::Page
