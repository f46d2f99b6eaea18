#pragma once

#include "engine/core/Asset.h"

namespace Engine {

class FieldVisitor;

// Base of typed content records (catalogue entries, modal texts, tables). A subclass names its
// authored fields in DescribeFields (base first) and registers with DataAssetTypes under the name
// its files give as "type".
class DataAsset : public Asset {
public:
    virtual void DescribeFields(FieldVisitor&) {}
};

}  // namespace Engine
