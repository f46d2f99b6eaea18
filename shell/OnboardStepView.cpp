/*
 * Hands the two button references to a field visitor by name, after the base view's own fields.
 */
#include "shell/OnboardStepView.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Button.h"

void OnboardStepView::DescribeFields(Engine::FieldVisitor& visitor) {
    PageView::DescribeFields(visitor);
    visitor.Field("BackButton", BackButton);
    visitor.Field("NextButton", NextButton);
}
