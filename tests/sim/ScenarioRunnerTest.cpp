/*
 * Each test hands a whole script to RunScenario and judges the ScenarioResult it gets back: the
 * counts of passed and failed expectations, the error flag and the printed output. A failed
 * expectation is only counted and the script runs on, while a line the runner refuses sets the
 * error flag and ends the script, so the tests check counts and flag separately. Messages name the
 * script as t.scn with a line number counted from 1, so adding or removing a script line shifts
 * the numbers expected here.
 */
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
    // The last board line is row 0: `drag 0 0 right` pulls the Bones at (0, 0) onto the Bones at
    // (1, 0), the only such pair among the stones. The script stops 3 frames after the drag, so
    // each use below can choose whether the move plays out before it is checked.
    const std::string merge =
        "skiptutorial\nbattle 0\nboard\nStone:9 Stone:9 Stone:9 Stone:9 Stone:9\nStone:9 Stone:9 Stone:9 Stone:9 Stone:9\n"
        "Stone:9 Stone:9 Stone:9 Stone:9 Stone:9\nStone:9 Stone:9 Stone:9 Stone:9 Stone:9\n"
        "Stone:9 Stone:9 Stone:9 Stone:9 Stone:9\nBones:1 Bones:1 Stone:9 Stone:9 Stone:9\ndrag 0 0 right\nframes 3\n";
    // One move cannot bring the turn count to 5 or 6, so both expectations fail; it takes two
    // failures to show that the steps are printed for the first one only.
    Result r = RunScenario(merge + "expect turns 5\nexpect turns 6\n");
    EXPECT_EQ(r.failed, 2);
    size_t shown = r.output.find("the battle's last steps:");
    ASSERT_NE(shown, std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("the battle's last steps:", shown + 1), std::string::npos) << "once per file:\n" << r.output;
    EXPECT_NE(r.output.find("WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_NOT_PENDING -> MEGRING_ITEMS (BattleInput/TryToMergeItems)"),
              std::string::npos)
        << r.output;

    // Here idle lets the merge finish, after which the one move counts as one turn. The search is
    // for the bare word "steps", so it would catch the heading in any wording that keeps that
    // word.
    Result quiet = RunScenario(merge + "idle\nexpect turns 1\n");
    EXPECT_EQ(quiet.failed, 0) << quiet.output;
    EXPECT_EQ(quiet.output.find("steps"), std::string::npos) << quiet.output;
}

// Every line the runner must refuse, and what it says. The file ends at the error, before the
// expectation after it. A value that the game's own setters and rules take in is let through
// (tests/scenarios/values_out_of_range.scn); only what the game cannot take is refused, so nothing
// out of range reaches the game's arithmetic.
TEST(ScenarioRunner, BadLinesEndTheFileWithAReason) {
    // The script is a std::string and not a C string because one case holds a NUL byte, at which a
    // C string would end; that case also passes its length of 16 for the same reason.
    struct Case {
        std::string script;
        std::string message;
    };
    const std::string battle = "battle 0\n";
    // This expectation must not be reached: if the runner let the bad line through, it would be
    // counted and the check for zero counts below would fail. Cases go without it where the bad
    // line is itself an expectation or where the lack of one is the error under test.
    const std::string then = "expect turns 0\n";
    const Case cases[] = {
        // Commands and their words.
        {"frobnicate\n" + then, "ERROR t.scn:1: unknown command 'frobnicate'"},
        {"frames many\n" + then, "ERROR t.scn:1: the number of frames must be a whole number, not 'many'"},
        {battle + "expect state SLEEPING\n", "ERROR t.scn:2: unknown battle state 'SLEEPING'"},
        {battle + "place 0 0 Dragon\n" + then, "ERROR t.scn:2: unknown item type 'Dragon'"},
        {battle + "board\n. . . . .\n. . .\n" + then, "ERROR t.scn:4: a board line needs 5 cells"},
        {"start\nseed 1\ndata /tmp/x\n" + then, "ERROR t.scn:3: data belongs before the game starts"},
        {"start\nskiptutorial\n" + then, "ERROR t.scn:2: skiptutorial belongs before start"},
        {"screen 100\n" + then, "ERROR t.scn:1: usage: screen W H"},
        // The file itself.
        {"", "ERROR t.scn:0: nothing was checked: the file has no expectation"},
        {"# only a comment\n\n", "ERROR t.scn:2: nothing was checked: the file has no expectation"},
        {battle + "tap 0 0\nidle\n", "ERROR t.scn:3: nothing was checked: the file has no expectation"},
        {battle + std::string("expect\0 turns 0\n", 16) + then, "ERROR t.scn:2: the line holds a NUL byte"},
        {battle + "expect log " + std::string(100000, 'x') + "\n" + then,
         "ERROR t.scn:2: the line is longer than 4096 characters"},
        // Time: no step may run without end.
        {"dt 1e-30\nwait 1\n" + then, "ERROR t.scn:2: 1 s at a frame time of 1e-30 s needs more than 1000000 frames"},
        {"wait 36000\n" + then, "ERROR t.scn:1: 36000 s at a frame time of 0.0166667 s needs more than 1000000 frames"},
        {battle + "dt 1e-30\nhold 0 0 1\n" + then, "ERROR t.scn:3: 1 s at a frame time of 1e-30 s needs more than 1000000 frames"},
        {"dt 1e-30\nidle\n" + then,
         "ERROR t.scn:2: the game did not come to wait for the player within 600 s of game time or 40000 frames"},
        // Tiles: the board is 5 x 6.
        {battle + "place 7 0 Coin\n" + then, "ERROR t.scn:2: tile (7, 0) lies outside the board"},
        {battle + "tap 9 0\n" + then, "ERROR t.scn:2: tile (9, 0) lies outside the board"},
        {battle + "tap -1 -1\n" + then, "ERROR t.scn:2: tile (-1, -1) lies outside the board"},
        {battle + "drag 2147483647 0 right\n" + then, "ERROR t.scn:2: tile (2147483647, 0) lies outside the board"},
        {battle + "drag 0 6 down\n" + then, "ERROR t.scn:2: tile (0, 6) lies outside the board"},
        {battle + "hold 2147483647 0 1\n" + then, "ERROR t.scn:2: tile (2147483647, 0) lies outside the board"},
        {battle + "expect locked 5 0 true\n", "ERROR t.scn:2: tile (5, 0) lies outside the board"},
        {battle + "expect tile 0 -1 *\n", "ERROR t.scn:2: tile (0, -1) lies outside the board"},
        {battle + "press 1e30 0\n" + then, "ERROR t.scn:2: x must lie in -100 to 100 board units, not 1e30"},
        {battle + "release 0 -101\n" + then, "ERROR t.scn:2: y must lie in -100 to 100 board units, not -101"},
        // Levels, characters, healths and counts.
        {"battle -1\n" + then, "ERROR t.scn:1: the level must lie in 0 to 59, not -1"},
        {"battle 60\n" + then, "ERROR t.scn:1: the level must lie in 0 to 59, not 60"},
        {"battle 2147483647\n" + then, "ERROR t.scn:1: the level must lie in 0 to 59, not 2147483647"},
        {battle + "set character 1000001 0\n" + then, "ERROR t.scn:2: the character must lie in -1000000 to 1000000, not 1000001"},
        {battle + "set character 0 -2147483648\n" + then,
         "ERROR t.scn:2: the character's level must lie in -1000000 to 1000000, not -2147483648"},
        {battle + "set health 1000001\n" + then, "ERROR t.scn:2: the health must lie in -1000000 to 1000000, not 1000001"},
        {battle + "set health -99999999999999999999\n" + then, "ERROR t.scn:2: the health must be a whole number"},
        {battle + "set maxhealth -1\n" + then, "ERROR t.scn:2: the maximum health must lie in 0 to 1000000, not -1"},
        {battle + "set maxhealth 2147483647\n" + then, "ERROR t.scn:2: the maximum health must lie in 0 to 1000000, not 2147483647"},
        {battle + "set score -2147483648\n" + then, "ERROR t.scn:2: the score must lie in -1000000000 to 1000000000, not -2147483648"},
        {battle + "set score 2147483647\n" + then, "ERROR t.scn:2: the score must lie in -1000000000 to 1000000000, not 2147483647"},
        {battle + "set turns -1000001\n" + then, "ERROR t.scn:2: the number of turns must lie in -1000000 to 2147483647, not -1000001"},
        {battle + "set difficulty 2147483647\n" + then, "ERROR t.scn:2: the difficulty must lie in 0 to "},
        {battle + "set bluePotionTurns 1000001\n" + then, "ERROR t.scn:2: the number of turns must lie in -1000000 to 1000000, not 1000001"},
        {battle + "place 0 0 Coin:2000000000\n" + then, "ERROR t.scn:2: the health in 'Coin:2000000000' must lie in -1000000 to 1000000"},
        {battle + "place 0 0 Coin:-1000001\n" + then, "ERROR t.scn:2: the health in 'Coin:-1000001' must lie in -1000000 to 1000000"},
        {battle + "set weapon Sword1:99999999999\n" + then,
         "ERROR t.scn:2: the health in 'Sword1:99999999999' must lie in -1000000 to 1000000"},
        {"button PressPlayButton 2147483647\n" + then, "ERROR t.scn:1: there are 1 visible buttons for 'PressPlayButton', not 2147483647"},
        // Texts on the player must be UTF-8, or every later save would fail.
        {"player gameVersion \xC3\x28\n" + then, "ERROR t.scn:1: the value for 'gameVersion' is not valid UTF-8"},
        {"player gameVersion \xC0\x80\n" + then, "ERROR t.scn:1: the value for 'gameVersion' is not valid UTF-8"},
        // Values the game cannot use, refused as a save holding them is.
        {"player characterSelected 999\n" + then, "ERROR t.scn:1: characterSelected is 999, outside 0 to 5, which the game cannot use"},
        {"player characterSelected -1\n" + then, "ERROR t.scn:1: characterSelected is -1, outside 0 to 5"},
        {"player characterLevel[0] 999\n" + then, "ERROR t.scn:1: characterLevel[0] is 999, outside 0 to 14"},
        {"player powerLevels[2] 10\n" + then, "ERROR t.scn:1: powerLevels[2] is 10, outside 0 to 9"},
        {"player languageID 26\n" + then, "ERROR t.scn:1: languageID is 26, outside 10 to 25"},
        {"player goldInPosession -1\n" + then, "ERROR t.scn:1: goldInPosession is -1, outside 0 to any higher number"},
    };
    for (const Case& c : cases) {
        Result r = RunScenario(c.script);
        // One script has a line of 100000 characters; the cut keeps a failure message readable.
        const std::string shown = c.script.substr(0, 200);
        EXPECT_TRUE(r.error) << shown;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << shown << "\n" << r.output;
        // The error flag alone would not show that the script stopped, only that something was
        // refused on the way.
        EXPECT_EQ(r.passed + r.failed, 0) << "the file ends at the error: " << shown;
    }
}

// The largest values a script may give are ones the game's own arithmetic carries: the turn
// count stops at its largest value, and the largest numbers add up without wrapping.
TEST(ScenarioRunner, TheLargestValuesAllowedStayInRangeInTheGame) {
    // The first merge takes the turns from 2147483646 to 2147483647, the largest 32-bit int, and
    // the second must leave them there instead of wrapping. The score grows by 4000000 over both
    // merges, as much as the four coins' 1000000 each, and 1004000000 still fits. The empty cell
    // in column 2 keeps the two pairs apart, and the idle after each drag lets that merge finish
    // before the values are read or the next drag begins.
    Result r = RunScenario(
        "skiptutorial\nbattle 59\n"
        "set maxhealth 1000000\nset health 1000000\nset score 1000000000\nset turns 2147483646\n"
        "board\n. . . . .\n. . . . .\n. . . . .\n. . . . .\n. . . . .\n"
        "Coin:1000000 Coin:1000000 . Coin:1000000 Coin:1000000\n"
        "drag 0 0 right\nidle\nexpect turns 2147483647\n"
        "drag 3 0 right\nidle\nexpect turns 2147483647\n"
        "expect score 1004000000\nexpect health 1000000\n");
    EXPECT_FALSE(r.error) << r.output;
    EXPECT_EQ(r.failed, 0) << r.output;
    // The exact count makes sure that all four expectations ran; no failures alone would also fit
    // a script that skipped some.
    EXPECT_EQ(r.passed, 4) << r.output;
}

TEST(ScenarioRunner, BattleValuesCanBeCheckedBeforeAnyBattle) {
    // The start-up makes the battle data, so no battle is needed to read it.
    Result r = RunScenario("expect turns 0\nexpect health 0\n");
    EXPECT_FALSE(r.error) << r.output;
    EXPECT_EQ(r.passed, 2) << r.output;
    EXPECT_EQ(r.failed, 0) << r.output;
}

TEST(ScenarioRunner, DumpIsOneJsonLineWithTheBoard) {
    // The closing expectation is there because a script that checks nothing ends in an error,
    // which the next line would report.
    Result r = RunScenario("seed 4\nbattle 0\ndump\nexpect turns 0\n");
    ASSERT_FALSE(r.error) << r.output;
    // The seed and battle commands print nothing, so the dump is the first line. A closing brace
    // at its end shows that the JSON was not broken over several lines.
    std::string line = r.output.substr(0, r.output.find('\n'));
    EXPECT_EQ(line.front(), '{');
    EXPECT_EQ(line.back(), '}');
    // The fields are looked for as text and the JSON is not parsed, so a change of spacing in the
    // dump breaks this check as much as a missing field does.
    for (const char* field : {"\"screen\":\"battleScreen\"", "\"state\":\"WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_NOT_PENDING\"",
                              "\"timers\":[", "\"turn\":0", "\"board\":[[", "\"weapon\":null", "\"log\":["})
        EXPECT_NE(line.find(field), std::string::npos) << field;
}

TEST(ScenarioRunner, TheSameSeedGivesTheSameBoard) {
    Result first = RunScenario("seed 11\nbattle 0\ndump\nexpect turns 0\n");
    Result second = RunScenario("seed 11\nbattle 0\ndump\nexpect turns 0\n");
    Result other = RunScenario("seed 12\nbattle 0\ndump\nexpect turns 0\n");
    ASSERT_FALSE(first.error || second.error || other.error) << first.output << second.output << other.output;
    // Only the text from "board" up to "powers" is compared, which relies on the dump writing them
    // in that order. Without a "board" key substr would throw, so the scripts are first checked to
    // have run without error.
    auto board = [](const std::string& out) { return out.substr(out.find("\"board\""), out.find("\"powers\"") - out.find("\"board\"")); };
    EXPECT_EQ(board(first.output), board(second.output));
    // Two seeds could in principle deal equal boards; this holds for 11 and 12, and shows that the
    // seed reaches the board at all.
    EXPECT_NE(board(first.output), board(other.output));
}

// The nolog expectation passes because no line holds its text, and the log one fails because none
// holds "showing". A text that is not found counts as a failure and not as an error, so the script
// is not cut short.
TEST(ScenarioRunner, LogExpectationsLookAtLinesSinceTheLastOne) {
    Result r = RunScenario("battle 0\nplace 0 0 Coin\nplace 0 0 Zombie1:3\nexpect nolog ERROR!\nexpect log showing\n");
    EXPECT_EQ(r.passed, 1) << r.output;
    EXPECT_EQ(r.failed, 1) << r.output;  // nothing showed a colour explosion
}
}  // namespace
