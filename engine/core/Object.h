#pragma once

#include <memory>

namespace Engine {

// Base of everything a Ref can point to. The liveness token is shared with every Ref so that a
// destroyed object reads as empty without the Ref owning it.
class Object {
public:
    Object() : alive_(std::make_shared<bool>(true)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *alive_ = false; }

    std::weak_ptr<bool> LivenessToken() const { return alive_; }

private:
    std::shared_ptr<bool> alive_;
};

}  // namespace Engine
