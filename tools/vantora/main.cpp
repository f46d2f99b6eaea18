// vantora: runs the app on the simulated phone, from a scenario script, as the built-in demo, or in a
// desktop window.

#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/render/BackendChoice.h"
#include "engine/render/SoftwareBackend.h"
#include "shell/RegisterAppTypes.h"
#include "sim/ProcessMemory.h"
#include "sim/ScenarioParser.h"
#include "sim/ScenarioRunner.h"
#include "sim/Session.h"
#include "sim/ShellWord.h"
#include "sim/SimulatedPhone.h"
#include "sim/SoakWalk.h"
#include "sim/StepNarrator.h"
#include "sim/TraceWriter.h"
#include "sim/room/RoomReader.h"
#include "tools/vantora/AppLandmarks.h"
#include "tools/vantora/EntryOverride.h"
#include "window/PhoneWindow.h"
#include "window/SessionRecorder.h"
#include "window/WindowPlay.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The runner's status for a bad script doubles as the exit code for bad arguments, so a caller
// sees one code for both.
constexpr int ExitInvalid = static_cast<int>(Sim::RunStatus::Invalid);

// The arguments cannot be worked with; main prints it and exits 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The texts hold what was typed. entry, renderer and the default dataDir are filled in after
// parsing by the Resolve functions, and Play, Soak and PlayInWindow expect that to have happened.
struct PlayOptions {
    fs::path script;
    std::string scene = "main";
    fs::path contentDir;
    std::string contentSource = "--content";  // where contentDir came from, as messages name it
    fs::path outDir;
    fs::path dataDir;
    std::optional<fs::path> traceFile;
    std::string screen;  // WxH, empty for the default phone
    // Taken from the runner's own options, so the two defaults cannot drift apart.
    double maxSeconds = Sim::RunnerOptions{}.maxSeconds;
    bool strict = false;
    std::optional<EntryOverride> entry;
    std::string rendererName = std::string(Engine::BackendName(Engine::BackendKind::Software));
    Engine::BackendKind renderer = Engine::BackendKind::Software;  // what --renderer names
    std::optional<int> threads;                                     // what --threads names
    std::string tracking = "exact";                                // or "phone"
};

// What `vantora play` adds to the options it shares with `run`.
struct WindowOptions {
    std::optional<std::string> room;
    std::optional<fs::path> recordFile;
    bool rendererNamed = false;  // --renderer was given
};

// $XDG_DATA_HOME/vantora, else ~/.local/share/vantora.
fs::path DefaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative value is passed over, and so is an empty one, since an empty path is not
    // absolute; both fall through to HOME.
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "vantora";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw UsageError("--data-dir: neither XDG_DATA_HOME nor HOME is set; give --data-dir DIR");
    return fs::path(home) / ".local" / "share" / "vantora";
}

// Called before the command line is parsed, so that --content can overwrite the result. An empty
// variable counts as unset.
void SetDefaultContentDir(PlayOptions& options) {
    const char* content = std::getenv("VANTORA_CONTENT");
    options.contentDir = content && *content ? fs::path(content) : fs::path(VANTORA_SOURCE_DIR "/content");
    if (content && *content) options.contentSource = "VANTORA_CONTENT";
}

// Looked at without exceptions: a symlink loop or an over-long name is the user's to mend.
void RequireFolder(const fs::path& folder, std::string_view source) {
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (fs::is_directory(status)) return;
    // A missing path sets error as well, so it is told apart by its type and gets the plain
    // message below; a symlink loop or a denied lookup gets the system's reason.
    if (error && status.type() != fs::file_type::not_found) {
        throw UsageError(fmt::format("{}: cannot look at {}: {}", source, folder.string(), error.message()));
    }
    throw UsageError(fmt::format("{}: {} is not a folder", source, folder.string()));
}

int PositivePixels(std::string_view text, std::string_view whole) {
    int value = 0;
    // from_chars skips no spaces and takes no plus sign, and an overflowing number comes back as
    // an error. Comparing end with the end of the text refuses trailing characters, so '1080px'
    // fails although 1080 was read.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
        throw UsageError(fmt::format("--screen: expected WxH in pixels, such as 1080x2340, got '{}'", whole));
    }
    return value;
}

// `seed` draws the noise of phone-like tracking.
Sim::PhoneSettings PhoneFor(const PlayOptions& options, std::uint64_t seed = 1) {
    Sim::PhoneSettings phone;
    phone.dataDir = options.dataDir;
    phone.outDir = options.outDir;
    phone.tracking = {.phone = options.tracking == "phone", .seed = seed};
    if (options.screen.empty()) return phone;
    const std::string_view text = options.screen;
    const std::size_t x = text.find('x');
    // Without an 'x' this call does not return: empty text holds no digits, so it throws the
    // message with the whole value. The substr calls below can therefore rely on a real position.
    if (x == std::string_view::npos) PositivePixels("", text);
    // For '1080x2340' x is 4: the first four characters give the width and those from index 5 the
    // height. A second 'x' lands in the height and is refused there.
    phone.width = PositivePixels(text.substr(0, x), text);
    phone.height = PositivePixels(text.substr(x + 1), text);
    if (std::max(phone.width, phone.height) > Sim::SimScreen::MaxSide) {
        throw UsageError(fmt::format("--screen: {} is larger than a phone screen; each side is at most {} pixels", text,
                                     Sim::SimScreen::MaxSide));
    }
    // The shorter side is compared, so neither width nor height may be as small as the inset; a
    // side equal to it is refused too.
    if (std::min(phone.width, phone.height) <= phone.topInset) {
        throw UsageError(fmt::format("--screen: {} is too small for the {}-pixel notch inset", text, phone.topInset));
    }
    return phone;
}

std::string ReadScript(const fs::path& path) {
    std::error_code ignored;  // what cannot be looked at cannot be opened either, and says why there
    // Opening a folder for reading can succeed and fail only at the first read, so folders are
    // turned away before the open.
    if (fs::is_directory(path, ignored)) {
        throw UsageError(fmt::format("cannot read the script {}: it is a folder", path.string()));
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) throw UsageError(fmt::format("cannot read the script {}: {}", path.string(), std::strerror(errno)));
    std::ostringstream text;
    // An empty file sets the fail bit on text, not on in, so it comes through as an empty script;
    // the test after this looks for a real read error.
    text << in.rdbuf();
    if (in.bad()) throw UsageError(fmt::format("cannot read the script {}: {}", path.string(), std::strerror(errno)));
    return text.str();
}

Sim::SceneSource ScenesFor(const PlayOptions& options) {
    if (!options.entry) return Sim::Session::ContentScenes();
    // The override is copied into the function, which may then outlive options.
    return [entry = *options.entry](Engine::Scene& scene, const std::string& name) {
        std::vector<std::unique_ptr<Engine::GameObject>> roots = Engine::SceneLoader::Read(name);
        // The roots are changed between reading and adding: once a root is in the scene its hooks
        // may run, and swapping the entry would come too late.
        entry.Apply(roots);
        for (auto& root : roots) scene.AddRoot(std::move(root));
    };
}

void CreateDataDir(const PlayOptions& options) {
    std::error_code error;
    // A folder that is already there is no error, and missing parents are made too.
    fs::create_directories(options.dataDir, error);
    if (error) {
        throw UsageError(fmt::format("--data-dir: cannot create {}: {}", options.dataDir.string(), error.message()));
    }
}

// Opens `file` on `path`, emptied, for an option that names a file to write.
void OpenForWriting(std::ofstream& file, const fs::path& path, std::string_view option) {
    file.open(path, std::ios::binary | std::ios::trunc);
    if (!file) throw UsageError(fmt::format("{}: cannot write {}: {}", option, path.string(), std::strerror(errno)));
}

// The trace writer on `file`, or null without --trace.
std::unique_ptr<Sim::TraceWriter> OpenTrace(const PlayOptions& options, std::ofstream& file) {
    // The writer works on the caller's stream, which has to outlive it; callers declare the stream
    // first so that it is destroyed last.
    if (!options.traceFile) return nullptr;
    OpenForWriting(file, *options.traceFile, "--trace");
    return std::make_unique<Sim::TraceWriter>(file, options.traceFile->string());
}

// The random walk; prints its figures. The failing visit's replay is kept under --out as the walk
// goes, so that it stays there too when the process dies inside a step. Returns the exit code.
int Soak(const PlayOptions& options, Sim::SoakOptions soak) {
    // The content folder, the screen size and both output folders are dealt with before the trace
    // is opened, since opening it empties an existing file.
    RequireFolder(options.contentDir, options.contentSource);
    // A script's seed is a non-negative 64-bit integer: the replay's `tracking phone seed N` must read back.
    const Sim::PhoneSettings phoneSettings = PhoneFor(options, soak.seed & std::numeric_limits<std::int64_t>::max());
    CreateDataDir(options);
    std::error_code error;
    fs::create_directories(options.outDir, error);
    if (error) throw UsageError(fmt::format("--out: cannot create {}: {}", options.outDir.string(), error.message()));
    std::ofstream traceFile;
    std::unique_ptr<Sim::TraceWriter> trace = OpenTrace(options, traceFile);

    // Set before the walk, because scenes are read by name alone and are looked for in this
    // folder.
    Engine::ContentFolder::Set(options.contentDir);
    Engine::Log::SetConsoleEnabled(false);
    soak.landmarks = AppLandmarks();
    // Carries the full seed, not the masked one given to the tracking noise: seed 7 writes
    // soak-seed-7.scn under --out.
    soak.replayFile = options.outDir / fmt::format("soak-seed-{}.scn", soak.seed);
    soak.renderer = options.renderer;
    soak.rooms = Sim::RoomReader::Names();
    Sim::SimulatedPhone phone(phoneSettings);
    Sim::SoakWalk walk(phone, ScenesFor(options), trace.get(), soak);
    const Sim::SoakReport report = walk.Run();
    std::string pages;
    for (const std::string& page : report.pages) pages += (pages.empty() ? "" : ", ") + page;
    std::string places;
    for (const auto& [label, steps] : report.landmarks)
        places += fmt::format("{}{} {}", places.empty() ? "" : ", ", label, steps);
    std::string natives;
    // Each entry brings its own leading comma and space. The printing below drops only the first
    // character, so ', a 3' becomes ' a 3' and supplies the space after the colon, as ' none'
    // does.
    for (const auto& [method, calls] : report.nativeCalls) natives += fmt::format(", {} {}", method, calls);
    // report.steps is what the walk took and soak.steps what was asked for, so the two can differ
    // when it ends early. The memory figures are divided from KiB to MiB: 204800 prints as 200.
    std::cout << fmt::format("vantora soak: seed {}, {} steps of {}, {} visits\n", soak.seed, report.steps, soak.steps,
                             report.visits)
              << fmt::format("pages reached ({}): {}\n", report.pages.size(), pages)
              << fmt::format("steps at each place: {}\n", places)
              << fmt::format("links opened: {}; native calls:{}\n", report.linksOpened,
                             natives.empty() ? " none" : natives.substr(1))
              << fmt::format("peak memory: {} MiB after the first step, {} MiB a fifth of the way, {} MiB at the end\n",
                             report.peakKbAtStart / 1024, report.peakKbAtFifth / 1024, report.peakKbAtEnd / 1024);
    // Tested before the fault, so a broken trace decides the exit code. The block dereferences
    // trace, which is null without --trace, and so relies on the failure being set only when there
    // is a writer.
    if (report.traceFailure) {
        std::cerr << fmt::format("vantora: --trace: cannot write {} at step {}: {}\n", trace->Name(), report.steps,
                                 *report.traceFailure);
        // As for a script: nothing written at all is a bad argument, a trace cut short a failed run.
        return static_cast<int>(trace->Written() == 0 ? Sim::RunStatus::Invalid : Sim::RunStatus::Failed);
    }
    if (!report.failure) return 0;
    std::cout << "fault: " << *report.failure << '\n';
    // --strict is part of the command because without it an unexpected error line would not fail
    // the replay.
    std::cout << "replay: vantora run --strict " << Sim::ShellWord(soak.replayFile.string()) << '\n';
    return static_cast<int>(Sim::RunStatus::Failed);
}

// Plays the script; the demo passes a narration stream. Returns the exit code.
int Play(const PlayOptions& options, std::ostream* narration) {
    // The content folder, the screen size and the script's syntax are checked before CreateDataDir
    // and OpenTrace, so a script that does not parse neither makes a data folder nor empties an
    // earlier trace.
    RequireFolder(options.contentDir, options.contentSource);
    const Sim::PhoneSettings phoneSettings = PhoneFor(options);
    std::vector<Sim::ScenarioCommand> commands;
    try {
        // ReadScript throws UsageError, which passes this catch and is reported by main; a
        // ScenarioError is printed here as it stands, without main's 'vantora: ' prefix. Both end
        // in the same exit code.
        commands = Sim::ScenarioParser::Parse(ReadScript(options.script));
    } catch (const Sim::ScenarioError& error) {
        std::cerr << error.what() << '\n';
        return ExitInvalid;
    }

    CreateDataDir(options);
    std::ofstream traceFile;
    std::unique_ptr<Sim::TraceWriter> trace = OpenTrace(options, traceFile);

    Engine::ContentFolder::Set(options.contentDir);
    Sim::SimulatedPhone phone(phoneSettings);
    Sim::Session session(phone, ScenesFor(options), trace.get(), options.renderer);
    Sim::ScenarioRunner runner(session,
                               {.defaultScene = options.scene,
                                .outDir = options.outDir,
                                .maxSeconds = options.maxSeconds,
                                .strict = options.strict},
                               std::cerr);
    // Made in either case; std::cout merely fills the reference when there is no narration, as the
    // narrator is then subscribed to none of the runner's events.
    Sim::StepNarrator narrator(session, narration ? *narration : std::cout);
    if (narration) {
        runner.OnStep.Add(&narrator, &Sim::StepNarrator::Describe);
        runner.OnTap.Add(&narrator, &Sim::StepNarrator::Tapped);
        runner.OnSnapshot.Add(&narrator, &Sim::StepNarrator::Pictured);
    }
    // The status values serve as exit codes directly, so renumbering them would change what
    // calling scripts see.
    return static_cast<int>(runner.Run(commands));
}

// The backend that draws in the window: its own OpenGL ES context where the desktop gives one.
// Only a renderer named on the command line must be had; else play falls back to software, saying
// so in one line.
std::unique_ptr<Engine::DrawBackend> WindowBackend(Window::PhoneWindow& window, const PlayOptions& options,
                                                   const WindowOptions& windowOptions) {
    if (options.renderer == Engine::BackendKind::Software) return Engine::MakeBackend(options.renderer);
    try {
        return window.MakeGlesBackend();
    } catch (const Engine::BackendUnavailableError& missing) {
        // With '--renderer gles' a missing context ends in exit 2; a bare 'vantora play' on the
        // same machine goes on in software.
        if (windowOptions.rendererNamed) {
            throw UsageError(fmt::format("--renderer {}: {}", options.rendererName, missing.what()));
        }
        std::cerr << fmt::format("vantora play: drawing with the software renderer, as OpenGL ES cannot be had: {}\n",
                                 missing.what());
        return Engine::MakeBackend(Engine::BackendKind::Software);
    }
}

// Plays the app in a desktop window until the window closes or the app ends; returns the exit code.
int PlayInWindow(const PlayOptions& options, const WindowOptions& windowOptions) {
    RequireFolder(options.contentDir, options.contentSource);
    const Sim::PhoneSettings phoneSettings = PhoneFor(options);
    // Before anything is written: without a display nothing else matters.
    Window::PhoneWindow window(fmt::format("Vantora AR · {}", Window::WindowPlay::Keys),
                               {phoneSettings.width, phoneSettings.height},
                               options.renderer == Engine::BackendKind::Gles ? Window::PhoneWindow::Surface::OpenGlEs
                                                                             : Window::PhoneWindow::Surface::Pictures);
    // Settled before the data folder and the files below are touched, so a renderer that cannot be
    // had leaves none of them behind.
    std::unique_ptr<Engine::DrawBackend> backend = WindowBackend(window, options, windowOptions);
    CreateDataDir(options);
    std::ofstream traceFile;
    std::unique_ptr<Sim::TraceWriter> trace = OpenTrace(options, traceFile);
    std::ofstream recordFile;
    // Opened here, before the session, so an unwritable file is refused as a bad argument and not
    // after a session has been played.
    if (windowOptions.recordFile) OpenForWriting(recordFile, *windowOptions.recordFile, "--record");

    Engine::ContentFolder::Set(options.contentDir);
    Sim::SimulatedPhone phone(phoneSettings);
    // The session takes over the backend. window was declared earlier and so is destroyed later,
    // which keeps the window alive for as long as a backend made from it.
    Sim::Session session(phone, ScenesFor(options), trace.get(), std::move(backend));
    // maxSeconds and strict keep the runner's defaults, as play has no options for them.
    Sim::ScenarioRunner runner(session, {.defaultScene = options.scene, .outDir = options.outDir}, std::cerr);
    std::optional<Window::SessionRecorder> recorder;
    std::string endPicture;
    if (windowOptions.recordFile) {
        recorder.emplace(recordFile, Window::SessionRecorder::Header(*windowOptions.recordFile, options.screen));
        // Just the file name without folder or extension: takes/visit.scn gives visit-end.png.
        endPicture = windowOptions.recordFile->stem().string() + "-end.png";
    }
    Window::WindowPlay play(session, runner, window, recorder ? &*recorder : nullptr, endPicture);

    // The steps played before the user's own. The 1 given to TrackingPhone is the seed PhoneFor
    // uses by default, so a replayed recording draws the same noise as the phone made above; the
    // two must change together.
    std::vector<Sim::ScenarioAction> setup;
    if (windowOptions.room) setup.emplace_back(Sim::Commands::Room{*windowOptions.room});
    // A recording replays with the same tracking: its first lines set it up.
    if (phoneSettings.tracking.phone) setup.emplace_back(Sim::Commands::TrackingPhone{1});
    // Last, so that the room and the tracking are in place when the scene starts.
    setup.emplace_back(Sim::Commands::Start{options.scene});
    std::cout << fmt::format("vantora play: {}; snapshots go to {}\n", Window::WindowPlay::Keys,
                             options.outDir.string())
              << std::flush;
    const int code = play.Run(setup);
    // A recording that broke off outweighs the play's own result, so code is dropped. Without a
    // recorder there is nothing to ask and the condition is false.
    if (const auto failed = recorder ? recorder->Failed() : std::nullopt) {
        std::cerr << fmt::format(
            "vantora: --record: cannot write line {} of {}: {}; the play stopped there and the "
            "lines before it are kept\n",
            failed->line, windowOptions.recordFile->string(), failed->reason);
        return ExitInvalid;
    }
    if (recorder) {
        std::cout << fmt::format("vantora play: recorded the session in {}\n", windowOptions.recordFile->string());
    }
    return code;
}

void AddTrackingOption(CLI::App& command, PlayOptions& options, std::string_view seed) {
    // seed only words the help text; the number itself is chosen by whoever calls PhoneFor. The
    // check refuses other words at parsing, so PhoneFor can treat whatever is not 'phone' as
    // exact.
    command
        .add_option("--tracking", options.tracking,
                    fmt::format("AR tracking as it starts: exact, or phone (planes found off that settle and merge, "
                                "a pose that shakes and drifts, tracking limited or lost; its noise from {})",
                                seed))
        ->check(CLI::IsMember({"exact", "phone"}))
        ->capture_default_str();
}

void AddPlayOptions(CLI::App& command, PlayOptions& options) {
    // Shared by the four commands. Help shows the value a field holds at this moment, so each
    // command's defaults are set before the call.
    command.add_option("--out", options.outDir, "Folder for the pictures that snapshot lines write")
        ->capture_default_str();
    // No captured default: the field is still empty here, and ResolveDataDir works the folder out
    // once parsing is done.
    command.add_option("--data-dir", options.dataDir,
                       "The app's persistent data folder (default: vantora under the XDG data home)");
    command
        .add_option("--content", options.contentDir,
                    "The content folder (default: $VANTORA_CONTENT, else the source tree's)")
        ->capture_default_str();
    command
        .add_option("--renderer", options.rendererName,
                    "What draws the pictures: software (the same pictures on every machine) or gles (OpenGL ES 3 "
                    "through EGL)")
        ->capture_default_str();
    command
        .add_option("--threads", options.threads,
                    fmt::format("How many threads the software renderer draws a frame with, the same pictures for "
                                "any count (default: $VANTORA_THREADS, else the machine's cores up to {})",
                                Engine::SoftwareBackend::DefaultThreads()))
        ->check(CLI::Range(1, Engine::SoftwareBackend::MaxThreads));
}

// --threads for every software backend made from now on; without it, the environment's count, which
// the backend reads itself, must be one.
void ResolveThreads(const PlayOptions& options) {
    using Engine::SoftwareBackend;
    // A count from the command line wins without a look at the environment, so a malformed
    // variable does not matter beside --threads.
    if (options.threads) return SoftwareBackend::SetDefaultThreads(*options.threads);
    const char* variable = std::getenv(SoftwareBackend::ThreadsVariable);
    if (variable && *variable && !SoftwareBackend::ThreadCount(variable)) {
        throw UsageError(fmt::format("{}: expected a thread count 1..{}, got '{}'", SoftwareBackend::ThreadsVariable,
                                     SoftwareBackend::MaxThreads, variable));
    }
}

// The kind of backend --renderer names.
Engine::BackendKind RendererNamed(const PlayOptions& options) {
    const std::optional<Engine::BackendKind> kind = Engine::BackendNamed(options.rendererName);
    if (!kind) throw UsageError(fmt::format("--renderer: expected software or gles, got '{}'", options.rendererName));
    return *kind;
}

// The backend --renderer names, made once here so that one this machine cannot give is a bad
// argument before anything runs.
void ResolveRenderer(PlayOptions& options) {
    // First, because the trial backend below is already made with the thread count set here.
    ResolveThreads(options);
    options.renderer = RendererNamed(options);
    try {
        // The result is dropped at once; what counts is whether making it throws. The session
        // makes its own from options.renderer.
        Engine::MakeBackend(options.renderer);
    } catch (const Engine::BackendUnavailableError& error) {
        throw UsageError(fmt::format("--renderer {}: {}", options.rendererName, error.what()));
    }
}

// A window draws as a phone does, through OpenGL ES in its own context, unless told otherwise; the
// backend is made with the window (WindowBackend).
void ResolveWindowRenderer(const CLI::App& command, PlayOptions& options, WindowOptions& window) {
    ResolveThreads(options);
    // rendererName starts out as software, so its text cannot show whether the user asked for
    // that; the option's count can.
    window.rendererNamed = command.get_option("--renderer")->count() > 0;
    // Without the option the name is ignored and OpenGL ES is tried, with software as
    // WindowBackend's fallback.
    options.renderer = window.rendererNamed ? RendererNamed(options) : Engine::BackendKind::Gles;
}

// What the phone and its scene start as, the same for a script and a window.
void AddStrictFlag(CLI::App& command, PlayOptions& options) {
    command.add_flag("--strict", options.strict,
                     "Fail (exit 1) when an error line is logged that no 'expect log error' of the script names");
}

void AddPhoneOptions(CLI::App& command, PlayOptions& options, std::optional<std::string>& entry,
                     std::optional<std::string>& startPage) {
    // The entry class and the page are kept as plain texts, since checking them needs the classes
    // main registers after parsing.
    command.add_option("--entry", entry, "The entry class to start in place of the scene's entry object");
    command.add_option("--start-page", startPage,
                       "The page the development entry opens first, by its full class name (implies --entry "
                       "VantoraDevApp)");
    command.add_option("--trace", options.traceFile, "Write what happened as JSON lines to FILE");
    command.add_option("--screen", options.screen,
                       fmt::format("Screen size in pixels as held at start, WxH, each side at most {} (default "
                                   "1080x2340)",
                                   Sim::SimScreen::MaxSide));
}

// The entry an --entry or --start-page asks for.
void ResolveEntry(const std::optional<std::string>& entry, const std::optional<std::string>& startPage,
                  PlayOptions& options) {
    if (!entry && !startPage) return;
    try {
        options.entry.emplace(entry, startPage);
    } catch (const Engine::ArgumentError& error) {
        throw UsageError(error.what());
    }
}

// An empty --data-dir would put the app's files in whatever folder vantora runs in.
void ResolveDataDir(const CLI::App& command, PlayOptions& options) {
    // The count tells --data-dir '' from no option at all, as dataDir is empty in both cases.
    if (command.count("--data-dir") > 0 && options.dataDir.empty()) {
        throw UsageError("--data-dir: expected a folder, got ''");
    }
    // Worked out only when needed, so a given --data-dir works even with neither HOME nor
    // XDG_DATA_HOME set.
    if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
}

}  // namespace

int main(int argc, char** argv) {
    Sim::ProcessMemory::HandBackLargeBlocks();
    CLI::App app{"vantora runs the Vantora AR app on a simulated phone: headless, deterministic, 1/60 s frames."};
    app.set_version_flag("--version", "vantora " VANTORA_VERSION);
    // Exactly one command per call. The dispatch below depends on it: what is not run, soak or
    // play must be demo.
    app.require_subcommand(1, 1);

    // Each command has its own options, which stay in scope until main returns, because the parser
    // writes to them by reference.
    PlayOptions run;
    run.outDir = "vantora-out";
    SetDefaultContentDir(run);
    // Shared by run and play, which works since one command is parsed per call.
    std::optional<std::string> entry;
    std::optional<std::string> startPage;
    CLI::App* runCommand = app.add_subcommand("run",
                                              "Play a scenario script. Exit 0: every expect held; 1: an expect "
                                              "failed; 2: the script or the arguments are wrong.");
    runCommand->add_option("script", run.script, "The scenario (.scn)")->required();
    runCommand->add_option("--scene", run.scene, "The scene to start when the script names none")
        ->capture_default_str();
    AddPhoneOptions(*runCommand, run, entry, startPage);
    runCommand
        ->add_option("--max-time", run.maxSeconds,
                     "The most game time in seconds the script's lines may span together; a longer script is "
                     "refused before it plays")
        ->capture_default_str();
    AddStrictFlag(*runCommand, run);
    AddTrackingOption(*runCommand, run, "seed 1");
    AddPlayOptions(*runCommand, run);

    PlayOptions demo;
    // Relative to the content folder; joined to it after parsing, when --content is known.
    demo.script = "scenarios/demo.scn";
    demo.outDir = "vantora-out";
    SetDefaultContentDir(demo);
    CLI::App* demoCommand = app.add_subcommand(
        "demo", "Play the built-in visit, print what the phone shows step by step and write a picture of each step.");
    AddStrictFlag(*demoCommand, demo);
    AddTrackingOption(*demoCommand, demo, "seed 1");
    AddPlayOptions(*demoCommand, demo);

    PlayOptions soak;
    soak.outDir = "vantora-out";
    SetDefaultContentDir(soak);
    // Filled by --steps, --seed and --scene, while the options shared with the other commands sit
    // in soak. Soak adds the landmarks, replay file, renderer and rooms later.
    Sim::SoakOptions walk;
    CLI::App* soakCommand = app.add_subcommand(
        "soak", "A seeded random user walks through the whole app; exit 1 with a replayable scenario on a fault.");
    soakCommand->add_option("--steps", walk.steps, "How many steps the walk takes")
        ->capture_default_str()
        ->check(CLI::Range(std::int64_t{1}, std::int64_t{100000000}));
    soakCommand->add_option("--seed", walk.seed, "The seed of the walk's choices")->capture_default_str();
    soakCommand->add_option("--scene", walk.scene, "The scene each visit starts")->capture_default_str();
    soakCommand->add_option("--trace", soak.traceFile, "Write what happened as JSON lines to FILE");
    AddTrackingOption(*soakCommand, soak, "the walk's seed");
    AddPlayOptions(*soakCommand, soak);

    PlayOptions windowed;
    windowed.outDir = "vantora-out";
    SetDefaultContentDir(windowed);
    WindowOptions windowOptions;
    CLI::App* windowCommand = app.add_subcommand(
        "play", fmt::format("Play the app in a desktop window in real time ({}). Exit 0 when the window closes "
                            "or the app ends; 2 when no window can be opened or the arguments are wrong.",
                            Window::WindowPlay::Keys));
    windowCommand->add_option("--scene", windowed.scene, "The scene to start")->capture_default_str();
    AddPhoneOptions(*windowCommand, windowed, entry, startPage);
    windowCommand->add_option("--room", windowOptions.room, "The virtual room the AR camera sees");
    AddTrackingOption(*windowCommand, windowed, "seed 1");
    windowCommand->add_option("--record", windowOptions.recordFile,
                              "Write the session to FILE.scn as a scenario that `vantora run` replays to the same "
                              "pictures; it ends with a snapshot FILE-end.png and the page shown expected");
    AddPlayOptions(*windowCommand, windowed);

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& success) {
        // Success is itself a ParseError, so this handler has to come first; after the other one
        // --help would exit 2.
        return app.exit(success);  // --help, --version
    } catch (const CLI::ParseError& error) {
        // Called for the message it prints; the parser's own exit code is replaced by this
        // program's.
        app.exit(error);
        return ExitInvalid;
    }

    // After parsing, so --help and --version return without it, and before ResolveEntry, which
    // looks classes and pages up by name.
    RegisterAppTypes();
    try {
        if (runCommand->parsed()) {
            ResolveEntry(entry, startPage, run);
            // isfinite is needed beside the comparison: infinity is positive, and NaN <= 0 is
            // false, so both would slip through.
            if (!std::isfinite(run.maxSeconds) || run.maxSeconds <= 0) {
                throw UsageError(
                    fmt::format("--max-time: expected a positive number of seconds, got {}", run.maxSeconds));
            }
            ResolveDataDir(*runCommand, run);
            ResolveRenderer(run);
            return Play(run, nullptr);
        }
        // A soak has no --entry or --start-page, so its scenes keep their own entry.
        if (soakCommand->parsed()) {
            ResolveDataDir(*soakCommand, soak);
            ResolveRenderer(soak);
            return Soak(soak, walk);
        }
        if (windowCommand->parsed()) {
            ResolveEntry(entry, startPage, windowed);
            ResolveDataDir(*windowCommand, windowed);
            ResolveWindowRenderer(*windowCommand, windowed, windowOptions);
            return PlayInWindow(windowed, windowOptions);
        }
        demo.script = demo.contentDir / demo.script;
        ResolveDataDir(*demoCommand, demo);
        ResolveRenderer(demo);
        // The narration shows the error lines; the rest of the log would drown it.
        Engine::Log::SetConsoleEnabled(false);
        std::cout << fmt::format("vantora demo: {}\n", demo.script.string());
        // Held back so that the memory line comes after the run and its peak covers the whole of
        // it.
        const int status = Play(demo, &std::cout);
        std::cout << fmt::format("vantora demo: peak memory {} MiB\n", Sim::ProcessMemory::PeakKb() / 1024);
        return status;
    } catch (const std::exception& error) {
        // A UsageError, or what set-up met in the environment (a file system error names its
        // path): said, never an abort.
        std::cerr << "vantora: " << error.what() << '\n';
        return ExitInvalid;
    }
}
