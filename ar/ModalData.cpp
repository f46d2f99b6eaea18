/*
 * Ties the modal's texts, icon choice and background colour to the field names of its asset.
 */
#include "ar/ModalData.h"

#include "engine/core/FieldVisitor.h"

void ModalData::DescribeFields(Engine::FieldVisitor& visitor) {
    DataAsset::DescribeFields(visitor);
    visitor.Field("title", title);
    visitor.Field("body", body);
    visitor.Field("hasIcon", hasIcon);
    visitor.Field("backgroundColor", backgroundColor);
}
