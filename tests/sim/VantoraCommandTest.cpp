/*
 * Runs the built vantora as a child process through a shell and checks its exit code, what it
 * prints and, for some commands, the files it leaves behind. RunVantora starts the process; the
 * fixture's Run first writes a script into the test's folder and then plays it with RunVantora.
 * Tables of cases drive the parameterised tests for scripts, entries, arguments and displays. In
 * these tests 0 means the run passed, 1 that a step of the script failed while playing, and 2 that
 * a script, an argument, content, a display or an output file could not be used.
 */
#include "tests/content/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    // Stays -1 when the shell that popen starts is ended by a signal instead of exiting. Where the
    // shell outlives a crashed program, it reports 128 plus the signal number, such as 139 for
    // signal 11. Neither can be mistaken for 0, 1 or 2.
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// The built `vantora` with these arguments, in `folder` (through the emulator of a cross build).
Outcome RunVantora(const std::string& arguments, const fs::path& folder, const std::string& environment = "") {
    // The shell sees `cd 'folder' && environment emulator 'binary' arguments 2>&1`, where the two
    // macros are string literals that join their neighbours. `environment` stands in front of the
    // program, so it can be a variable assignment or a whole prefix command such as `env ...
    // timeout 60`. It and `arguments` are passed unquoted and split by the shell, so callers quote
    // values that are empty or hold spaces. The redirection is needed because popen reads standard
    // output alone.
    const std::string command = "cd '" + folder.string() + "' && " + environment +
                                " " VANTORA_EMULATOR " '" VANTORA_BINARY "' " + arguments + " 2>&1";
    Outcome outcome;
    FILE* pipe = ::popen(command.c_str(), "r");
    // Throws instead of returning an Outcome, so a shell that could not be started is not taken
    // for an exit code of the tool.
    if (!pipe) throw std::runtime_error("cannot run " + command);
    char buffer[4096];
    // Reads up to the end of the output before pclose; closing early could end the child while it
    // still writes. Appending by length also keeps zero bytes.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) outcome.output.append(buffer, n);
    // pclose waits for the child and returns a wait status, not the exit code: on Linux an exit
    // with 2 arrives as 512, which is why the macros below unpack it.
    const int status = ::pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

class VantoraCommandTest : public testing::Test {
protected:
    // Writes the script and plays it on the content of the source tree, with data and pictures
    // kept in the test's folder.
    Outcome Run(const std::string& script, const std::string& options = "") {
        // The temporary stream closes at the end of this statement, so the script is fully on disk
        // before the child opens it.
        std::ofstream(folder_.Path() / "test.scn") << script;
        // The names are relative, and the command changes into the test's folder first, so
        // test.scn, data and out all land there. A second Run in the same test overwrites the
        // script but finds the data and pictures of the first.
        return RunVantora("run test.scn --data-dir data --out out " + options, folder_.Path());
    }

    // GoogleTest builds a new fixture for each test, and so for each row of a table, so files left
    // by one case are not met by the next.
    TempFolder folder_;
};

struct ScriptCase {
    std::string name;
    std::string script;
    int exitCode;
    std::string output;  // exactly what the tool prints
};

void PrintTo(const ScriptCase& c, std::ostream* out) { *out << c.name; }

class VantoraScriptTest : public VantoraCommandTest, public testing::WithParamInterface<ScriptCase> {};

// The output is compared in full, so the row that passes also shows that a successful run prints
// nothing.
TEST_P(VantoraScriptTest, ExitsWithItsCodeAndNamesTheLine) {
    const Outcome outcome = Run(GetParam().script);
    EXPECT_EQ(outcome.exitCode, GetParam().exitCode) << outcome.output;
    EXPECT_EQ(outcome.output, GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, VantoraScriptTest,
    testing::Values(
        ScriptCase{"passes", "start runner-check\nexpect text Title \"Runner check\"\n", 0, ""},
        ScriptCase{"failed_expect", "start runner-check\n\nexpect text Title \"Hello\"\nexpect visible Ghost\n", 1,
                   "line 3: expect text Title \"Hello\": reads \"Runner check\"\n"
                   "line 4: expect visible Ghost: Canvas/Faded/Ghost is faded out (alpha 0)\n"},
        ScriptCase{"parse_error", "start runner-check\nwait soon\n", 2,
                   "line 2: wait: expected a number of seconds, got 'soon'\n"},
        ScriptCase{"beyond_the_time_limit", "start runner-check\nwait 3601\n", 2,
                   "line 2: wait: by this line the script plays 3601 s of game time, more than the limit of 3600 s\n"},
        ScriptCase{"tap_off_the_screen", "start runner-check\ntap-at 540 2400\n", 1,
                   "line 2: tap-at 540 2400: (540, 2400) is outside the 1080x2340 screen\n"},
        ScriptCase{"expect_file_outside_the_data_folder", "start runner-check\nexpect file \"/etc/hostname\"\n", 2,
                   "line 2: expect file: expected the name of a file in --data-dir, without a folder, got "
                   "'/etc/hostname'\n"}),
    [](const auto& info) { return info.param.name; });

// The entry options change the scene's entry object for the run: the options, the script, the
// exit code and a part of what the tool prints (the app's log lines come with it).
struct EntryCase {
    std::string name;
    std::string options;
    std::string script;
    int exitCode;
    std::string output;
};

void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.name; }

class VantoraEntryTest : public VantoraCommandTest, public testing::WithParamInterface<EntryCase> {};

TEST_P(VantoraEntryTest, StartsTheSceneWithTheEntryAndPageAsked) {
    const Outcome outcome = Run(GetParam().script, GetParam().options);
    EXPECT_EQ(outcome.exitCode, GetParam().exitCode) << outcome.output;
    // Searched for, not compared, because the app's own log lines surround it. An empty `output`
    // is found in any text, so rows that leave it empty check the exit code alone, and their
    // expectations sit in the script.
    EXPECT_NE(outcome.output.find(GetParam().output), std::string::npos) << outcome.output;
}

INSTANTIATE_TEST_SUITE_P(
    Entries, VantoraEntryTest,
    testing::Values(
        EntryCase{"start_page_opens_that_page_first", "--start-page OnboardPage1",
                  "start\nexpect page OnboardPage1\nwait 1\nexpect analytics screen \"Tutorial2\"\n", 0, ""},
        EntryCase{"start_page_of_another_module_by_its_full_name",
                  "--start-page Examples::Pages::CountedPageController", "start\nexpect page CountedPageController\n",
                  0, ""},
        EntryCase{"start_page_with_the_development_entry", "--entry VantoraDevApp --start-page ARPage",
                  "start\nexpect page ARPage\nexpect text ModelNameText \"Vantora Lumen\"\n", 0,
                  "ARPage initialized without argument Bundle. Getting Default"},
        EntryCase{"the_entry_keeps_the_scenes_back_key", "--start-page OnboardPage1",
                  "start\nback\nframes 2\nexpect quit\n", 0, ""},
        EntryCase{"another_entry_opens_its_own_first_page", "--entry DemoApplication",
                  "start\nexpect page ExampleSplashPageController\n", 0, ""},
        EntryCase{"the_development_entry_without_a_page_opens_none", "--entry VantoraDevApp",
                  "start\nexpect page OnboardPage\n", 1,
                  "line 2: expect page OnboardPage: the root navigator has no page\n"},
        EntryCase{"a_scene_without_an_entry_object", "--entry VantoraDevApp", "start runner-check\n", 2,
                  "line 1: start: cannot load the scene 'runner-check': the scene holds no entry object (a component "
                  "derived from DefaultApplication) for --entry or --start-page to act on\n"}),
    [](const auto& info) { return info.param.name; });

// The rest of the message is the content loader's.
TEST_F(VantoraCommandTest, AMissingSceneExitsWithTwoAndNamesTheLineAndTheScene) {
    const Outcome outcome = Run("# nothing here\nstart elsewhere\n");
    EXPECT_EQ(outcome.exitCode, 2) << outcome.output;
    EXPECT_TRUE(outcome.output.starts_with("line 2: start: cannot load the scene 'elsewhere': ")) << outcome.output;
    EXPECT_NE(outcome.output.find("scenes/elsewhere.json"), std::string::npos) << outcome.output;
}

TEST_F(VantoraCommandTest, AMissingRoomExitsWithTwoAndNamesTheLineAndTheRoom) {
    const Outcome outcome = Run("room attic\nstart runner-check\n");
    EXPECT_EQ(outcome.exitCode, 2) << outcome.output;
    EXPECT_TRUE(outcome.output.starts_with("line 1: room: cannot load the room 'attic': ")) << outcome.output;
    EXPECT_NE(outcome.output.find("rooms/attic.json: no such room file"), std::string::npos) << outcome.output;
}

struct ArgumentCase {
    std::string name;
    std::string arguments;
    std::string message;  // a part of what the tool prints
};

void PrintTo(const ArgumentCase& c, std::ostream* out) { *out << c.name; }

class VantoraArgumentTest : public VantoraCommandTest, public testing::WithParamInterface<ArgumentCase> {};

// All rows share the files made here. ok.scn is a valid script, so a row that names it can fail
// only for the argument under test.
TEST_P(VantoraArgumentTest, ExitsWithTwoAndSaysWhatIsWrong) {
    std::ofstream(folder_.Path() / "ok.scn") << "frames 1\n";
    // A link's relative target is resolved from the link's own folder, so this one points at
    // itself, and following it ends with "Too many levels of symbolic links".
    fs::create_symlink("loop", folder_.Path() / "loop");
    fs::create_directory(folder_.Path() / "folder");
    const Outcome outcome = RunVantora(GetParam().arguments, folder_.Path());
    EXPECT_EQ(outcome.exitCode, 2) << outcome.output;
    // Messages in the table that end in a line break also fix where the line ends; the others
    // leave the rest open, such as wording that comes from the option parser.
    EXPECT_NE(outcome.output.find(GetParam().message), std::string::npos) << outcome.output;
}

// Several rows sit just past a limit: 8193 pixels against 8192 for a side, and 0 and 65 threads
// against the range 1 to 64. The screen of 50x90 is smaller than the 100-pixel notch inset, and a
// name of 300 letters is longer than the 255 bytes that common Linux file systems allow. The rows
// for demo, soak and play repeat checks made for run, since each command must refuse the same bad
// value with the same message.
INSTANTIATE_TEST_SUITE_P(
    Arguments, VantoraArgumentTest,
    testing::Values(
        ArgumentCase{"no_command", "", "A subcommand is required"},
        ArgumentCase{"unknown_option", "run ok.scn --speed 2", "--speed"},
        ArgumentCase{"missing_script", "run missing.scn", "vantora: cannot read the script missing.scn"},
        ArgumentCase{"bad_screen", "run ok.scn --screen 1080by2340",
                     "vantora: --screen: expected WxH in pixels, such as 1080x2340, got '1080by2340'"},
        ArgumentCase{"screen_smaller_than_the_notch", "run ok.scn --screen 50x90",
                     "vantora: --screen: 50x90 is too small for the 100-pixel notch inset"},
        ArgumentCase{"bad_content", "run ok.scn --content nowhere", "vantora: --content: nowhere is not a folder"},
        ArgumentCase{"entry_naming_no_class", "run ok.scn --entry Nothing",
                     "vantora: --entry: 'Nothing' names no entry class (a component derived from DefaultApplication, "
                     "such as VantoraApp)\n"},
        ArgumentCase{"entry_that_is_no_entry", "run ok.scn --entry DeviceManager",
                     "vantora: --entry: 'DeviceManager' names no entry class"},
        ArgumentCase{"start_page_naming_no_page", "run ok.scn --start-page NoSuchPage",
                     "vantora: --start-page: 'NoSuchPage' names no page type\n"},
        ArgumentCase{"start_page_without_its_namespace", "run ok.scn --start-page CountedPageController",
                     "vantora: --start-page: 'CountedPageController' names no page type; a page is named in full: "
                     "Examples::Pages::CountedPageController\n"},
        ArgumentCase{"start_page_for_an_entry_that_opens_none",
                     "run ok.scn --entry VantoraApp --start-page OnboardPage1",
                     "vantora: --start-page: the entry VantoraApp opens no page chosen by name; VantoraDevApp does\n"},
        ArgumentCase{"bad_trace", "run ok.scn --trace no/such/folder/t.jsonl",
                     "vantora: --trace: cannot write no/such/folder/t.jsonl"},
        ArgumentCase{"content_symlink_loop", "run ok.scn --content loop",
                     "vantora: --content: cannot look at loop: Too many levels of symbolic links\n"},
        ArgumentCase{"content_name_too_long", "run ok.scn --content " + std::string(300, 'a'),
                     "vantora: --content: cannot look at " + std::string(300, 'a') + ": File name too long\n"},
        ArgumentCase{"script_is_a_folder", "run folder", "vantora: cannot read the script folder: it is a folder\n"},
        ArgumentCase{"script_symlink_loop", "run loop",
                     "vantora: cannot read the script loop: Too many levels of symbolic links\n"},
        ArgumentCase{"screen_beyond_a_phone", "run ok.scn --screen 46341x46341",
                     "vantora: --screen: 46341x46341 is larger than a phone screen; each side is at most 8192 pixels"},
        ArgumentCase{"screen_too_wide", "run ok.scn --screen 8193x2000",
                     "vantora: --screen: 8193x2000 is larger than a phone screen"},
        ArgumentCase{"empty_data_dir", "run ok.scn --data-dir ''", "vantora: --data-dir: expected a folder, got ''"},
        ArgumentCase{"demo_empty_data_dir", "demo --data-dir ''", "vantora: --data-dir: expected a folder, got ''"},
        ArgumentCase{"max_time_zero", "run ok.scn --max-time 0",
                     "vantora: --max-time: expected a positive number of seconds, got 0"},
        ArgumentCase{"max_time_not_a_number", "run ok.scn --max-time soon", "--max-time"},
        ArgumentCase{"play_bad_screen", "play --screen 1080by2340",
                     "vantora: --screen: expected WxH in pixels, such as 1080x2340, got '1080by2340'"},
        ArgumentCase{"play_entry_naming_no_class", "play --entry Nothing",
                     "vantora: --entry: 'Nothing' names no entry class"},
        ArgumentCase{"play_bad_content", "play --content nowhere", "vantora: --content: nowhere is not a folder"},
        ArgumentCase{"renderer_naming_no_backend", "run ok.scn --renderer vulkan",
                     "vantora: --renderer: expected software or gles, got 'vulkan'\n"},
        ArgumentCase{"demo_renderer_named_in_capitals", "demo --renderer Software",
                     "vantora: --renderer: expected software or gles, got 'Software'\n"},
        ArgumentCase{"soak_renderer_naming_no_backend", "soak --renderer cpu",
                     "vantora: --renderer: expected software or gles, got 'cpu'\n"},
        ArgumentCase{"play_renderer_naming_no_backend", "play --renderer none",
                     "vantora: --renderer: expected software or gles, got 'none'\n"},
        ArgumentCase{"no_threads", "run ok.scn --threads 0", "--threads: Value 0 not in range 1 to 64"},
        ArgumentCase{"threads_not_a_number", "demo --threads many", "--threads"},
        ArgumentCase{"too_many_threads", "soak --threads 65", "--threads: Value 65 not in range 1 to 64"}),
    [](const auto& info) { return info.param.name; });

struct DisplayCase {
    std::string name;
    // Follows `env -u SDL_VIDEODRIVER` on the command line, so it is written in env's own syntax:
    // further -u options first, then assignments.
    std::string environment;
    std::string message;  // what the tool prints
};

void PrintTo(const DisplayCase& c, std::ostream* out) { *out << c.name; }

class VantoraPlayDisplayTest : public VantoraCommandTest, public testing::WithParamInterface<DisplayCase> {};

// SDL's libraries keep allocations until the process ends, which the leak checker would report;
// a play that found a window after all would run until the timeout ends it.
TEST_P(VantoraPlayDisplayTest, WithoutADisplayPlayExitsWithTwoAndNamesWhatIsMissing) {
    // SDL_VIDEODRIVER is unset so that a driver chosen in the caller's environment, such as one
    // that needs no display, cannot let the window open. When the 60 seconds run out, timeout
    // exits with 124, which fails the check for 2 below.
    const Outcome outcome =
        RunVantora("play --record session.scn --data-dir data --out out", folder_.Path(),
                   "ASAN_OPTIONS=detect_leaks=0 env -u SDL_VIDEODRIVER " + GetParam().environment + " timeout 60");
    EXPECT_EQ(outcome.exitCode, 2) << outcome.output;
    EXPECT_TRUE(outcome.output.starts_with(GetParam().message)) << outcome.output;
    EXPECT_FALSE(fs::exists(folder_.Path() / "session.scn")) << "nothing is written before the window opens";
}

// The second case also unsets WAYLAND_DISPLAY; otherwise a Wayland session on the machine running
// the tests could be used in place of the X11 display named here.
INSTANTIATE_TEST_SUITE_P(
    Displays, VantoraPlayDisplayTest,
    testing::Values(DisplayCase{"none_set", "-u DISPLAY -u WAYLAND_DISPLAY",
                                "vantora: no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set"},
                    DisplayCase{"one_that_is_not_there", "-u WAYLAND_DISPLAY DISPLAY=:4711",
                                "vantora: cannot open a window on the display DISPLAY=:4711: x11 not available\n"}),
    [](const auto& info) { return info.param.name; });

TEST_F(VantoraCommandTest, AThreadCountFromTheEnvironmentIsCheckedAndNamedAsSuch) {
    std::ofstream(folder_.Path() / "ok.scn") << "frames 1\n";
    // Zero is a number out of range, "lots" is no number, and "8 " begins with a good count but
    // has a space after it: the whole value must be a count.
    for (const char* count : {"0", "lots", "8 "}) {
        // The single quotes carry the trailing space of "8 " through the shell; unquoted, it would
        // be lost and the count accepted.
        const Outcome outcome =
            RunVantora("run ok.scn --data-dir data", folder_.Path(), std::string("VANTORA_THREADS='") + count + "'");
        EXPECT_EQ(outcome.exitCode, 2) << outcome.output;
        EXPECT_EQ(outcome.output,
                  std::string("vantora: VANTORA_THREADS: expected a thread count 1..64, got '") + count + "'\n");
    }
    // With the option given, the unusable value in the environment must not stop the run.
    EXPECT_EQ(RunVantora("run ok.scn --data-dir data --threads 2", folder_.Path(), "VANTORA_THREADS=lots").exitCode, 0)
        << "--threads wins";
}

// The set hung low behind the sofa, whose back hides its lower part with a soft edge: drawn by one
// thread and by several, the pictures are the same bytes.
TEST_F(VantoraCommandTest, OneThreadAndSeveralDrawTheSamePictures) {
    // Takes two pictures, one before and one after the camera line. Escapes pass through two
    // readers: the C++ literal yields tap-text "75\"" in the script, which stands for the label 75
    // followed by an inch mark.
    const std::string script =
        "room living-room\nstart\ntap NextButton\nwait 1\ntap NextButton\nwait 1\ntap SizeButton#10\nwait 1\n"
        "tap DoneButton\nwait 0.5\ntap-text \"75\\\"\"\nwait 1.5\ntap-at 540 1400\nframes 1\nsnapshot wall.png\n"
        "camera 1.6 1.3 0.2 -90 5\nwait 1.5\ntap-at 540 1400\nframes 1\nsnapshot sofa.png\n";
    std::ofstream(folder_.Path() / "set.scn") << script;
    std::string pictures[2];
    for (const int threads : {1, 6}) {
        // Each run gets its own data and output folders, so the second starts from the same empty
        // state as the first and cannot be compared with pictures the first one left.
        const std::string out = "out" + std::to_string(threads), data = "data" + std::to_string(threads);
        const Outcome outcome = RunVantora(
            "run set.scn --data-dir " + data + " --out " + out + " --threads " + std::to_string(threads), folder_.Path());
        // Ends the test if either run fails, since the pictures would then be missing or
        // incomplete.
        ASSERT_EQ(outcome.exitCode, 0) << threads << " threads: " << outcome.output;
        for (const char* name : {"wall.png", "sofa.png"}) {
            std::ifstream file(folder_.Path() / out / name, std::ios::binary);
            ASSERT_TRUE(file) << out << "/" << name;
            // Both files are appended in the same order for each thread count, so slot 0 holds the
            // two pictures drawn by one thread, slot 1 those drawn by six, and one comparison
            // covers all four files.
            pictures[threads == 1 ? 0 : 1] += std::string(std::istreambuf_iterator<char>(file), {});
        }
    }
    // Guards the comparison below, which two empty strings would pass.
    EXPECT_GT(pictures[0].size(), 1000u);
    // Compared inside EXPECT_TRUE so that a difference does not print the binary pictures, as
    // EXPECT_EQ would.
    EXPECT_TRUE(pictures[0] == pictures[1]);
}

TEST_F(VantoraCommandTest, AContentFolderFromTheEnvironmentIsNamedAsSuch) {
    std::ofstream(folder_.Path() / "ok.scn") << "frames 1\n";
    fs::create_symlink("loop", folder_.Path() / "loop");
    // No --content is given, so the folder comes from the variable, and the message has to name
    // VANTORA_CONTENT where the same mistake in the option names --content.
    const Outcome outcome = RunVantora("run ok.scn --data-dir data", folder_.Path(), "VANTORA_CONTENT=loop");
    EXPECT_EQ(outcome.exitCode, 2) << outcome.output;
    EXPECT_EQ(outcome.output, "vantora: VANTORA_CONTENT: cannot look at loop: Too many levels of symbolic links\n");
}

TEST_F(VantoraCommandTest, MaxTimeRaisesOrLowersTheTimeLimit) {
    const std::string script = "start runner-check\nwait 0.25\nwait 0.5\n";
    const Outcome lowered = Run(script, "--max-time 0.5");
    EXPECT_EQ(lowered.exitCode, 2) << lowered.output;
    EXPECT_EQ(lowered.output,
              "line 3: wait: by this line the script plays 0.75 s of game time, more than the limit of 0.5 s\n");
    const Outcome enough = Run(script, "--max-time 0.75");
    EXPECT_EQ(enough.exitCode, 0) << enough.output;
}

// /dev/full opens and takes no byte: the first record fails, so no trace was written at all.
TEST_F(VantoraCommandTest, ATraceThatCannotBeWrittenIsExitTwoNamingTheFile) {
    const Outcome outcome = Run("start runner-check\nexpect visible OkButton\nframes 1\n", "--trace /dev/full");
    EXPECT_EQ(outcome.exitCode, 2) << outcome.output;
    EXPECT_EQ(outcome.output,
              "line 2: expect visible OkButton: cannot write the trace /dev/full: No space left on device\n");
}

// The walk stops at once; that is no fault of the app, so no replay of one is left.
TEST_F(VantoraCommandTest, ASoakTraceThatCannotBeWrittenIsExitTwoWithTheReason) {
    // Calls RunVantora directly because soak takes no script file; --data-dir and --out are
    // therefore given by hand.
    const Outcome outcome = RunVantora("soak --steps 5 --trace /dev/full --data-dir data --out out", folder_.Path());
    EXPECT_EQ(outcome.exitCode, 2) << outcome.output;
    EXPECT_NE(outcome.output.find("vantora: --trace: cannot write /dev/full at step 1: No space left on device\n"),
              std::string::npos)
        << outcome.output;
    EXPECT_EQ(outcome.output.find("fault:"), std::string::npos) << outcome.output;
    // Has to match the name soak gives its replay, here with seed 1; with any other name this
    // check would hold whatever soak does.
    EXPECT_FALSE(fs::exists(folder_.Path() / "out" / "soak-seed-1.scn"));
}

TEST_F(VantoraCommandTest, ASnapshotThatCannotBeWrittenSaysWhy) {
    // A file stands where --out needs a folder, so creating the picture fails.
    std::ofstream(folder_.Path() / "taken") << "a file, not a folder";
    fs::create_directory(folder_.Path() / "full");
    // This picture can be opened, but the link leads to /dev/full, so the failure comes while
    // writing. Together the two cases cover both messages.
    fs::create_symlink("/dev/full", folder_.Path() / "full" / "shot.png");
    const struct {
        std::string out;
        std::string message;
    } cases[] = {
        {"taken", "line 2: snapshot: cannot create PNG file 'taken/shot.png': Not a directory\n"},
        {"full", "line 2: snapshot: cannot write PNG file 'full/shot.png': No space left on device\n"},
    };
    std::ofstream(folder_.Path() / "shot.scn") << "start runner-check\nsnapshot shot.png\n";
    // The runs share one script and one data folder and differ in --out alone, so the differing
    // message comes from the output path.
    for (const auto& c : cases) {
        const Outcome outcome = RunVantora("run shot.scn --data-dir data --out " + c.out, folder_.Path());
        EXPECT_EQ(outcome.exitCode, 2) << outcome.output;
        EXPECT_EQ(outcome.output, c.message);
    }
}

TEST_F(VantoraCommandTest, TheSoftwareRendererIsTheDefault) {
    const std::string script = "start runner-check\nframes 2\nsnapshot shot.png\n";
    ASSERT_EQ(Run(script).exitCode, 0);
    // Moved aside because the second run writes its picture to the same out/shot.png.
    fs::rename(folder_.Path() / "out" / "shot.png", folder_.Path() / "default.png");
    const Outcome software = Run(script, "--renderer software");
    ASSERT_EQ(software.exitCode, 0) << software.output;
    const auto bytes = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string picture = bytes(folder_.Path() / "out" / "shot.png");
    // A file that cannot be opened reads as an empty string, so without this check two missing
    // pictures would count as equal.
    EXPECT_FALSE(picture.empty());
    EXPECT_EQ(picture, bytes(folder_.Path() / "default.png"));
}

// Where no EGL driver can be loaded (the vendor list points nowhere), asking for the GLES renderer
// is a bad argument that names what is missing, and nothing plays.
TEST_F(VantoraCommandTest, TheGlesRendererWithoutEglIsExitTwoNamingWhatIsMissing) {
    std::ofstream(folder_.Path() / "ok.scn") << "start runner-check\nsnapshot shot.png\n";
    // The variable lists the driver files that the EGL vendor library (libglvnd) loads. Naming one
    // that does not exist hides the drivers installed on the machine, so the result does not
    // depend on them.
    const Outcome outcome = RunVantora("run ok.scn --data-dir data --out out --renderer gles", folder_.Path(),
                                       "__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent.json");
    EXPECT_EQ(outcome.exitCode, 2) << outcome.output;
    EXPECT_EQ(outcome.output,
              "vantora: --renderer gles: no headless OpenGL ES: the EGL library lacks EGL_MESA_platform_surfaceless "
              "(install Mesa's EGL, libegl-mesa0)\n");
    // The script would take this snapshot right after start, so its absence shows that the script
    // was not played through before the renderer was refused.
    EXPECT_FALSE(fs::exists(folder_.Path() / "out" / "shot.png"));
}

TEST_F(VantoraCommandTest, VersionAndHelpExitZero) {
    const Outcome version = RunVantora("--version", folder_.Path());
    EXPECT_EQ(version.exitCode, 0);
    // The version is spelled out, so this line has to change together with the tool's version.
    EXPECT_EQ(version.output, "vantora 0.1.0\n");
    const Outcome help = RunVantora("run --help", folder_.Path());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--start-page"), std::string::npos) << help.output;
}

TEST_F(VantoraCommandTest, WritesTheTraceAsJsonLines) {
    // No record is expected for start, so the first two lines of the trace belong to the tap and
    // the expect.
    const Outcome outcome =
        Run("start runner-check\ntap OkButton\nexpect visible OkButton\n", "--trace trace.jsonl --screen 720x1560");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    std::ifstream trace(folder_.Path() / "trace.jsonl");
    std::string tap;
    std::string expect;
    std::getline(trace, tap);
    std::getline(trace, expect);
    // Compared as text, which fixes the key order and the number format as well. Times are the
    // frame divided by 60: frame 2 gives 0.0333... and frame 3, after the tap has taken a frame,
    // gives 0.05.
    EXPECT_EQ(tap, R"({"frame":2,"time":0.03333333333333333,"kind":"tap","target":"OkButton","receiver":"OkButton"})");
    EXPECT_EQ(expect, R"({"frame":3,"time":0.05,"kind":"expect","line":3,"ok":true})");
}

TEST_F(VantoraCommandTest, TheDataFolderDefaultsToVantoraUnderTheXdgDataHome) {
    // This script loads no scene; the run is needed only to make the tool choose and create its
    // data folder.
    std::ofstream(folder_.Path() / "ok.scn") << "rotate portrait\n";
    // Pointing XDG_DATA_HOME into the test's folder keeps the run out of the user's own data. The
    // xdg folder is not made beforehand, so the tool has to create the whole path.
    const Outcome outcome =
        RunVantora("run ok.scn", folder_.Path(), "XDG_DATA_HOME='" + folder_.Path().string() + "/xdg'");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_TRUE(fs::is_directory(folder_.Path() / "xdg" / "vantora"));
}

}  // namespace

// The runs above give --data-dir relative to the folder vantora runs in: the app still sees an
// absolute data folder, so the path it logs and hands to the share sheet begins with "/", and the
// screenshot's URL, that path after "file://", has its three slashes.
TEST_F(VantoraCommandTest, ARelativeDataFolderIsMadeAbsolute) {
    // Storage permission is granted before the scene starts, so the screenshot can be saved and
    // then shared. The trace records both the logged path and the share call.
    const Outcome outcome =
        Run("permission storage granted\nstart capture-check\ntap CameraButton\ntap ShareButton\n"
            "expect share \"VantoraTV.png\"\n",
            "--trace trace.jsonl");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    // canonical resolves symbolic links in the temporary folder's path, as the working directory
    // the child asks the system for is resolved too; without it the two could differ in spelling.
    // It needs an existing path, so it is applied to the folder and the rest is appended.
    const std::string screenshot = (fs::canonical(folder_.Path()) / "data" / "VantoraTV.png").string();
    std::ifstream trace(folder_.Path() / "trace.jsonl");
    std::string logged;
    std::string shared;
    // If several lines match, the last one is kept. If none does, the string stays empty and the
    // searches below fail.
    for (std::string line; std::getline(trace, line);) {
        if (line.find(R"("kind":"log")") != std::string::npos && line.find("VantoraTV.png") != std::string::npos) {
            logged = line;
        }
        if (line.find(R"("method":"share")") != std::string::npos) shared = line;
    }
    // The path must follow the opening quote directly and be closed by a quote, so a relative
    // path, a prefix before it or text after it does not match.
    EXPECT_NE(logged.find(R"("text":")" + screenshot + '"'), std::string::npos) << logged;
    EXPECT_NE(shared.find(R"({"type":"String","value":")" + screenshot + '"'), std::string::npos) << shared;
}
