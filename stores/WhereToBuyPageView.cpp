/*
 * Pairs each field the page view declares with the string key that names it and hands both to a
 * visitor, so code holding only the visitor can reach the fields by name.
 */
#include "stores/WhereToBuyPageView.h"

#include "engine/core/FieldVisitor.h"

void WhereToBuyPageView::DescribeFields(Engine::FieldVisitor& visitor) {
    // The fields PageView describes are visited first, then this page's own; without this call a
    // visitor of this class would never be given the base fields.
    PageView::DescribeFields(visitor);
    visitor.Field("TVImage", TVImage);
    visitor.Field("ProductIDText", ProductIDText);
    visitor.Field("ProductNameText", ProductNameText);
    visitor.Field("ProductDescriptionText", ProductDescriptionText);
    visitor.Field("SizeChooserToggleGroup", SizeChooserToggleGroup);
    visitor.Field("SizeChooserLayout", SizeChooserLayout);
    visitor.Field("SearchButton", SearchButton);
    visitor.Field("LocationsLayout", LocationsLayout);
    visitor.Field("HamburgerButton", HamburgerButton);
    visitor.Field("CloseButton", CloseButton);
    visitor.Field("NavigationModal", NavigationModal);
    visitor.Field("NavigationModalClose", NavigationModalClose);
    visitor.Field("ProceedButton", ProceedButton);
    visitor.Field("NavigationModalStoreText", NavigationModalStoreText);
    visitor.Field("NavigationModalAddressText", NavigationModalAddressText);
    visitor.Field("SizeNoticeText", SizeNoticeText);
    visitor.Field("SearchStatusText", SearchStatusText);
    visitor.Field("StatusColor", StatusColor);
    visitor.Field("WarningColor", WarningColor);
}
