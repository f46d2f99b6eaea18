#include "engine/content/SettingsStore.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <utility>

namespace Engine {
namespace {

using Json = nlohmann::json;

// Accepts exactly one flat object of integers and stops at the first thing that is not, so a damaged
// or hostile file never builds a deep tree and the fault is named precisely.
class SettingsSaxReader final : public nlohmann::json_sax<Json> {
public:
    SettingsStore::ParseResult Take() && {
        if (error_) return {{}, std::move(error_)};
        return {std::move(values_), std::nullopt};
    }

    bool null() override { return WrongKind("null"); }
    bool boolean(bool) override { return WrongKind("a boolean"); }
    bool string(string_t&) override { return WrongKind("a string"); }
    bool binary(binary_t&) override { return WrongKind("binary data"); }
    bool start_array(std::size_t) override { return WrongKind("an array"); }
    bool end_array() override { return false; }

    bool number_integer(number_integer_t value) override {
        if (!inObject_) return WrongKind("a number");
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            return OutOfRange(std::to_string(value));
        }
        values_.emplace(key_, static_cast<int>(value));
        return true;
    }
    bool number_unsigned(number_unsigned_t value) override {
        if (!inObject_) return WrongKind("a number");
        if (value > static_cast<number_unsigned_t>(std::numeric_limits<int>::max())) {
            return OutOfRange(std::to_string(value));
        }
        values_.emplace(key_, static_cast<int>(value));
        return true;
    }
    bool number_float(number_float_t, const string_t& text) override {
        if (!inObject_) return WrongKind("a number");
        // The reader hands integers too long for 64 bits over as floats; name them as what they are.
        if (text.find_first_of(".eE") == string_t::npos) return OutOfRange(text);
        return Fail(fmt::format("value of key \"{}\" is {}, not an integer", key_, text));
    }

    bool start_object(std::size_t) override {
        if (inObject_) return WrongKind("an object");
        inObject_ = true;
        return true;
    }
    bool key(string_t& key) override {
        if (values_.contains(key)) return Fail(fmt::format("key \"{}\" appears twice", key));
        key_ = key;
        return true;
    }
    bool end_object() override { return true; }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        // Drop the library's "[json.exception.parse_error.101] " prefix; the rest says where and what.
        std::string_view message = error.what();
        if (const auto end = message.find("] "); message.starts_with('[') && end != std::string_view::npos) {
            message.remove_prefix(end + 2);
        }
        return Fail(std::string(message));
    }

private:
    bool WrongKind(std::string_view kind) {
        if (!inObject_) return Fail(fmt::format("the top level is {}, not an object", kind));
        return Fail(fmt::format("value of key \"{}\" is {}, not an integer", key_, kind));
    }
    bool OutOfRange(std::string_view number) {
        return Fail(fmt::format("value of key \"{}\" ({}) is outside the 32-bit integer range", key_, number));
    }
    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    SettingsStore::Values values_;
    std::string key_;
    bool inObject_ = false;
    std::optional<std::string> error_;
};

// Call right after the failing call, before anything can change errno.
std::string SystemError(std::string_view step) { return fmt::format("{} failed: {}", step, std::strerror(errno)); }

// Closes a file descriptor on every path out of the I/O functions below.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closing can report a late write error, so the writer checks it.
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

struct ReadResult {
    std::string text;
    bool missing = false;
    std::optional<std::string> error;
};

ReadResult ReadWholeFile(const std::filesystem::path& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.Valid()) {
        if (errno == ENOENT) return {{}, true, std::nullopt};
        return {{}, false, SystemError("open")};
    }
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            return {{}, false, SystemError("read")};
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return {std::move(text), false, std::nullopt};
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = ::write(fd, text.data(), text.size());
        if (count < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// Replaces `file` with `text` so that a crash at any point leaves the old or the new content: the
// text goes to a temp file beside it, reaches the disk, and is renamed over the old file, and the
// folder is synced so the rename itself survives a power loss. Returns what failed, if anything.
std::optional<std::string> ReplaceFile(const std::filesystem::path& folder, const std::filesystem::path& file,
                                       std::string_view text) {
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    if (folderError) return fmt::format("creating the folder failed: {}", folderError.message());

    std::filesystem::path temp = file;
    temp += ".tmp";
    FileDescriptor out(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!out.Valid()) return SystemError("creating the temp file");
    std::optional<std::string> error;
    if (!WriteAll(out.Get(), text)) {
        error = SystemError("write");
    } else if (::fsync(out.Get()) != 0) {
        error = SystemError("fsync");
    } else if (!out.Close()) {
        error = SystemError("close");
    } else if (::rename(temp.c_str(), file.c_str()) != 0) {
        error = SystemError("rename");
    }
    if (error) {
        ::unlink(temp.c_str());
        return error;
    }

    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.Valid() || ::fsync(directory.Get()) != 0) return SystemError("syncing the folder");
    return std::nullopt;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path folder)
    : folder_(std::move(folder)), file_(folder_ / FileName) {
    Load();
}

bool SettingsStore::HasKey(std::string_view key) const { return values_.contains(key); }

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Values next = values_;
    next.insert_or_assign(std::string(key), value);
    Save(next);
    values_ = std::move(next);
    if (observer_) observer_(std::string(key), value);
}

void SettingsStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    Values next = values_;
    next.erase(found->first);
    Save(next);
    values_ = std::move(next);
}

SettingsStore::ParseResult SettingsStore::Parse(std::string_view text) {
    SettingsSaxReader reader;
    Json::sax_parse(text, &reader);
    return std::move(reader).Take();
}

std::string SettingsStore::Serialize(const Values& values) {
    try {
        return Json(values).dump(2) + "\n";
    } catch (const Json::type_error& error) {
        throw ArgumentError(fmt::format("A settings key is not UTF-8 text: {}", error.what()));
    }
}

void SettingsStore::Load() {
    ReadResult read = ReadWholeFile(file_);
    if (read.missing) return;
    if (read.error) {
        Log::Warning(fmt::format("Settings file {} cannot be read ({}); using defaults", file_.string(), *read.error));
        return;
    }
    ParseResult parsed = Parse(read.text);
    if (parsed.error) {
        Log::Warning(fmt::format("Settings file {} is corrupt ({}); using defaults", file_.string(), *parsed.error));
        return;
    }
    values_ = std::move(parsed.values);
}

void SettingsStore::Save(const Values& values) {
    const std::string text = Serialize(values);
    if (auto error = ReplaceFile(folder_, file_, text)) {
        Log::Error(fmt::format("Settings file {} was not written ({})", file_.string(), *error));
    }
}

}  // namespace Engine
