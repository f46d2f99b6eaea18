#include "engine/core/Trig.h"

#include <gtest/gtest.h>

#include <functional>

namespace Engine {
namespace {

// Inputs where glibc's float functions miss the correctly rounded result by one unit in the last
// place (the value after "not"), here and on other processors in other places: each must come out
// correctly rounded, as it then does on every processor.
TEST(TrigTest, GivesTheCorrectlyRoundedResult) {
    struct Case {
        const char* name;
        std::function<float(float)> function;
        float input;
        float expected;
    };
    const Case cases[] = {
        {"tan", Trig::Tan, 0x1.999f7ap-4f, 0x1.9afe76p-4f},      // not 0x1.9afe78p-4
        {"tan", Trig::Tan, 0x1.9acbaep-4f, 0x1.9c2db2p-4f},      // not 0x1.9c2db4p-4
        {"atan", Trig::Atan, -0x1.ffffdep+1f, -0x1.5368c6p+0f},  // not -0x1.5368c4p+0
        {"asin", Trig::Asin, -0x1.fffc32p-1f, -0x1.902c5ep+0f},  // not -0x1.902c5cp+0
        {"acos", Trig::Acos, -0x1.ffb784p-1f, 0x1.8ddde6p+1f},   // not 0x1.8ddde4p+1
        {"atan2 over 0.75", [](float y) { return Trig::Atan2(y, 0.75f); }, -0x1.7fffe6p+1f,
         -0x1.5368c6p+0f},  // not -0x1.5368c4p+0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.function(c.input), c.expected) << c.name << "(" << c.input << ")";
    }
}

}  // namespace
}  // namespace Engine
