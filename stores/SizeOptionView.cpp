/*
 * Adds the option's toggle, images and label to the base page view's fields, each under its
 * member's name.
 */
#include "stores/SizeOptionView.h"

#include "engine/core/FieldVisitor.h"

void SizeOptionView::DescribeFields(Engine::FieldVisitor& visitor) {
    PageView::DescribeFields(visitor);
    visitor.Field("SizeOptionToggle", SizeOptionToggle);
    visitor.Field("BackgroundImage", BackgroundImage);
    visitor.Field("CheckmarkImage", CheckmarkImage);
    visitor.Field("SizeLabelText", SizeLabelText);
}
