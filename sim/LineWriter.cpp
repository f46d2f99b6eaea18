/*
 * Writes and flushes one line per call until a first failure, which it then keeps.
 */
#include "sim/LineWriter.h"

#include <cerrno>
#include <cstring>

namespace Sim {

bool LineWriter::Write(std::string_view line) {
    if (failure_) return false;
    // A leftover errno would otherwise pass for this write's reason.
    errno = 0;
    out_ << line << '\n';
    out_.flush();
    if (!out_) {
        failure_ = errno != 0 ? std::strerror(errno) : "the stream refused the line";
        return false;
    }
    ++written_;
    return true;
}

}  // namespace Sim
