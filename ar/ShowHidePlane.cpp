/*
 * Hides by colour and leaves the renderer enabled and the object active; where there is no mesh
 * renderer, SetVisible does nothing.
 */
#include "ar/ShowHidePlane.h"

#include "engine/core/FieldVisitor.h"
#include "engine/render/MeshRenderer.h"

void ShowHidePlane::SetVisible(bool visible) {
    if (auto* renderer = GetComponent<Engine::MeshRenderer>())
        renderer->SetColor(visible ? VisibleMaterial : HiddenMaterial);
}

void ShowHidePlane::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("VisibleMaterial", VisibleMaterial);
    visitor.Field("HiddenMaterial", HiddenMaterial);
}
