// vantora: runs the app on the simulated phone, from a scenario script or as the built-in demo.

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "sim/ScenarioParser.h"
#include "sim/ScenarioRunner.h"
#include "sim/Session.h"
#include "sim/SimulatedPhone.h"
#include "sim/StepNarrator.h"
#include "sim/TraceWriter.h"
#include "tools/vantora/RegisterAppTypes.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int ExitInvalid = static_cast<int>(Sim::RunStatus::Invalid);

// The arguments cannot be worked with; main prints it and exits 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlayOptions {
    fs::path script;
    std::string scene = "main";
    fs::path contentDir;
    fs::path outDir;
    fs::path dataDir;
    std::optional<fs::path> traceFile;
    std::string screen;  // WxH, empty for the default phone
};

// $XDG_DATA_HOME/vantora, else ~/.local/share/vantora.
fs::path DefaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "vantora";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw UsageError("--data-dir: neither XDG_DATA_HOME nor HOME is set; give --data-dir DIR");
    return fs::path(home) / ".local" / "share" / "vantora";
}

fs::path DefaultContentDir() {
    const char* content = std::getenv("VANTORA_CONTENT");
    return content && *content ? fs::path(content) : fs::path(VANTORA_SOURCE_DIR "/content");
}

int PositivePixels(std::string_view text, std::string_view whole) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
        throw UsageError(fmt::format("--screen: expected WxH in pixels, such as 1080x2340, got '{}'", whole));
    }
    return value;
}

Sim::PhoneSettings PhoneFor(const PlayOptions& options) {
    Sim::PhoneSettings phone;
    phone.dataDir = options.dataDir;
    if (options.screen.empty()) return phone;
    const std::string_view text = options.screen;
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) PositivePixels("", text);
    phone.width = PositivePixels(text.substr(0, x), text);
    phone.height = PositivePixels(text.substr(x + 1), text);
    if (std::min(phone.width, phone.height) <= phone.topInset) {
        throw UsageError(fmt::format("--screen: {} is too small for the {}-pixel notch inset", text, phone.topInset));
    }
    return phone;
}

std::string ReadScript(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw UsageError(fmt::format("cannot read the script {}", path.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Plays the script; the demo passes a narration stream. Returns the exit code.
int Play(const PlayOptions& options, std::ostream* narration) {
    if (!fs::is_directory(options.contentDir)) {
        throw UsageError(fmt::format("--content: {} is not a folder", options.contentDir.string()));
    }
    const Sim::PhoneSettings phoneSettings = PhoneFor(options);
    std::vector<Sim::ScenarioCommand> commands;
    try {
        commands = Sim::ScenarioParser::Parse(ReadScript(options.script));
    } catch (const Sim::ScenarioError& error) {
        std::cerr << error.what() << '\n';
        return ExitInvalid;
    }

    std::error_code error;
    fs::create_directories(options.dataDir, error);
    if (error) {
        throw UsageError(fmt::format("--data-dir: cannot create {}: {}", options.dataDir.string(), error.message()));
    }
    std::ofstream traceFile;
    if (options.traceFile) {
        traceFile.open(*options.traceFile, std::ios::binary | std::ios::trunc);
        if (!traceFile) throw UsageError(fmt::format("--trace: cannot write {}", options.traceFile->string()));
    }

    Engine::Resources::SetContentRoot(options.contentDir);
    RegisterAppTypes();
    Sim::SimulatedPhone phone(phoneSettings);
    std::unique_ptr<Sim::TraceWriter> trace =
        options.traceFile ? std::make_unique<Sim::TraceWriter>(traceFile) : nullptr;
    Sim::Session session(phone, Sim::Session::ContentScenes(), trace.get());
    Sim::ScenarioRunner runner(session, {options.scene, options.outDir}, std::cerr);
    Sim::StepNarrator narrator(session, narration ? *narration : std::cout);
    if (narration) {
        runner.OnStep.Add(&narrator, &Sim::StepNarrator::Describe);
        runner.OnTap.Add(&narrator, &Sim::StepNarrator::Tapped);
        runner.OnSnapshot.Add(&narrator, &Sim::StepNarrator::Pictured);
    }
    return static_cast<int>(runner.Run(commands));
}

void AddPlayOptions(CLI::App& command, PlayOptions& options) {
    command.add_option("--out", options.outDir, "Folder for the pictures that snapshot lines write")
        ->capture_default_str();
    command.add_option("--data-dir", options.dataDir,
                       "The app's persistent data folder (default: vantora under the XDG data home)");
    command
        .add_option("--content", options.contentDir,
                    "The content folder (default: $VANTORA_CONTENT, else the source tree's)")
        ->capture_default_str();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"vantora runs the Vantora AR app on a simulated phone: headless, deterministic, 1/60 s frames."};
    app.set_version_flag("--version", "vantora " VANTORA_VERSION);
    app.require_subcommand(1, 1);

    PlayOptions run;
    run.outDir = "vantora-out";
    run.contentDir = DefaultContentDir();
    std::optional<std::string> entry;
    std::optional<std::string> startPage;
    std::string traceFile;
    CLI::App* runCommand = app.add_subcommand("run",
                                              "Play a scenario script. Exit 0: every expect held; 1: an expect "
                                              "failed; 2: the script or the arguments are wrong.");
    runCommand->add_option("script", run.script, "The scenario (.scn)")->required();
    runCommand->add_option("--scene", run.scene, "The scene to start when the script names none")
        ->capture_default_str();
    runCommand->add_option("--entry", entry, "The entry class the scene starts with");
    runCommand->add_option("--start-page", startPage, "The first page the development entry opens");
    runCommand->add_option("--trace", traceFile, "Write what happened as JSON lines to FILE");
    runCommand->add_option("--screen", run.screen, "Screen size in pixels as held at start, WxH (default 1080x2340)");
    AddPlayOptions(*runCommand, run);

    PlayOptions demo;
    demo.script = "scenarios/demo.scn";
    demo.outDir = "vantora-out";
    demo.contentDir = DefaultContentDir();
    CLI::App* demoCommand = app.add_subcommand(
        "demo", "Play the built-in visit, print what the phone shows step by step and write a picture of each step.");
    AddPlayOptions(*demoCommand, demo);

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& success) {
        return app.exit(success);  // --help, --version
    } catch (const CLI::ParseError& error) {
        app.exit(error);
        return ExitInvalid;
    }

    try {
        if (runCommand->parsed()) {
            if (entry) throw UsageError("--entry: not available yet");
            if (startPage) throw UsageError("--start-page: not available yet");
            if (!traceFile.empty()) run.traceFile = traceFile;
            if (run.dataDir.empty()) run.dataDir = DefaultDataDir();
            return Play(run, nullptr);
        }
        demo.script = demo.contentDir / demo.script;
        if (demo.dataDir.empty()) demo.dataDir = DefaultDataDir();
        Engine::Log::SetConsoleEnabled(false);
        std::cout << fmt::format("vantora demo: {}\n", demo.script.string());
        return Play(demo, &std::cout);
    } catch (const UsageError& error) {
        std::cerr << "vantora: " << error.what() << '\n';
        return ExitInvalid;
    }
}
