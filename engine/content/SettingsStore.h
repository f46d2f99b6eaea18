#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The app's stored settings: integers by key, kept in one JSON file in the persistent data folder.
// Every change is written at once and atomically (temp file, fsync, rename, fsync of the folder),
// so a process killed at any moment leaves either the old or the new file, never a damaged one.
// Main thread only.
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

    // Reads <folder>/settings.json. A missing file is an empty store; an unreadable or corrupt one
    // is an empty store and one warning naming the file and the fault.
    explicit SettingsStore(std::filesystem::path folder);

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    // Keeps the value and rewrites the file. A write that fails is logged as an error naming the
    // file; the value stays in memory. Throws ArgumentError for a key that is not UTF-8 text.
    void SetInt(std::string_view key, int value);
    // Removes the key and rewrites the file; a key that is not there changes nothing.
    void DeleteKey(std::string_view key);

    void SetObserver(Observer observer) { observer_ = std::move(observer); }
    const std::filesystem::path& FilePath() const { return file_; }
    const Values& AllValues() const { return values_; }

    // The file format, kept free of I/O so the reader can be fuzzed: one JSON object whose members
    // are all integers in the 32-bit range, each key once.
    static ParseResult Parse(std::string_view text);
    static std::string Serialize(const Values& values);

private:
    void Load();
    void Save(const Values& values);

    std::filesystem::path folder_;
    std::filesystem::path file_;
    Values values_;
    Observer observer_;
};

}  // namespace Engine
