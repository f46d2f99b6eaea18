#pragma once

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/SceneCall.h"

#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

// An event with listeners of both kinds: those code adds (Event's Add) and those content wires
// ("calls": a list of SceneCall), which run after them in authored order. An event with a text
// argument hands it to wired methods that take one. As a component field:
//   "OnClick": {"calls": [{"object": "ARCapture", "component": "CameraCapture", "method": "CaptureScreenshot"}]}
template <class... Args>
class SceneEvent : public Event<Args...> {
    static_assert(sizeof...(Args) == 0 || (sizeof...(Args) == 1 && (std::is_convertible_v<Args, std::string> && ...)),
                  "wired methods take no argument or one text");

public:
    std::vector<SceneCall> calls;

    void Invoke(Args... args) const {
        Event<Args...>::Invoke(args...);
        if constexpr (sizeof...(Args) == 0) {
            for (const SceneCall& call : calls) call.Run(nullptr);
        } else {
            const std::string text(args...);
            for (const SceneCall& call : calls) call.Run(&text);
        }
    }

    void DescribeFields(FieldVisitor& visitor) { visitor.Field("calls", calls); }
};

}  // namespace Engine
