#pragma once

#include "engine/content/Picture.h"
#include "engine/content/PngCodec.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

// Writes pictures as PNG files on threads of its own while its caller goes on. Each file is made
// when it is handed over, so that a path that cannot be written is an error there and then; its
// picture is encoded and written into it later. At most `threads` pictures are held at a time
// (each a copy, as the file stores it: RGB is a quarter smaller): a caller faster than the encoding
// waits for a turn. Called from one thread.
class PngFileWriter {
public:
    struct Failure {
        std::filesystem::path path;
        std::string reason;  // "cannot write PNG file '...': ..."
    };

    explicit PngFileWriter(int threads = 2);
    // Waits for every file handed over.
    ~PngFileWriter();
    PngFileWriter(const PngFileWriter&) = delete;
    PngFileWriter& operator=(const PngFileWriter&) = delete;

    // Makes (or empties) the file, a ContentError naming it when that fails, and writes a copy of
    // `picture` into it in the background.
    void Write(const Picture& picture, const std::filesystem::path& path, PngChannels channels);
    // Waits until every file handed over is written; the ones that could not be, in the order they
    // were handed over, each reported once.
    std::vector<Failure> Finish();

private:
    struct Job {
        std::size_t order;
        PngRows rows;
        std::filesystem::path path;
        std::ofstream file;
    };
    struct Outcome {
        std::size_t order;
        Failure failure;
    };

    void Work();

    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<Job> queued_;
    std::size_t held_ = 0;  // queued or being written
    std::size_t handedOver_ = 0;
    std::vector<Outcome> failed_;
    bool stopping_ = false;
    std::size_t maxHeld_;
    std::vector<std::jthread> workers_;
};

}  // namespace Engine
