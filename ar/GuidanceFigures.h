#pragma once

#include <cmath>

// The viewing guidance shows lengths rounded to what its labels print; its verdicts go by the
// rounded figures, so that a label never reads "1.0 m up: hang it higher" beside a limit of 1.0.
namespace GuidanceFigures {

inline int Decimetres(float metres) { return static_cast<int>(std::lround(metres * 10.0f)); }
inline int Centimetres(float metres) { return static_cast<int>(std::lround(metres * 100.0f)); }

}  // namespace GuidanceFigures
