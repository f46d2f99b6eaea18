/*
 * Describes the view's widget references to a visitor under fixed string names, after the fields
 * of PageView.
 */
#include "examples/CountedPageView.h"

#include "engine/core/FieldVisitor.h"

namespace Examples::Pages {

void CountedPageView::DescribeFields(Engine::FieldVisitor& visitor) {
    PageView::DescribeFields(visitor);
    visitor.Field("Background", Background);
    visitor.Field("CountText", CountText);
    visitor.Field("NextButton", NextButton);
    visitor.Field("BackButton", BackButton);
}

}  // namespace Examples::Pages
