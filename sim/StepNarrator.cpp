#include "sim/StepNarrator.h"

#include "sim/AppProbe.h"
#include "sim/SceneQuery.h"
#include "sim/Session.h"

#include "engine/core/GameObject.h"

#include <fmt/format.h>

#include <utility>

namespace Sim {

void StepNarrator::Tapped(const std::string&, const Engine::GameObject* receiver) {
    tapped_ = receiver ? receiver->Name() : "nothing";
}

void StepNarrator::Pictured(const std::filesystem::path& file) { picture_ = file; }

void StepNarrator::Describe(const ScenarioCommand& command) {
    out_ << fmt::format("{:>3}. {}\n", ++step_, command.ToScript());
    if (!tapped_.empty()) out_ << fmt::format("     the touch went to: {}\n", std::exchange(tapped_, {}));
    if (!picture_.empty()) out_ << fmt::format("     picture: {}\n", std::exchange(picture_, {}).string());
    const std::vector<Engine::LogRecord>& logs = session_.Logs().Records();
    for (; logsTold_ < logs.size(); ++logsTold_) {
        if (logs[logsTold_].level == Engine::LogLevel::Error) out_ << "     error: " << logs[logsTold_].text << '\n';
    }
    if (std::holds_alternative<Commands::Rotate>(command.action)) {
        const SimScreen& screen = session_.Phone().Screen();
        out_ << fmt::format("     the screen is {}x{}, {}\n", screen.Width(), screen.Height(),
                            Engine::ToString(screen.Orientation()));
    }
    if (!session_.IsLoaded()) return;
    const AppProbe::TopPage top = AppProbe::Top();
    if (top.className != page_) {
        page_ = top.className;
        out_ << fmt::format("     page: {}\n", page_.empty() ? "none" : page_);
    }
    std::vector<std::string> texts = SceneQuery(session_.GetScene()).VisibleTexts();
    if (texts == shown_) return;
    std::string line = "     on screen:";
    for (std::size_t i = 0; i < texts.size(); ++i) line += (i == 0 ? " " : " | ") + texts[i];
    if (texts.empty()) line += " no text";
    out_ << line << '\n';
    shown_ = std::move(texts);
}

}  // namespace Sim
