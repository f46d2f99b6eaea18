/*
 * Compares what a session has done and what its scene shows with what a script expects. Each Check
 * overload returns nullopt when the expectation holds, and otherwise a sentence telling what was
 * found instead. The page check goes through AppProbe, the log, link and quit checks read the
 * session, and the text and visibility checks look their object up with a SceneQuery built for
 * that call. A check judges the moment it is called and does not wait.
 */
#include "sim/Expectations.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "sim/AppProbe.h"
#include "sim/SceneQuery.h"
#include "sim/Session.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace Sim {

namespace {

using namespace Commands;

// What a failure shows of what was there: the last few entries, quoted.
std::string Listing(const std::vector<std::string>& items) {
    constexpr std::size_t shown = 5;
    std::string text;
    // With 8 items first is 3: the text opens with "... (3 more), " and then quotes items 3 to 7.
    const std::size_t first = items.size() > shown ? items.size() - shown : 0;
    if (first > 0) text = fmt::format("... ({} more), ", first);
    for (std::size_t i = first; i < items.size(); ++i) {
        // Compared with first, not 0, since the prefix already ends in a comma.
        if (i > first) text += ", ";
        text += fmt::format("\"{}\"", items[i]);
    }
    return text;
}

}  // namespace

// For use after a failed Find. A count above zero means the name exists but too few objects bear
// it, as in "only 2 active objects named" and the name.
std::string Expectations::Missing(const Target& target, int activeCount) {
    if (activeCount == 0) return fmt::format("no active object named {}", target.name);
    return fmt::format("only {} active object{} named {}", activeCount, activeCount == 1 ? "" : "s", target.name);
}

std::optional<std::string> Expectations::Check(const ExpectPage& expect) const {
    const AppProbe::TopPage top = AppProbe::Top();
    switch (top.state) {
        case AppProbe::Page::NoApplication: return "no page framework application is running";
        case AppProbe::Page::NoPage: return "the root navigator has no page";
        case AppProbe::Page::Shown: break;
    }
    // The comparison is with the class name without its namespace, so the expectation must name
    // the page that way.
    if (top.className == expect.pageClass) return std::nullopt;
    return fmt::format("the top page is {}", top.className);
}

std::optional<std::string> Expectations::Check(const ExpectLog& expect) const {
    std::vector<std::string> sameLevel;
    std::optional<Engine::LogLevel> otherLevel;
    // One pass looks for the exact line at any position in the log and collects near misses for
    // the message: other lines of the same level, and the same text at another level, where the
    // last one found wins.
    for (const Engine::LogRecord& record : session_.Logs().Records()) {
        if (record.level == expect.level && record.text == expect.text) return std::nullopt;
        if (record.level == expect.level) sameLevel.push_back(record.text);
        if (record.text == expect.text) otherLevel = record.level;
    }
    // Reported ahead of the list, because the right text at the wrong level is the closer miss.
    if (otherLevel) {
        return fmt::format("the line was written as {}, not {}", Engine::ToString(*otherLevel),
                           Engine::ToString(expect.level));
    }
    if (sameLevel.empty()) return fmt::format("no {} line was written", Engine::ToString(expect.level));
    return fmt::format("not written; the {} lines were {}", Engine::ToString(expect.level), Listing(sameLevel));
}

std::optional<std::string> Expectations::Check(const ExpectLink& expect) const {
    const std::vector<std::string>& links = session_.Phone().App().OpenedLinks();
    // The whole address must match, but it may be any link in the list, not just the latest.
    if (std::find(links.begin(), links.end(), expect.url) != links.end()) return std::nullopt;
    if (links.empty()) return "no link was opened";
    return "the links opened were " + Listing(links);
}

std::optional<std::string> Expectations::Check(const ExpectQuit&) const {
    if (session_.Ended()) return std::nullopt;
    return "the app has not asked to end";
}

std::optional<std::string> Expectations::Check(const ExpectText& expect) const {
    const SceneQuery query(session_.GetScene());
    const Engine::GameObject* object = query.Find(expect.target);
    // The count goes by name alone, which lets Missing tell an absent name from one with too few
    // objects.
    if (!object) return Missing(expect.target, query.CountActive(expect.target.name));
    const Engine::UI::Text* text = SceneQuery::TextOf(*object);
    // The object was found here, so the message gives its full path instead of the name asked for.
    if (!text) return fmt::format("{} has no active text on it or beneath it", object->Path());
    if (text->GetText() == expect.text) return std::nullopt;
    return fmt::format("reads \"{}\"", text->GetText());
}

std::optional<std::string> Expectations::Check(const ExpectVisible& expect) const {
    const SceneQuery query(session_.GetScene());
    const Engine::GameObject* object = query.Find(expect.target);
    if (!object) return Missing(expect.target, query.CountActive(expect.target.name));
    if (SceneQuery::IsVisible(*object)) return std::nullopt;
    // Two causes are told apart: graphics switched off are named first, and an invisible object
    // without that is put down to its alpha.
    if (SceneQuery::GraphicsOff(*object)) return fmt::format("{} draws nothing: its graphics are off", object->Path());
    return fmt::format("{} is faded out (alpha 0)", object->Path());
}

std::optional<std::string> Expectations::Check(const ExpectHidden& expect) const {
    const SceneQuery query(session_.GetScene());
    const Engine::GameObject* object = query.Find(expect.target);
    // An object that cannot be found counts as hidden, so this check, unlike the visible one, also
    // passes for a name the scene does not have.
    if (!object || !SceneQuery::IsVisible(*object)) return std::nullopt;
    // The alpha shown is the effective one, worked out for the object by CanvasGroup.
    return fmt::format("{} is shown (alpha {:g})", object->Path(), Engine::UI::CanvasGroup::EffectiveAlpha(*object));
}

}  // namespace Sim
