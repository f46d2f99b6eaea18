/*
 * Rewrites one file for each visit and flushes every line, checking the stream after each write so
 * that a failure throws at once.
 */
#include "sim/SoakReplay.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace Sim {

void SoakReplay::BeginVisit(const std::string& head) {
    out_.close();
    // Closing a stream that is not open sets its fail bit, as before the first visit; clearing it
    // keeps Check from reporting that.
    out_.clear();
    out_.open(file_, std::ios::binary | std::ios::trunc);
    out_ << head << std::flush;
    Check();
}

void SoakReplay::Add(const std::string& line) {
    out_ << line << '\n' << std::flush;
    Check();
}

void SoakReplay::Replace(const std::string& script) {
    BeginVisit(script);
    out_.close();
    Check();
}

void SoakReplay::Remove() {
    out_.close();
    std::error_code error;
    // A file that does not exist is no error here.
    std::filesystem::remove(file_, error);
    if (error)
        throw std::runtime_error(fmt::format("cannot remove the replay {}: {}", file_.string(), error.message()));
}

void SoakReplay::Check() const {
    if (!out_)
        throw std::runtime_error(fmt::format("cannot write the replay {}: {}", file_.string(), std::strerror(errno)));
}

}  // namespace Sim
