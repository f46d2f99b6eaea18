/*
 * Shows the header's button reference to a field visitor, after the base fields.
 */
#include "catalogue/ListingHeader.h"

#include "engine/core/FieldVisitor.h"

void ListingHeader::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("FilterButton", FilterButton);
}
