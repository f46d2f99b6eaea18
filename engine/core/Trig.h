#pragma once

// Single-precision tangent and inverse trigonometry that give the same bits on every processor.
// glibc's float tan, atan, atan2, asin and acos are not correctly rounded, and not in the same
// places on x86-64 and arm64, so a camera's projection or a tracking decision built on them would
// differ between the two; its double ones agree, and rounded to float they are correctly rounded.
// (Its float sin, cos, exp, log and pow are correctly rounded, and are used as they are.)

#include <cmath>

namespace Engine::Trig {

inline float Tan(float radians) { return static_cast<float>(std::tan(static_cast<double>(radians))); }
inline float Atan(float x) { return static_cast<float>(std::atan(static_cast<double>(x))); }
inline float Atan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}
inline float Asin(float x) { return static_cast<float>(std::asin(static_cast<double>(x))); }
inline float Acos(float x) { return static_cast<float>(std::acos(static_cast<double>(x))); }

}  // namespace Engine::Trig
