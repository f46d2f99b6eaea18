/*
 * Parses, writes back and plays the line that gives the phone's AR tracking its virtual room.
 */
#include "sim/commands/Room.h"

#include "engine/content/ContentError.h"
#include "sim/Session.h"
#include "sim/commands/CommandLine.h"
#include "sim/commands/ScriptLine.h"
#include "sim/commands/StepContext.h"
#include "sim/room/RoomReader.h"

#include <fmt/format.h>

namespace Sim::Commands {

Room Room::Parse(const CommandLine& line) {
    line.RequireCount(1, 1, "NAME");
    return Room{line.FileName(0)};
}

std::string Room::ToScript() const { return ScriptLine(keyword).Word(name).Text(); }

void Room::Play(StepContext& step) const {
    try {
        // Load finishes before SetRoom is called, so a room that fails to load leaves the earlier
        // one in place. Exceptions other than ContentError pass through.
        step.GetSession().Phone().Tracking().SetRoom(RoomReader::Load(name));
    } catch (const Engine::ContentError& error) {
        step.Refuse(fmt::format("cannot load the room {}: {}", CommandLine::Shown(name), error.what()));
    }
}

}  // namespace Sim::Commands
