#pragma once

#include "stores/AvailabilityByStore.h"
#include "stores/TableDatabase.h"

// The availability table: which store company sells which series, authored as
// content/data/<table>.tsv.
class AvailabilityDatabase : public TableDatabase<AvailabilityByStore> {};
