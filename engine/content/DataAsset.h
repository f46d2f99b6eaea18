#pragma once

#include "engine/core/Asset.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Engine {

class FieldVisitor;

// Base of typed content records (catalogue entries, modal texts, tables). A subclass names its
// authored fields in DescribeFields (base first) and registers with DataAssetTypes under the name
// its files give as "type".
class DataAsset : public Asset {
public:
    virtual void DescribeFields(FieldVisitor&) {}

    // The described fields that the asset's file leaves out, in DescribeFields order. They hold
    // their defaults, which for most records means the content is incomplete; the code that needs
    // a field decides. Every field of a record made in code counts as left out.
    std::vector<std::string> FieldsLeftOut();

    // The loader notes the fields the file gives, by their authored names.
    void SetAuthoredFields(std::set<std::string, std::less<>> names) { authoredFields_ = std::move(names); }

    // Runs once the loader has set the authored fields from `file`, before anyone else sees the
    // record: the place to read what the fields name (a table of rows) or to refuse values that
    // only make sense together, with a ContentError naming `file`.
    virtual void OnLoaded(const std::string& /*file*/) {}

private:
    std::set<std::string, std::less<>> authoredFields_;
};

}  // namespace Engine
