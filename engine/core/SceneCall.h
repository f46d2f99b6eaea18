#pragma once

#include "engine/core/FieldVisitor.h"

#include <string>

namespace Engine {

// One listener of an event as content wires it: the method of a component of an object of the
// loaded scene, found by path when the event is raised, so a view's control can call a component
// the scene holds. Authored as
//   {"object": "ARCapture", "component": "CameraCapture", "method": "CaptureScreenshot"}
// where "object" is a path of names from a root object. A call that finds no such object,
// component or method logs an error naming it, and the other listeners still run.
struct SceneCall {
    std::string object;
    std::string component;  // as content names the class
    std::string method;     // as registered in SceneMethods

    // `text`: the event's argument, or nullptr for an event without one.
    void Run(const std::string* text) const;

    void DescribeFields(FieldVisitor& visitor);
    bool operator==(const SceneCall&) const = default;
};

}  // namespace Engine
