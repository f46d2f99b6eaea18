/*
 * Passes the banner's references to a field visitor by name, after the base component's own
 * fields.
 */
#include "catalogue/ListingFeatured.h"

#include "engine/core/FieldVisitor.h"

void ListingFeatured::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("BackgroundImage", BackgroundImage);
    visitor.Field("Title", Title);
    visitor.Field("Description", Description);
}
