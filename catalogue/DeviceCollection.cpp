/*
 * Presents a model line's fields to a visitor by name, after the base's. CatalogueCheck looks for
 * "sprite" and "devices" by these spellings.
 */
#include "catalogue/DeviceCollection.h"

#include "engine/core/FieldVisitor.h"

void DeviceCollection::DescribeFields(Engine::FieldVisitor& visitor) {
    DataAsset::DescribeFields(visitor);
    visitor.Field("index", index);
    visitor.Field("modelName", modelName);
    visitor.Field("description", description);
    visitor.Field("series", series);
    visitor.Field("resolution", resolution);
    visitor.Field("sprite", sprite);
    visitor.Field("devices", devices);
}
