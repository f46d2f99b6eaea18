/*
 * Searches the calls recorded by the phone's native bridge for a share of the expected file. Play
 * turns the script's path into a full one, and Found compares it with the path argument of each
 * share call, stopping at the first match. When none matches, the paths that were shared are
 * listed in the failure.
 */
#include "sim/commands/ExpectShare.h"

#include "sim/Session.h"
#include "sim/SimNativeBridge.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/Listing.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"

#include <filesystem>
#include <optional>
#include <variant>
#include <vector>

namespace Sim::Commands {

namespace {

constexpr std::size_t PathArg = 2;  // share(_, text, path, _, _)

// What was found instead; nothing when the expectation holds.
std::optional<std::string> Found(const std::string& path, const Session& session) {
    std::vector<std::string> shared;
    for (const NativeCall& call : session.Phone().Native().Calls()) {
        if (call.className != SimNativeBridge::ShareClass || call.method != "share") continue;
        // A share call with too few arguments, or with something other than a string as its path,
        // is passed over and does not appear in the failure's list.
        if (call.args.size() <= PathArg) continue;
        const auto* given = std::get_if<std::string>(&call.args[PathArg].second.Value());
        if (!given) continue;
        // The match is by exact text, so two spellings of the same file differ. One matching call
        // is enough, whatever else was shared.
        if (*given == path) return std::nullopt;
        shared.push_back(*given);
    }
    if (shared.empty()) return "nothing was shared";
    return "the files shared were " + Listing(shared);
}

}  // namespace

ExpectShare ExpectShare::Parse(const CommandLine& line) {
    line.RequireCount(1, 1, "\"PATH\"");
    return ExpectShare{line.Text(0)};
}

std::string ExpectShare::ToScript() const { return ScriptLine(keyword).Quoted(path).Text(); }

void ExpectShare::Play(StepContext& step) const {
    Session& session = step.GetSession();
    const std::filesystem::path given(path);
    // With a data folder of /data/app, `report.pdf` becomes /data/app/report.pdf. An absolute path
    // is compared as written.
    const std::string full = given.is_absolute()
                                 ? path
                                 : (std::filesystem::path(session.Phone().App().PersistentDataPath()) / given).string();
    step.Expect(Found(full, session));
}

}  // namespace Sim::Commands
