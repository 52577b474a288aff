#pragma once
// Runs a scenario script given as text, as `gloamvat-sim run` would, and keeps what it said.
#include <sstream>
#include <string>

#include "app/sim/ScenarioRunner.h"

struct ScenarioResult {
    std::string output;
    int passed, failed;
    bool error;
};

inline ScenarioResult RunScenario(const std::string& script) {
    std::ostringstream out;
    ScenarioRunner runner(out);
    std::istringstream in(script);
    runner.RunScript("t.scn", in);
    return {out.str(), runner.passed(), runner.failed(), runner.hadError()};
}
