/*
 * Finds objects in a live scene and reads their texts by walking the object tree depth first and
 * leaving inactive branches out whole. The scene-wide queries share one walker and differ in the
 * visitor they hand it: true ends the walk at a match, false lets it run on to count or collect.
 * No result is cached, so an answer holds only until the scene next changes.
 */
#include "sim/SceneQuery.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/render/WorldText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace Sim {

namespace {

// Depth first over the objects active in the hierarchy; `visit` returns true to stop.
template <class Visit>
bool VisitActive(const Engine::GameObject& object, const Visit& visit) {
    // Returning here skips the children too, so a name under an inactive parent is neither found
    // nor counted.
    if (!object.ActiveInHierarchy()) return false;
    if (visit(object)) return true;
    for (const auto& child : object.Children()) {
        if (VisitActive(*child, visit)) return true;
    }
    return false;
}

// A visitor's true ends the walk of the whole scene, not just of the current root.
template <class Visit>
void VisitActive(const Engine::Scene& scene, const Visit& visit) {
    for (const auto& root : scene.Roots()) {
        if (VisitActive(*root, visit)) return;
    }
}

// A switched-off control does not count, which makes the text search and Receiver both pass over
// it.
bool IsControl(const Engine::GameObject& object) {
    return object.GetEnabledComponent<Engine::UI::Selectable>() != nullptr;
}

}  // namespace

Engine::GameObject* SceneQuery::Find(const Target& target) const {
    Engine::GameObject* found = nullptr;
    int seen = 0;
    VisitActive(scene_, [&](const Engine::GameObject& object) {
        // Only name matches reach the increment, so the index counts from 1: for index 2 the first
        // match gives 1 < 2 and is passed over, the second stops the walk. An index of 0 or less
        // acts like 1.
        if (object.Name() != target.name || ++seen < target.index) return false;
        found = const_cast<Engine::GameObject*>(&object);
        return true;
    });
    return found;
}

int SceneQuery::CountActive(std::string_view name) const {
    int count = 0;
    VisitActive(scene_, [&](const Engine::GameObject& object) {
        if (object.Name() == name) ++count;
        return false;
    });
    return count;
}

// Meant for right after a failed Find, since it counts afresh: with index 3 and two matches it
// says "only 2 active objects named Row".
std::string SceneQuery::Missing(const Target& target) const {
    const int count = CountActive(target.name);
    if (count == 0) return fmt::format("no active object named {}", target.name);
    return fmt::format("only {} active object{} named {}", count, count == 1 ? "" : "s", target.name);
}

Engine::GameObject* SceneQuery::FindControlWithText(std::string_view text) const {
    Engine::GameObject* found = nullptr;
    VisitActive(scene_, [&](const Engine::GameObject& object) {
        if (!IsControl(object)) return false;
        for (const auto* label : object.GetComponentsInChildren<Engine::UI::Text>()) {
            // The whole string must match. With nested controls the outer one wins, because the
            // walk meets it first.
            if (label->GetText() == text) {
                found = const_cast<Engine::GameObject*>(&object);
                return true;
            }
        }
        return false;
    });
    return found;
}

std::optional<glm::vec2> SceneQuery::TapPoint(Engine::GameObject& object) const {
    const Engine::RectTransform* rect = object.GetRectTransform();
    if (!rect) return std::nullopt;
    // Laying out first keeps the rectangle from reflecting positions older than the latest
    // changes.
    Engine::UI::LayoutSystem::Apply(scene_);
    return rect->WorldRect().Center();
}

std::vector<std::string> SceneQuery::VisibleTexts() const {
    std::vector<std::string> texts;
    VisitActive(scene_, [&](const Engine::GameObject& object) {
        for (const auto* label : object.GetComponents<Engine::UI::Text>()) {
            // Clipping is tested at the centre alone, so a half-hidden label counts as long as its
            // middle shows.
            const bool drawn = label->Enabled() && label->DrawColor().a > 0 &&
                               !Engine::UI::RectMask::ClippingAt(object, label->ScreenRect().Center());
            if (drawn && !label->GetText().empty()) texts.push_back(label->GetText());
        }
        return false;
    });
    return texts;
}

// The result points at the component's own string, so it must not be kept past a change to that
// component. An empty text still ends the search; null means no text was found at all.
const std::string* SceneQuery::TextOf(const Engine::GameObject& object) {
    if (!object.ActiveInHierarchy()) return nullptr;
    if (const auto* text = object.GetComponent<Engine::UI::Text>()) return &text->GetText();
    if (const auto* label = object.GetComponent<Engine::WorldText>()) return &label->GetText();
    for (const auto& child : object.Children()) {
        if (const std::string* found = TextOf(*child)) return found;
    }
    return nullptr;
}

bool SceneQuery::IsVisible(const Engine::GameObject& object) {
    return object.ActiveInHierarchy() && Engine::UI::CanvasGroup::EffectiveAlpha(object) > 0 && !GraphicsOff(object);
}

bool SceneQuery::GraphicsOff(const Engine::GameObject& object) {
    const auto graphics = object.GetComponents<Engine::UI::Graphic>();
    // none_of is true for an empty list, so without the first test a plain container would count
    // as switched off and IsVisible would reject it.
    return !graphics.empty() && std::none_of(graphics.begin(), graphics.end(), [](auto* g) { return g->Enabled(); });
}

// Climbs from the hit to the nearest enabled control, so a touch on a button's label yields the
// button. A null hit comes back as null.
const Engine::GameObject* SceneQuery::Receiver(const Engine::GameObject* hit) {
    for (const Engine::GameObject* object = hit; object; object = object->Parent()) {
        if (IsControl(*object)) return object;
    }
    return hit;
}

}  // namespace Sim
