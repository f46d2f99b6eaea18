/*
 * Keeps integer settings in memory and mirrors them to one JSON file. The constructor loads the
 * file through Parse, whose SAX reader collects either the values or the first fault. Each change
 * edits a copy of the map, saves that and then moves it into place, so a key that cannot be
 * serialized throws before memory changes, while a failed disk write is only logged. Text found
 * corrupt at load waits in corruptText_ until a save has set it aside.
 */
#include "engine/content/SettingsStore.h"

#include "engine/content/ContentJson.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/MessageText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <utility>

namespace Engine {
namespace {

using Json = nlohmann::json;

// Accepts exactly one flat object of integers and stops at the first thing that is not, so a damaged
// or hostile file never builds a deep tree and the fault is named precisely.
class SettingsSaxReader final : public nlohmann::json_sax<Json> {
public:
    // Values gathered before a fault are dropped, so a result never mixes an error with half a
    // file. Callable on an rvalue only, since it moves the members out.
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

    // The parser reports numbers with a minus sign here and the other integers through
    // number_unsigned.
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
        // The limit is cast so that both sides are unsigned: 2147483647 passes and 2147483648 is
        // refused.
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
        return Fail(
            fmt::format("value of key {} is {}, not an integer", MessageText::Quote(key_), MessageText::Excerpt(text)));
    }

    bool start_object(std::size_t) override {
        // The flag is never cleared, so a second opening brace always means a nested object.
        if (inObject_) return WrongKind("an object");
        inObject_ = true;
        return true;
    }
    bool key(string_t& key) override {
        // A member's value is stored before the next key arrives, so {"a": 1, "a": 2} fails at the
        // second "a".
        if (values_.contains(key)) return Fail(fmt::format("key {} appears twice", MessageText::Quote(key)));
        key_ = key;
        return true;
    }
    bool end_object() override { return true; }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        return Fail(ContentJson::ParseErrorText(error));
    }

private:
    bool WrongKind(std::string_view kind) {
        if (!inObject_) return Fail(fmt::format("the top level is {}, not an object", kind));
        return Fail(fmt::format("value of key {} is {}, not an integer", MessageText::Quote(key_), kind));
    }
    bool OutOfRange(std::string_view number) {
        return Fail(fmt::format("value of key {} ({}) is outside the 32-bit integer range", MessageText::Quote(key_),
                                MessageText::Excerpt(number)));
    }
    bool Fail(std::string message) {
        error_ = std::move(message);
        // Returning false from a callback makes the parser stop, which keeps the first fault as
        // the one reported.
        return false;
    }

    SettingsStore::Values values_;
    std::string key_;
    bool inObject_ = false;
    std::optional<std::string> error_;
};

}  // namespace

SettingsStore::SettingsStore(const std::filesystem::path& folder)
    : file_(folder, FileName), corruptCopy_(folder, std::string(FileName) + std::string(CorruptSuffix)) {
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
    // Runs last, so an observer that reads the store sees the new value; it also runs when the
    // disk write failed.
    if (observer_) observer_(std::string(key), value);
}

void SettingsStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    Values next = values_;
    // The key still belongs to values_, which stays unchanged until the move below, so the
    // reference remains valid.
    next.erase(found->first);
    Save(next);
    values_ = std::move(next);
}

SettingsStore::ParseResult SettingsStore::Parse(std::string_view text) {
    // The parser takes a NUL between tokens as the end of the input and would leave what follows
    // unread, so this check comes first.
    if (auto nul = ContentJson::NulByte(text)) return {{}, std::move(nul)};
    SettingsSaxReader reader;
    Json::sax_parse(text, &reader);
    return std::move(reader).Take();
}

std::string SettingsStore::Serialize(const Values& values) {
    try {
        // dump throws type_error on a string that is not valid UTF-8. The map is sorted, so equal
        // values give equal text.
        return Json(values).dump(2) + "\n";
    } catch (const Json::type_error& error) {
        throw ArgumentError(fmt::format("A settings key is not UTF-8 text: {}", error.what()));
    }
}

void SettingsStore::Load() {
    PersistentFile::ReadResult read = file_.Read();
    if (read.missing) return;
    if (read.error) {
        Log::Warning(
            fmt::format("Settings file {} cannot be read ({}); using defaults", FilePath().string(), *read.error));
        return;
    }
    ParseResult parsed = Parse(read.text);
    if (parsed.error) {
        Log::Warning(
            fmt::format("Settings file {} is corrupt ({}); using defaults, and keeping it as {} when a "
                        "setting is written",
                        FilePath().string(), *parsed.error, corruptCopy_.Path().string()));
        // Only text that was read but did not parse is kept; a missing or unreadable file leaves
        // nothing to copy.
        corruptText_ = std::move(read.text);
        return;
    }
    values_ = std::move(parsed.values);
}

void SettingsStore::Save(const Values& values) {
    // Serialized before any file is touched, so a bad key throws with the disk unchanged.
    const std::string text = Serialize(values);
    std::optional<std::string> error = KeepCorruptFile();
    // The store's file is replaced only once the corrupt text is kept or there was none.
    if (!error) error = file_.Replace(text);
    if (error) Log::Error(fmt::format("Settings file {} was not written ({})", FilePath().string(), *error));
}

std::optional<std::string> SettingsStore::KeepCorruptFile() {
    if (!corruptText_) return std::nullopt;
    if (auto error = corruptCopy_.Replace(*corruptText_)) {
        return fmt::format("keeping the corrupt file as {} failed: {}", corruptCopy_.Path().string(), *error);
    }
    // Reached only after a successful copy; a failed one keeps the text, and the next save tries
    // again.
    corruptText_.reset();
    return std::nullopt;
}

}  // namespace Engine
