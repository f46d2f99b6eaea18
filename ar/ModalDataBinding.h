#pragma once

#include "ar/ModalData.h"

#include "engine/core/Component.h"

#include <memory>

// Fills the modal on its object from an authored data asset when the view is made, so that a
// modal's texts live in one asset rather than in each view that shows it.
class ModalDataBinding : public Engine::Component {
public:
    // "data".
    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;

private:
    std::shared_ptr<ModalData> data;
};
