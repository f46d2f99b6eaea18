#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace Sim {

// Writes whole lines to a stream, each flushed as it is written, so that a process that ends at
// once keeps every line before. Once the stream refuses a line nothing more is written, and
// Failure() says why: the system's reason where it gave one (a full disk), else that the stream
// refused it.
class LineWriter {
public:
    explicit LineWriter(std::ostream& out) : out_(out) {}

    // False when the line could not be written, now or since an earlier one failed.
    bool Write(std::string_view line);

    const std::optional<std::string>& Failure() const { return failure_; }
    // Lines written whole.
    std::int64_t Written() const { return written_; }

private:
    std::ostream& out_;
    std::optional<std::string> failure_;
    std::int64_t written_ = 0;
};

}  // namespace Sim
