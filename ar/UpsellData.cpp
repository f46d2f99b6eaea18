/*
 * Hands the four layout values to a visitor, each under its member's own name.
 */
#include "ar/UpsellData.h"

#include "engine/core/FieldVisitor.h"

void UpsellData::DescribeFields(Engine::FieldVisitor& visitor) {
    visitor.Field("Size", Size);
    visitor.Field("Scale", Scale);
    visitor.Field("HorizontalPosition", HorizontalPosition);
    visitor.Field("TextPosition", TextPosition);
}
