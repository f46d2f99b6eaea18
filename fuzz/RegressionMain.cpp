// Replays every input of a corpus folder through a fuzz target once, without libFuzzer, so the
// normal test build checks the seed corpora and every crash input kept in them.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path corpus = argv[1];
    std::error_code error;
    std::vector<std::filesystem::path> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(corpus, error)) {
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
    if (error) {
        std::fprintf(stderr, "cannot list corpus %s: %s\n", corpus.c_str(), error.message().c_str());
        return 1;
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "corpus %s holds no inputs\n", corpus.c_str());
        return 1;
    }
    std::sort(inputs.begin(), inputs.end());
    for (const auto& input : inputs) {
        std::ifstream in(input, std::ios::binary);
        if (!in.is_open()) {
            std::fprintf(stderr, "cannot open %s\n", input.c_str());
            return 1;
        }
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Named first, so a crash report shows which input caused it.
        std::fprintf(stderr, "input %s (%zu bytes)\n", input.c_str(), bytes.size());
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::fprintf(stderr, "%zu inputs ran\n", inputs.size());
    return 0;
}
