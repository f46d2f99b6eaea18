/*
 * Presents the page's widget references to a field visitor, each under a string that matches its
 * member's name. The base view reports its own fields first, then the twelve declared here follow
 * in declaration order.
 */
#include "examples/NestedPageView.h"

#include "engine/core/FieldVisitor.h"

namespace Examples::Pages {

void NestedPageView::DescribeFields(Engine::FieldVisitor& visitor) {
    PageView::DescribeFields(visitor);
    // A member without a line here stays unknown to the visitor.
    visitor.Field("BorderImage", BorderImage);
    visitor.Field("BackgroundImage", BackgroundImage);
    visitor.Field("CountText", CountText);
    visitor.Field("NextButtonImage", NextButtonImage);
    visitor.Field("NextButton", NextButton);
    visitor.Field("NextButtonText", NextButtonText);
    visitor.Field("NestButtonImage", NestButtonImage);
    visitor.Field("NestButton", NestButton);
    visitor.Field("NestButtonText", NestButtonText);
    visitor.Field("BackButtonImage", BackButtonImage);
    visitor.Field("BackButton", BackButton);
    visitor.Field("BackButtonText", BackButtonText);
}

}  // namespace Examples::Pages
