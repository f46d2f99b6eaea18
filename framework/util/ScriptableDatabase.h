#pragma once

#include "engine/content/DataAsset.h"
#include "engine/core/FieldVisitor.h"

#include <utility>
#include <vector>

// A data asset holding one authored table, `data`: an array of T records (T describes its own
// fields). Concrete databases register with Engine::DataAssetTypes under their authored name.
template <class T>
class ScriptableDatabase : public Engine::DataAsset {
public:
    const std::vector<T>& Data() const { return data; }
    void Init(std::vector<T> rows) { data = std::move(rows); }

    void DescribeFields(Engine::FieldVisitor& visitor) override {
        Engine::DataAsset::DescribeFields(visitor);
        visitor.Field("data", data);
    }

private:
    std::vector<T> data;
};
