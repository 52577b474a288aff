// Numbers in the simulator's commands: one spelling for each, the same in every command.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/sim/ScriptNumbers.h"
#include "support/RunScenario.h"

namespace {
// An empty optional means that the spelling is refused, and it equals only another empty one, so
// each row checks both acceptance and value. "0.5" is a decimal but no whole number.
// 9223372036854775808 is one more than a signed 64-bit integer holds, so only Decimal takes it,
// while 1e39 is beyond the largest float, about 3.4e38.
TEST(ScriptNumbers, OneSpellingForEachNumber) {
    const struct {
        const char* text;
        std::optional<long long> whole;
        std::optional<float> decimal;
    } cases[] = {
        {"3", 3, 3.0f},
        {"-12", -12, -12.0f},
        {"007", 7, 7.0f},
        {"-0", 0, -0.0f},
        {"0.5", std::nullopt, 0.5f},
        {"-2.25", std::nullopt, -2.25f},
        {"1e-3", std::nullopt, 1e-3f},
        {"2E+2", std::nullopt, 200.0f},
        {"9223372036854775807", 9223372036854775807LL, 9223372036854775807.0f},
        // Refused as both.
        {"+3", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"0x1p-4", std::nullopt, std::nullopt},
        {"3abc", std::nullopt, std::nullopt},
        {".5", std::nullopt, std::nullopt},
        {"5.", std::nullopt, std::nullopt},
        {"1e", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {" 3", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"1,5", std::nullopt, std::nullopt},
        // Beyond 64 bits, or beyond a float.
        {"9223372036854775808", std::nullopt, 9223372036854775808.0f},
        {"1e39", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(script_numbers::Whole(c.text), c.whole) << "'" << c.text << "'";
        // The floats are compared exactly, so Decimal must round as the compiler does for the
        // literal. Since -0.0f equals 0.0f, the "-0" row does not check the sign.
        EXPECT_EQ(script_numbers::Decimal(c.text), c.decimal) << "'" << c.text << "'";
    }
}

// Every kind of command reads its numbers through the same rules.
TEST(ScriptNumbers, EveryCommandRefusesTheSameSpellings) {
    // The value itself is often harmless: `expect turns +0` would hold if +0 were read as 0, so
    // only the spelling can be the cause of the refusal. Most messages name what the number stands
    // for; the player fields share one wording, and an item's health is reported with its whole
    // cell, as in 'Coin:+3'.
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"battle +3\n", "the level must be a whole number, not '+3'"},
        {"battle 0x10\n", "the level must be a whole number, not '0x10'"},
        {"battle 1.5\n", "the level must be a whole number, not '1.5'"},
        {"battle 3abc\n", "the level must be a whole number, not '3abc'"},
        {"frames +1\n", "the number of frames must be a whole number, not '+1'"},
        {"seed +1\n", "the seed must be a whole number, not '+1'"},
        {"screen +800 1200\n", "the width must be a whole number, not '+800'"},
        {"dt +0.5\n", "the frame time must be a number, not '+0.5'"},
        {"dt 0x1p-4\n", "the frame time must be a number, not '0x1p-4'"},
        {"wait inf\n", "the time must be a number, not 'inf'"},
        {"wait .5\n", "the time must be a number, not '.5'"},
        {"press +1 0\n", "x must be a number, not '+1'"},
        {"button PressPlayButton +0\n", "the button's index must be a whole number, not '+0'"},
        {"expect turns +0\n", "the value must be a whole number, not '+0'"},
        {"expect gold 0x0\n", "the gold must be a whole number, not '0x0'"},
        {"skiptutorial\nbattle 0\nplace 0 0 Coin:+3\n", "the health in 'Coin:+3' is not a whole number"},
        {"skiptutorial\nbattle 0\nset health +3\n", "the health must be a whole number, not '+3'"},
        {"player goldInPosession +5\n", "'+5' does not fit this field"},
        {"player goldInPosession 0x10\n", "'0x10' does not fit this field"},
    };
    for (const auto& c : cases) {
        // Without an expectation at the end, a script whose number was wrongly accepted could
        // still end in an error, for having checked nothing. With it, the error flag points to the
        // number, and the message confirms which rule refused it.
        ScenarioResult r = RunScenario(std::string(c.script) + "expect turns 0\n");
        EXPECT_TRUE(r.error) << c.script;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.script << r.output;
    }
}
}  // namespace
