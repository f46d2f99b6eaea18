// The store against other processes: a writer killed mid-write, and two writers on one folder.
#include "engine/content/SettingsStore.h"
#include "engine/core/Log.h"

#include "tests/content/TempFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

using Engine::SettingsStore;

// The writer's step n stores n under slot n % SlotCount, so the whole content after step n is known
// from n alone, and n is the largest value in it. Enough slots make the file about a kilobyte, which
// widens the window in which a non-atomic writer would leave it half written.
constexpr int SlotCount = 48;
constexpr int KillCount = 200;

std::string SlotKey(int step) { return "slot-" + std::to_string(step % SlotCount); }

SettingsStore::Values StateAfter(int step) {
    SettingsStore::Values values;
    for (int n = std::max(1, step - SlotCount + 1); n <= step; ++n) values[SlotKey(n)] = n;
    return values;
}

int LastStep(const SettingsStore::Values& values) {
    int last = 0;
    for (const auto& [key, value] : values) last = std::max(last, value);
    return last;
}

// Runs in the forked child until it is killed: continues the sequence from what is on disk and
// reports each finished write with one byte on the pipe.
[[noreturn]] void RunWriter(const std::filesystem::path& folder, int progressPipe) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        SettingsStore store(folder);
        for (int step = LastStep(store.AllValues()) + 1;; ++step) {
            store.SetInt(SlotKey(step), step);
            const char done = '.';
            if (::write(progressPipe, &done, 1) != 1) ::_exit(2);
        }
    } catch (...) {
        ::_exit(3);
    }
}

bool AwaitWrites(int progressPipe, int count) {
    for (char done; count > 0; --count) {
        if (::read(progressPipe, &done, 1) != 1) return false;
    }
    return true;
}

// Lets the writer run on for a varying stretch so the kill lands at different points of a write.
void Spin(int iterations) {
    volatile int sink = 0;
    for (int i = 0; i < iterations; ++i) sink = sink + 1;
}

bool IsTempFile(const std::string& name) {
    return name.starts_with(std::string(SettingsStore::FileName) + ".") && name.ends_with(".tmp");
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SettingsStoreCrashTest, WriterKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
    TempFolder folder;
    const auto file = folder.Path() / SettingsStore::FileName;
    int lastStep = 0;
    for (int kill = 0; kill < KillCount; ++kill) {
        int progress[2];
        ASSERT_EQ(::pipe2(progress, O_CLOEXEC), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            ::close(progress[0]);
            RunWriter(folder.Path(), progress[1]);
        }
        ::close(progress[1]);

        const int awaited = 1 + kill % 4;
        const bool reported = AwaitWrites(progress[0], awaited);
        Spin((kill * 7919) % 150000);
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);
        ::close(progress[0]);
        ASSERT_TRUE(reported) << "kill " << kill << ": the writer stopped before reporting " << awaited << " writes";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "kill " << kill << ": the writer ended on its own, status " << status;

        const auto parsed = SettingsStore::Parse(ReadText(file));
        ASSERT_FALSE(parsed.error) << "kill " << kill << ": damaged file: " << *parsed.error;
        const int step = LastStep(parsed.values);
        ASSERT_GE(step, lastStep + awaited) << "kill " << kill << ": a write reported as done is missing";
        ASSERT_EQ(parsed.values, StateAfter(step)) << "kill " << kill << ": not the complete state of step " << step;
        lastStep = step;
    }

    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        names.insert(entry.path().filename().string());
    }
    // The last kill may have left its temp file; each writer removes those of the earlier ones.
    EXPECT_LE(std::count_if(names.begin(), names.end(), IsTempFile), 1);
    std::erase_if(names, IsTempFile);
    EXPECT_EQ(names, std::set<std::string>{std::string(SettingsStore::FileName)});
}

// Writer `id` stores its step n under its slot n % SlotCount: its whole state after its last step
// is known, and differs from the other writer's.
std::string WriterKey(int id, int step) { return "writer-" + std::to_string(id) + "-" + SlotKey(step); }

SettingsStore::Values WriterStateAfter(int id, int step) {
    SettingsStore::Values values;
    for (int n = std::max(1, step - SlotCount + 1); n <= step; ++n) values[WriterKey(id, n)] = n;
    return values;
}

constexpr int WriterRounds = 25;
constexpr int WritesPerRound = 12;

// Runs in a forked child: opens the store, says so, waits for the start, writes, and exits 0 when
// no write failed.
[[noreturn]] void RunRoundWriter(const std::filesystem::path& folder, int id, int readyPipe, int startPipe) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        Engine::LogRecorder log;
        SettingsStore store(folder);
        char signal = '.';
        if (::write(readyPipe, &signal, 1) != 1 || ::read(startPipe, &signal, 1) != 0) ::_exit(2);
        for (int step = 1; step <= WritesPerRound; ++step) store.SetInt(WriterKey(id, step), step);
        ::_exit(log.Records().empty() ? 0 : 4);
    } catch (...) {
        ::_exit(3);
    }
}

TEST(SettingsStoreCrashTest, TwoWritersAtOnceLeaveOneWholeFileInEveryRound) {
    TempFolder root;
    for (int round = 0; round < WriterRounds; ++round) {
        const auto folder = root.Path() / std::to_string(round);
        int ready[2], start[2];
        ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
        ASSERT_EQ(::pipe2(start, O_CLOEXEC), 0);
        pid_t writers[2];
        for (int id = 0; id < 2; ++id) {
            writers[id] = ::fork();
            ASSERT_GE(writers[id], 0);
            if (writers[id] == 0) {
                ::close(ready[0]);
                ::close(start[1]);
                RunRoundWriter(folder, id, ready[1], start[0]);
            }
        }
        ::close(ready[1]);
        ::close(start[0]);
        const bool bothReady = AwaitWrites(ready[0], 2);
        ::close(start[1]);  // both read end-of-file and start at once
        int statuses[2] = {};
        for (int id = 0; id < 2; ++id) ::waitpid(writers[id], &statuses[id], 0);
        ::close(ready[0]);
        ASSERT_TRUE(bothReady) << "round " << round << ": a writer did not open its store";
        for (int id = 0; id < 2; ++id) {
            ASSERT_TRUE(WIFEXITED(statuses[id]) && WEXITSTATUS(statuses[id]) == 0)
                << "round " << round << ": writer " << id << " failed a write or stopped, status " << statuses[id];
        }

        const auto parsed = SettingsStore::Parse(ReadText(folder / SettingsStore::FileName));
        ASSERT_FALSE(parsed.error) << "round " << round << ": damaged file: " << *parsed.error;
        ASSERT_TRUE(parsed.values == WriterStateAfter(0, WritesPerRound) ||
                    parsed.values == WriterStateAfter(1, WritesPerRound))
            << "round " << round << ": not the last state of either writer";
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            EXPECT_EQ(entry.path().filename(), SettingsStore::FileName) << "round " << round;
        }
    }
}

}  // namespace
