/*
 * Copies an authored data asset into the ModalView on the same object once, at Awake; when the
 * view or the asset is absent, it logs a warning and loads nothing.
 */
#include "ar/ModalDataBinding.h"

#include "ar/ModalView.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"

void ModalDataBinding::Awake() {
    auto* modal = GetComponent<ModalView>();
    if (!modal || !data) {
        Engine::Log::Warning("ModalDataBinding on '" + GetGameObject().Path() +
                             "': " + (modal ? "no data to show" : "no ModalView on its object"));
        return;
    }
    modal->LoadFromData(*data);
}

void ModalDataBinding::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("data", data);
}
