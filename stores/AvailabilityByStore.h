#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {
class FieldVisitor;
}

// One row of the availability table: a store company sells a series. The table's text format is
// one row a line, four tab-separated fields in the order below; text fields are kept exactly as
// written, Size is trimmed and read as a whole number. Only Series and CompanyName decide which
// stores are listed.
class AvailabilityByStore {
public:
    std::int32_t Size = 0;  // inches
    std::string Model;
    std::string Series;       // matched exactly against a model line's series
    std::string CompanyName;  // matched exactly against Location::Name

    // One line of the table; fields after the fourth are ignored. Fewer than four fields is an
    // Engine::ArgumentError, a Size that is not a whole number an Engine::NumberFormatError.
    static AvailabilityByStore FromTsv(std::string_view line);

    void DescribeFields(Engine::FieldVisitor& visitor);

    bool operator==(const AvailabilityByStore&) const = default;
};

template <>
struct std::hash<AvailabilityByStore> {
    std::size_t operator()(const AvailabilityByStore& row) const;
};
