/*
 * Shows the view's references and its two row templates to a field visitor by name, after those of
 * the base page view.
 */
#include "catalogue/ListingView.h"

#include "engine/core/FieldVisitor.h"

void ListingView::DescribeFields(Engine::FieldVisitor& visitor) {
    PageView::DescribeFields(visitor);
    visitor.Field("Header", Header);
    visitor.Field("ListView", ListView);
    visitor.Field("Details", Details);
    visitor.Field("RangeHeading", RangeHeading);
    visitor.Field("Prefab", Prefab);
    visitor.Field("NoResultsPrefab", NoResultsPrefab);
    visitor.Field("Filter", Filter);
}
