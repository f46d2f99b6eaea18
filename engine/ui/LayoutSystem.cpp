#include "engine/ui/LayoutSystem.h"

#include "engine/core/LayoutRevision.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/device/Platform.h"
#include "engine/device/ScreenDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

#include <cstdint>

namespace Engine::UI {
namespace {

// What the last pass of a whole scene laid out. A new scene advances the revision, so it cannot
// pass for a gone one at the same address.
struct LaidOut {
    const Scene* scene = nullptr;
    std::uint64_t revision = 0;
    int screenWidth = -1;
    int screenHeight = -1;

    bool operator==(const LaidOut&) const = default;
};
LaidOut last;

// Children first: a fitted container's size depends on what its children need.
void FitSizes(GameObject& object) {
    if (!object.ActiveSelf() || object.IsMarkedForDestroy()) return;
    for (auto& child : object.Children()) FitSizes(*child);
    if (auto* fitter = object.GetEnabledComponent<ContentSizeFitter>()) fitter->Fit();
}

// Parents first: a container places its children in its own, final rectangle.
void ArrangeChildren(GameObject& object) {
    if (!object.ActiveSelf() || object.IsMarkedForDestroy()) return;
    if (auto* group = object.GetEnabledComponent<LayoutGroup>()) group->Arrange();
    for (auto& child : object.Children()) ArrangeChildren(*child);
}

}  // namespace

void LayoutSystem::Apply(const Scene& scene) {
    ScreenDevice* screen = Platform::Find<ScreenDevice>();
    const LaidOut now{&scene, LayoutRevision::Current(), screen ? screen->Width() : -1, screen ? screen->Height() : -1};
    if (now == last) return;
    // The revision as the pass begins: if the pass itself moves rectangles (a container sized by
    // what it then arranges), the next call runs again until the layout holds still.
    last = now;
    for (auto& root : scene.Roots()) Apply(*root);
}

void LayoutSystem::Apply(GameObject& root) {
    if (!root.ActiveInHierarchy()) return;
    if (auto* canvas = root.GetEnabledComponent<Canvas>()) canvas->Refresh();
    FitSizes(root);
    ArrangeChildren(root);
}

glm::vec2 LayoutSystem::PreferredSize(const RectTransform& child, bool keepsOwnWidth, bool keepsOwnHeight) {
    const GameObject& object = child.GetGameObject();
    const bool keepsOwn[2] = {keepsOwnWidth, keepsOwnHeight};
    const LayoutElement* element = object.GetEnabledComponent<LayoutElement>();
    const LayoutGroup* group = object.GetEnabledComponent<LayoutGroup>();
    glm::vec2 groupSize = group ? group->PreferredSize() : glm::vec2(0);
    glm::vec2 current = child.LocalRect().Size();
    glm::vec2 size(0);
    for (int axis = 0; axis < 2; ++axis) {
        float fromElement = element ? (axis == 0 ? element->PreferredWidth() : element->PreferredHeight()) : -1;
        if (keepsOwn[axis]) {
            size[axis] = current[axis];
        } else if (fromElement >= 0) {
            size[axis] = fromElement;
        } else if (group) {
            size[axis] = groupSize[axis];
        }
    }
    return size;
}

glm::vec2 LayoutSystem::FlexibleSize(const RectTransform& child) {
    const LayoutElement* element = child.GetGameObject().GetEnabledComponent<LayoutElement>();
    return element ? glm::vec2(element->FlexibleWidth(), element->FlexibleHeight()) : glm::vec2(0);
}

}  // namespace Engine::UI
