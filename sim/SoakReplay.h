#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace Sim {

// The replay scenario of the visit a walk is in, kept in a file as the walk goes: each line is
// written and flushed before it plays, so that a process that dies inside a step (a sanitizer's
// report ends it at once) still leaves the seed, the step and the visit's lines behind.
class SoakReplay {
public:
    // Nothing is written until the first visit begins.
    explicit SoakReplay(std::filesystem::path file) : file_(std::move(file)) {}

    const std::filesystem::path& File() const { return file_; }

    // Empties the file and writes `head`, the comment lines that open the visit's scenario.
    void BeginVisit(const std::string& head);
    void Add(const std::string& line);
    // Replaces the file with the whole script, once the walk knows how it ended.
    void Replace(const std::string& script);
    // The walk ended well; a replay left by an earlier walk goes too.
    void Remove();

private:
    // Throws std::runtime_error naming the file when it cannot be written.
    void Check() const;

    std::filesystem::path file_;
    std::ofstream out_;
};

}  // namespace Sim
