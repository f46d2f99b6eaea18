#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"

#include <array>

// The platforms an object is kept on, as bits: content names a set as "None", "Android", "Ios"
// or "Android|Ios".
enum class Platforms {
    Android = 1,
    Ios = 2,
};

constexpr Platforms operator|(Platforms a, Platforms b) {
    return static_cast<Platforms>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasPlatform(Platforms set, Platforms platform) {
    return (static_cast<int>(set) & static_cast<int>(platform)) != 0;
}

// Keeps its object active only on the platforms chosen for it; decided once, when it is created.
// On a host that is neither Android nor iOS the object is left as it is.
class PlatormSpecificActive : public Engine::Component {
public:
    void UpdateActive();

    void DescribeFields(Engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;

private:
    Platforms platforms{};
};

template <>
struct Engine::EnumNames<Platforms> {
    static constexpr std::array<EnumName, 4> values{{
        {"None", 0},
        {"Android", 1},
        {"Ios", 2},
        {"Android|Ios", 3},
    }};
};
