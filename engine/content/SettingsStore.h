#pragma once

#include "engine/content/PersistentFile.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The app's stored settings: integers by key, kept in one JSON file in the persistent data folder.
// Every change is written at once and atomically (see PersistentFile), so a process killed at any
// moment, or two processes writing at once, leave a whole file. Main thread only.
class SettingsStore {
public:
    using Values = std::map<std::string, int, std::less<>>;
    // Called after every SetInt with the key and the value written; the simulator's trace uses it.
    using Observer = std::function<void(const std::string& key, int value)>;

    struct ParseResult {
        Values values;
        std::optional<std::string> error;  // what is wrong with the text; values is empty then
    };

    static constexpr std::string_view FileName = "settings.json";
    // A corrupt file found at start is kept under its name plus this before the first write replaces it.
    static constexpr std::string_view CorruptSuffix = ".corrupt";

    // Reads <folder>/settings.json. A missing file is an empty store; an unreadable, corrupt or
    // non-regular one (a FIFO, a folder) is an empty store and one warning naming the file and the fault.
    explicit SettingsStore(const std::filesystem::path& folder);

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    // Keeps the value and rewrites the file. A write that fails is logged as an error naming the
    // file; the value stays in memory. Throws ArgumentError for a key that is not UTF-8 text. A
    // corrupt file found at start is first copied to settings.json.corrupt; if that fails, the
    // write fails too, so that the damaged file is not lost.
    void SetInt(std::string_view key, int value);
    // Removes the key and rewrites the file; a key that is not there changes nothing.
    void DeleteKey(std::string_view key);

    void SetObserver(Observer observer) { observer_ = std::move(observer); }
    const std::filesystem::path& FilePath() const { return file_.Path(); }
    const Values& AllValues() const { return values_; }

    // The file format, kept free of I/O so the reader can be fuzzed: one JSON object whose members
    // are all integers in the 32-bit range, each key once.
    static ParseResult Parse(std::string_view text);
    static std::string Serialize(const Values& values);

private:
    void Load();
    void Save(const Values& values);
    // Writes the corrupt file found at start beside the store, once; returns what failed, if anything.
    std::optional<std::string> KeepCorruptFile();

    PersistentFile file_;
    PersistentFile corruptCopy_;
    std::optional<std::string> corruptText_;  // as read at start, until it is kept
    Values values_;
    Observer observer_;
};

}  // namespace Engine
