/*
 * Adds the picture list to the fields its base asset describes.
 */
#include "ar/SpriteList.h"

#include "engine/core/FieldVisitor.h"

void SpriteList::DescribeFields(Engine::FieldVisitor& visitor) {
    DataAsset::DescribeFields(visitor);
    visitor.Field("sprites", sprites);
}
