/*
 * Writes an indented account of each scenario step to a stream. Tapped and Pictured only store
 * what happened during a step, and the next Describe prints and clears it. Logs, native calls and
 * links are read from growing lists, each with a counter of how far it has been told, so an entry
 * is looked at once. Page and texts are compared with what was last printed.
 */
#include "sim/StepNarrator.h"

#include "sim/AppProbe.h"
#include "sim/SceneQuery.h"
#include "sim/Session.h"
#include "sim/SimNativeBridge.h"

#include "engine/core/GameObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Sim {

namespace {

// The share helper's calls that hand a file to another app: the argument holding its path.
struct Handover {
    std::string_view method;
    std::size_t pathArg;
    std::string_view told;
};
// For share, index 2 picks the path out of ("", text, path, "", 1).
constexpr Handover Handovers[] = {
    {"share", 2, "the share sheet opens with"},  // share("", text, path, "", 1)
    {"addToPublicMediaAndView", 0, "the gallery adds"},
};

}  // namespace

void StepNarrator::Tapped(const std::string&, const Engine::GameObject* receiver) {
    // A tap that hit no object is stored as a word, because an empty name means the step had no
    // tap at all.
    tapped_ = receiver ? receiver->Name() : "nothing";
}

void StepNarrator::Pictured(const std::filesystem::path& file) { picture_ = file; }

void StepNarrator::Describe(const ScenarioCommand& command) {
    out_ << fmt::format("{:>3}. {}\n", ++step_, command.ToScript());
    // Taking the name out empties it, so a later step without a tap does not repeat it.
    if (!tapped_.empty()) out_ << fmt::format("     the touch went to: {}\n", std::exchange(tapped_, {}));
    if (!picture_.empty()) out_ << fmt::format("     picture: {}\n", std::exchange(picture_, {}).string());
    const std::vector<Engine::LogRecord>& logs = session_.Logs().Records();
    // The counter moves past records of other levels too; only errors are printed.
    for (; logsTold_ < logs.size(); ++logsTold_) {
        if (logs[logsTold_].level == Engine::LogLevel::Error) out_ << "     error: " << logs[logsTold_].text << '\n';
    }
    TellHandedOver();
    if (std::holds_alternative<Commands::Rotate>(command.action)) {
        const SimScreen& screen = session_.Phone().Screen();
        out_ << fmt::format("     the screen is {}x{}, {}\n", screen.Width(), screen.Height(),
                            Engine::ToString(screen.Orientation()));
    }
    // The remembered page and texts are left alone here, so the next loaded scene is compared with
    // what was last printed.
    if (!session_.IsLoaded()) return;
    const AppProbe::TopPage top = AppProbe::Top();
    if (top.className != page_) {
        page_ = top.className;
        out_ << fmt::format("     page: {}\n", page_.empty() ? "none" : page_);
    }
    std::vector<std::string> texts = SceneQuery(session_.GetScene()).VisibleTexts();
    // This return skips the rest of the method, so anything to be told at each step belongs above
    // it. Before any text has been shown, an empty screen prints nothing; "no text" appears only
    // once texts have gone.
    if (texts == shown_) return;
    std::string line = "     on screen:";
    for (std::size_t i = 0; i < texts.size(); ++i) line += (i == 0 ? " " : " | ") + texts[i];
    if (texts.empty()) line += " no text";
    out_ << line << '\n';
    shown_ = std::move(texts);
}

void StepNarrator::TellHandedOver() {
    const std::vector<NativeCall>& calls = session_.Phone().Native().Calls();
    for (; nativeTold_ < calls.size(); ++nativeTold_) {
        const NativeCall& call = calls[nativeTold_];
        const auto handover = std::find_if(std::begin(Handovers), std::end(Handovers),
                                           [&](const Handover& h) { return h.method == call.method; });
        if (call.className != SimNativeBridge::ShareClass || handover == std::end(Handovers)) continue;
        // A call with too few arguments, or whose path argument is not a string, is passed over
        // without a line.
        if (call.args.size() <= handover->pathArg) continue;
        if (const auto* path = std::get_if<std::string>(&call.args[handover->pathArg].second.Value())) {
            out_ << fmt::format("     {}: {}\n", handover->told, *path);
        }
    }
    const std::vector<std::string>& links = session_.Phone().App().OpenedLinks();
    for (; linksTold_ < links.size(); ++linksTold_) out_ << fmt::format("     a link opens: {}\n", links[linksTold_]);
}

}  // namespace Sim
