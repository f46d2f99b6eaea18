/*
 * Hands an entry's references and its button template to a field visitor by name, after the base
 * component's fields.
 */
#include "catalogue/ListingItem.h"

#include "engine/core/FieldVisitor.h"

void ListingItem::DescribeFields(Engine::FieldVisitor& visitor) {
    Component::DescribeFields(visitor);
    visitor.Field("ButtonHolder", ButtonHolder);
    visitor.Field("ViewInSpaceButton", ViewInSpaceButton);
    visitor.Field("Title", Title);
    visitor.Field("ButtonPrefab", ButtonPrefab);
    visitor.Field("Image", Image);
}
