#pragma once

#include "sim/ScenarioCommand.h"

#include <optional>
#include <string>

namespace Sim {

class Session;

// Checks the scenario's expect lines against the running session. Each check returns nothing
// when the expectation holds, else what was found instead, worded for the line's failure
// message ("reads \"1\"", "no active object named NextButton").
class Expectations {
public:
    explicit Expectations(const Session& session) : session_(session) {}

    std::optional<std::string> Check(const Commands::ExpectPage& expect) const;
    std::optional<std::string> Check(const Commands::ExpectLog& expect) const;
    std::optional<std::string> Check(const Commands::ExpectLink& expect) const;
    std::optional<std::string> Check(const Commands::ExpectQuit& expect) const;
    std::optional<std::string> Check(const Commands::ExpectText& expect) const;
    std::optional<std::string> Check(const Commands::ExpectVisible& expect) const;
    std::optional<std::string> Check(const Commands::ExpectHidden& expect) const;

    // "no active object named Row" or "only 1 active object named Row", for a target not found.
    static std::string Missing(const Target& target, int activeCount);

private:
    const Session& session_;
};

}  // namespace Sim
