// Every file of the fuzzer's seed corpus, and every input the fuzzer ever found that broke the
// reader (kept there as a fixture), against the round-trip rule: a "valid-" copy loads, a
// "damaged-" one is refused with a reason, and whatever loads is written back to a copy that loads
// as the same record.
#include <gtest/gtest.h>

#include <filesystem>

#include "saves/RoundTrip.h"
#include "saves/SaveTestSupport.h"

TEST(SeedCorpusTest, EverySeedKeepsTheRoundTripRuleAndLoadsAsItsNameSays) {
    const std::filesystem::path folder = std::filesystem::path(GLOAMVAT_SOURCE_DIR) / "tests/saves/corpus";
    size_t valid = 0, damaged = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const savetest::RoundTrip result = savetest::CheckRoundTrip(savetest::ReadAll(entry.path().string()));
        EXPECT_EQ(result.broken, "") << name;
        if (name.rfind("valid-", 0) == 0) {
            ++valid;
            EXPECT_TRUE(result.loaded) << name << ": " << result.why;
        } else if (name.rfind("damaged-", 0) == 0) {
            ++damaged;
            EXPECT_FALSE(result.loaded) << name;
        }
    }
    EXPECT_GT(valid, 0u);
    EXPECT_GT(damaged, 0u);
}
