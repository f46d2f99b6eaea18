#pragma once

#include <cerrno>
#include <cstddef>
#include <streambuf>
#include <string>

namespace Window::Testing {

// A stream buffer onto a disk that fills up: it takes `room` bytes and then refuses every byte as
// a full disk does (errno ENOSPC). What it took stays in Text().
class FillingDisk : public std::streambuf {
public:
    explicit FillingDisk(std::size_t room) : room_(room) {}

    const std::string& Text() const { return text_; }

protected:
    // Without a put area every byte comes here.
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        if (text_.size() >= room_) {
            errno = ENOSPC;
            return traits_type::eof();
        }
        text_.push_back(traits_type::to_char_type(c));
        return c;
    }

private:
    std::size_t room_;
    std::string text_;
};

}  // namespace Window::Testing
