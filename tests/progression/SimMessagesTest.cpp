// The simulator's view of the notices: `expect message` and `expect nomessage`, and the dump's
// "messages" since the last dump.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/RunScenario.h"

namespace {
using Result = ScenarioResult;

// Runs short scripts through the simulator and checks the pass and fail counts, the error flag and
// the printed output. Scripts raise notices by setting a score in a battle, then test them with
// expectations or print them with dumps. Expectations use up notices in queue order, while a dump
// lists those raised since the dump before it. Count supports the dump test by counting how often
// a text occurs in the output.
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}
}  // namespace

TEST(SimMessages, ExpectationsFollowTheOrderOfTheNotices) {
    // A match also passes over the notices before it. In the second case the queue is dungeon,
    // hero, power: finding the power leaves no hero to match, which gives one pass and one
    // failure.
    const struct {
        const char* script;
        int passed, failed;
    } cases[] = {
        // 150 in dungeon 0: dungeon 2, the Wanderer, power 1, in that order.
        {"battle 0\nset score 150\nexpect message New dungeon unlocked (Dungeon 2)\nexpect message New hero unlocked (Wanderer)\n"
         "expect message New power unlocked!\n",
         3, 0},
        {"battle 0\nset score 150\nexpect message New power unlocked!\nexpect message New hero unlocked (Wanderer)\n", 1, 1},
        // Each notice is matched once.
        {"battle 0\nset score 45\nexpect message New power unlocked!\nexpect message New power unlocked!\n", 1, 1},
        // The whole text, not a part of it.
        {"battle 0\nset score 45\nexpect message New power\n", 0, 1},
        {"battle 0\nset score 45\nexpect nomessage New power unlocked!\n", 0, 1},
        {"battle 0\nset score 45\nexpect message New power unlocked!\nexpect nomessage New power unlocked!\n", 2, 0},
        {"battle 0\nexpect nomessage New power unlocked!\n", 1, 0},
    };
    for (const auto& c : cases) {
        Result r = RunScenario(c.script);
        // A failed expectation is a result, not a script error, so the flag stays false even in
        // the cases that expect failures.
        EXPECT_FALSE(r.error) << c.script << r.output;
        EXPECT_EQ(r.passed, c.passed) << c.script << r.output;
        EXPECT_EQ(r.failed, c.failed) << c.script << r.output;
    }
}

TEST(SimMessages, FailureNamesWhatWasQueued) {
    Result r = RunScenario("battle 0\nset score 45\nexpect message Something else\n");
    // The failure names the script line of the expectation, here the third, and quotes the notice
    // that was waiting.
    EXPECT_NE(r.output.find("FAIL t.scn:3: expected a message \"Something else\", got \"New power unlocked!\""), std::string::npos)
        << r.output;
}

TEST(SimMessages, MessageWithoutTextIsAnError) {
    Result r = RunScenario("battle 0\nexpect message\n");
    // A missing text is a usage error and sets the flag, unlike an expectation that does not hold.
    EXPECT_TRUE(r.error);
    EXPECT_NE(r.output.find("ERROR t.scn:2: usage: expect message TEXT..."), std::string::npos) << r.output;
}

TEST(SimMessages, DumpListsTheNoticesSinceTheLastDump) {
    // Score 45 unlocks the power and score 100 the hero. Nothing happens between the first two
    // dumps, so the second must be empty.
    Result r = RunScenario("battle 0\nset score 45\ndump\ndump\nset score 100\ndump\nexpect score 100\n");
    ASSERT_FALSE(r.error) << r.output;
    std::istringstream lines(r.output);
    // Each dump prints one line, and the dumps are the first output of this script, so the first
    // three lines belong to them in order.
    std::string first, second, third;
    std::getline(lines, first);
    std::getline(lines, second);
    std::getline(lines, third);
    EXPECT_NE(first.find("\"messages\":[\"New power unlocked!\"]"), std::string::npos) << first;
    EXPECT_NE(second.find("\"messages\":[]"), std::string::npos) << second;
    EXPECT_NE(third.find("\"messages\":[\"New hero unlocked (Wanderer)\"]"), std::string::npos) << third;
    // Searching the whole output shows that the notice is not repeated in a later dump.
    EXPECT_EQ(Count(r.output, "New power unlocked!"), 1u);
}

// Every file is a new game: its notices start afresh.
TEST(SimMessages, EachScriptStartsWithoutNotices) {
    // This run's result is ignored. It only leaves a notice behind that the next script must not
    // see.
    RunScenario("battle 0\nset score 45\n");
    Result r = RunScenario("battle 0\ndump\nexpect nomessage New power unlocked!\n");
    EXPECT_NE(r.output.find("\"messages\":[]"), std::string::npos) << r.output;
    EXPECT_EQ(r.passed, 1) << r.output;
}
