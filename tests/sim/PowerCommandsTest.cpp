// The simulator's power commands: what they refuse, with the reason, before acting.
#include <gtest/gtest.h>

#include <string>

#include "support/RunScenario.h"

// The scripts without an expectation would end in an error anyway, since a file that checks
// nothing is one, so the error flag alone does not prove a refusal; finding the reason in the
// output does.
TEST(PowerCommandsTest, RefusalsNameTheirReason) {
    const struct {
        const char* script;
        const char* reason;
    } cases[] = {
        {"power 0\n", "needs a running battle"},
        {"battle 0\npower 3\n", "a power slot is 0, 1 or 2, not 3"},
        {"battle 0\npower 1\n", "power slot 1 holds no power"},
        {"battle 0\nholdpower 0\n", "usage: holdpower SLOT SECONDS"},
        {"battle 0\nholdpower 0 -1\n", "a hold lasts 0 to 600 seconds"},
        {"battle 0\ndt 1e-30\nholdpower 0 1\n", "1 s at a frame time of 1e-30 s needs more than 1000000 frames"},
        {"battle 0\nexpect counter 2 5\n", "power slot 2 holds no power"},
        {"battle 0\nexpect counter 0 many\n", "the counter must be a whole number"},
    };
    for (const auto& c : cases) {
        ScenarioResult result = RunScenario(c.script);
        EXPECT_TRUE(result.error) << c.script;
        EXPECT_NE(result.output.find(c.reason), std::string::npos) << c.script << result.output;
    }
}

// The player fields are set before the battle starts, which then has power 0 in slot 0 and power 4
// in slot 1. The dump lists them in slot order: its second entry shows the 16 that `expect counter
// 1 16` reads.
TEST(PowerCommandsTest, TheDumpListsThePlacedPowersWithTheirCounters) {
    ScenarioResult result = RunScenario(
        "player powerUnlocked[4] true\nplayer powerIsSelected[4] true\nbattle 0\nexpect counter 1 16\ndump\n");
    EXPECT_FALSE(result.error) << result.output;
    EXPECT_EQ(result.failed, 0);
    EXPECT_NE(result.output.find("\"powers\":[{\"id\":0,\"counter\":15},{\"id\":4,\"counter\":16}]"), std::string::npos) << result.output;
}
