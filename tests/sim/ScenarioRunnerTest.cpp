#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/RunScenario.h"

namespace {
using Result = ScenarioResult;

TEST(ScenarioRunner, ExpectationsCountAndFailuresNameTheirLine) {
    Result r = RunScenario("battle 0\nexpect turns 0\nexpect turns 5   # wrong on purpose\nexpect screen battleScreen\n");
    EXPECT_EQ(r.passed, 2);
    EXPECT_EQ(r.failed, 1);
    EXPECT_FALSE(r.error);
    EXPECT_NE(r.output.find("FAIL t.scn:3: expected 5, got 0"), std::string::npos) << r.output;
}

// The first failed expectation of a file shows the battle's last steps; a file that passes
// prints nothing but its count.
TEST(ScenarioRunner, AFailureShowsTheBattlesLastStepsOnce) {
    const std::string merge =
        "battle 0\nboard\nStone:9 Stone:9 Stone:9 Stone:9 Stone:9\nStone:9 Stone:9 Stone:9 Stone:9 Stone:9\n"
        "Stone:9 Stone:9 Stone:9 Stone:9 Stone:9\nStone:9 Stone:9 Stone:9 Stone:9 Stone:9\n"
        "Stone:9 Stone:9 Stone:9 Stone:9 Stone:9\nBones:1 Bones:1 Stone:9 Stone:9 Stone:9\ndrag 0 0 right\nframes 3\n";
    Result r = RunScenario(merge + "expect turns 5\nexpect turns 6\n");
    EXPECT_EQ(r.failed, 2);
    size_t shown = r.output.find("the battle's last steps:");
    ASSERT_NE(shown, std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("the battle's last steps:", shown + 1), std::string::npos) << "once per file:\n" << r.output;
    EXPECT_NE(r.output.find("WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_NOT_PENDING -> MEGRING_ITEMS (BattleInput/TryToMergeItems)"),
              std::string::npos)
        << r.output;

    Result quiet = RunScenario(merge + "idle\nexpect turns 1\n");
    EXPECT_EQ(quiet.failed, 0) << quiet.output;
    EXPECT_EQ(quiet.output.find("steps"), std::string::npos) << quiet.output;
}

TEST(ScenarioRunner, MalformedCommandsEndTheFileWithAReason) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"frobnicate\nexpect turns 0\n", "ERROR t.scn:1: unknown command 'frobnicate'"},
        {"frames many\n", "ERROR t.scn:1: the number of frames must be a whole number, not 'many'"},
        {"battle 0\nexpect state SLEEPING\n", "ERROR t.scn:2: unknown battle state 'SLEEPING'"},
        {"battle 0\nplace 7 0 Coin\n", "lies outside the board"},
        {"battle 0\nplace 0 0 Dragon\n", "unknown item type 'Dragon'"},
        {"battle 0\nboard\n. . . . .\n. . .\n", "ERROR t.scn:4: a board line needs 5 cells"},
        {"start\nseed 1\ndata /tmp/x\n", "data belongs before the game starts"},
        {"expect turns 0\n", ""},  // needs the battle data, which the start-up makes: no error
    };
    for (const Case& c : cases) {
        Result r = RunScenario(c.script);
        if (*c.message) {
            EXPECT_TRUE(r.error) << c.script;
            EXPECT_NE(r.output.find(c.message), std::string::npos) << c.script << "\n" << r.output;
            EXPECT_EQ(r.passed + r.failed, 0) << "the file ends at the error: " << c.script;
        }
    }
}

TEST(ScenarioRunner, DumpIsOneJsonLineWithTheBoard) {
    Result r = RunScenario("seed 4\nbattle 0\ndump\n");
    ASSERT_FALSE(r.error) << r.output;
    std::string line = r.output.substr(0, r.output.find('\n'));
    EXPECT_EQ(line.front(), '{');
    EXPECT_EQ(line.back(), '}');
    for (const char* field : {"\"screen\":\"battleScreen\"", "\"state\":\"WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_NOT_PENDING\"",
                              "\"timers\":[", "\"turn\":0", "\"board\":[[", "\"weapon\":null", "\"log\":["})
        EXPECT_NE(line.find(field), std::string::npos) << field;
}

TEST(ScenarioRunner, TheSameSeedGivesTheSameBoard) {
    Result first = RunScenario("seed 11\nbattle 0\ndump\n");
    Result second = RunScenario("seed 11\nbattle 0\ndump\n");
    Result other = RunScenario("seed 12\nbattle 0\ndump\n");
    auto board = [](const std::string& out) { return out.substr(out.find("\"board\""), out.find("\"powers\"") - out.find("\"board\"")); };
    EXPECT_EQ(board(first.output), board(second.output));
    EXPECT_NE(board(first.output), board(other.output));
}

TEST(ScenarioRunner, LogExpectationsLookAtLinesSinceTheLastOne) {
    Result r = RunScenario("battle 0\nplace 0 0 Coin\nplace 0 0 Zombie1:3\nexpect nolog ERROR!\nexpect log showing\n");
    EXPECT_EQ(r.passed, 1) << r.output;
    EXPECT_EQ(r.failed, 1) << r.output;  // nothing showed a colour explosion
}
}  // namespace
