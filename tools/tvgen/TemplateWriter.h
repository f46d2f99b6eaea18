#pragma once

#include "tools/tvgen/JsonText.h"
#include "tools/tvgen/TelevisionModel.h"

namespace TvGen {

// A television template: the root "Television" with its anchoring component, the body's shapes
// and the "Stand" with its parts, each shape an object with a MeshRenderer.
class TemplateWriter {
public:
    static Json Template(const TelevisionModel& model);
};

}  // namespace TvGen
