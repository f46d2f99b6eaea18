#pragma once

namespace MVC::Content::Services {

// The success flag a service call hands back.
class Response {
public:
    explicit Response(bool isSuccess) : isSuccess(isSuccess) {}

    bool IsSuccess() const { return isSuccess; }

private:
    bool isSuccess;
};

}  // namespace MVC::Content::Services
