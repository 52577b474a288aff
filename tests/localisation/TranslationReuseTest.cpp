// The table read at a scene's start is kept for the next scene with the same text: the second
// reading must give the same table and the same notices, and another text must be read anew.
#include "localisation/LocalisationFixture.h"

namespace {
struct TranslationReuse : LocalisationFixture {};

TEST_F(TranslationReuse, TheSameTextGivesTheSameTableAndNoticesAndAnotherTextIsReadAgain) {
    // Its second line is not UTF-8, which is noticed.
    const std::string text = "Hello##Hello##Hallo\nBroken##\xC3\x28xx##yy\n";
    TranslationData* first = LoadTable(text);
    const auto table = first->translationsArray;
    const std::vector<std::string> notices = Log::Lines();
    ASSERT_FALSE(notices.empty());

    Log::Clear();
    TranslationData* second = LoadTable(text);
    EXPECT_EQ(Log::Lines(), notices);
    ASSERT_EQ(second->translationsArray.GetLength(0), table.GetLength(0));
    const int32_t key = TranslationData::kKeyColumn;
    EXPECT_EQ(second->translationsArray(0, key), std::optional<std::string>("Hello"));
    EXPECT_EQ(second->translationsArray(0, key + 2), table(0, key + 2));
    EXPECT_EQ(second->translationsArray(1, key + 1), table(1, key + 1));

    Log::Clear();
    TranslationData* third = LoadTable("Goodbye##Goodbye##Tschuess\n");
    EXPECT_TRUE(Log::Lines().empty());
    EXPECT_EQ(third->translationsArray(0, TranslationData::kKeyColumn), std::optional<std::string>("Goodbye"));
}
}  // namespace
