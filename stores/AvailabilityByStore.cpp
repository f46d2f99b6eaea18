/*
 * Reads one line of the availability table into a row, lists its fields for a visitor and hashes
 * it. FromTsv splits the line, checks the field count before it indexes anything, then copies the
 * texts, so the row does not depend on the line's buffer.
 */
#include "stores/AvailabilityByStore.h"

#include "stores/TsvFields.h"

#include "engine/core/Errors.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Fingerprint.h"

#include <fmt/format.h>

AvailabilityByStore AvailabilityByStore::FromTsv(std::string_view line) {
    constexpr std::size_t FieldCount = 4;
    const std::vector<std::string_view> fields = TsvFields::Split(line, FieldCount);
    // A line with three fields stops here with "found 3"; an empty text between two tabs still
    // counts as a field.
    if (fields.size() < FieldCount) {
        throw Engine::ArgumentError(
            fmt::format("expected {} tab-separated fields (Size, Model, Series, CompanyName), found {}", FieldCount,
                        fields.size()));
    }
    AvailabilityByStore row;
    row.Size = TsvFields::ToInt(fields[0], "Size");
    row.Model = fields[1];
    row.Series = fields[2];
    row.CompanyName = fields[3];
    return row;
}

void AvailabilityByStore::DescribeFields(Engine::FieldVisitor& visitor) {
    visitor.Field("Size", Size);
    visitor.Field("Model", Model);
    visitor.Field("Series", Series);
    visitor.Field("CompanyName", CompanyName);
}

// Covers the same four fields as operator==, so equal rows hash alike; a field added to the row
// must keep that true.
std::size_t std::hash<AvailabilityByStore>::operator()(const AvailabilityByStore& row) const {
    Engine::Fingerprint fingerprint;
    fingerprint.Add(row.Size);
    fingerprint.Add(row.Model);
    fingerprint.Add(row.Series);
    fingerprint.Add(row.CompanyName);
    return static_cast<std::size_t>(fingerprint.Value());
}
