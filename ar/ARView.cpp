#include "ar/ARView.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void ARView::DescribeFields(Engine::FieldVisitor& visitor) {
    PageView::DescribeFields(visitor);
    visitor.Field("MenuButton", MenuButton);
    visitor.Field("ModelNameText", ModelNameText);
    visitor.Field("SizeText", SizeText);
}
