/*
 * Presents a device's fields to a visitor by name, after the base's. CatalogueCheck looks for
 * "prefab" by this spelling.
 */
#include "catalogue/Device.h"

#include "engine/core/FieldVisitor.h"

void Device::DescribeFields(Engine::FieldVisitor& visitor) {
    DataAsset::DescribeFields(visitor);
    visitor.Field("modelName", modelName);
    visitor.Field("description", description);
    visitor.Field("size", size);
    visitor.Field("prefab", prefab);
    visitor.Field("modelNumber", modelNumber);
}
