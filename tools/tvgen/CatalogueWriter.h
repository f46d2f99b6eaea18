#pragma once

#include "tools/tvgen/JsonText.h"
#include "tools/tvgen/TelevisionLine.h"

namespace TvGen {

// The catalogue's data assets: a DeviceCollection per line and a Device per size, with the
// texts each size's record shows (product name, description, model number).
class CatalogueWriter {
public:
    static Json Line(const TelevisionLine& line);
    static Json Device(const TelevisionLine& line, int inches);
};

}  // namespace TvGen
