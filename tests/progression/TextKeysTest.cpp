// Every text key the progression layer looks up reaches a line of the game's translation table
// through the item-name key mapping, so no notice or screen text falls back to row 0.
#include <gtest/gtest.h>

#include "game/localisation/ConvertTextData.h"
#include "game/progression/AchievementData.h"
#include "game/progression/CharacterData.h"
#include "game/progression/PowerData.h"
#include "progression/ProgressionFixture.h"

namespace {
using TextKeysTest = ProgressionFixture;
}  // namespace

TEST_F(TextKeysTest, EveryKeyHasALine) {
    std::vector<std::string> keys = {"recipeUnlocked", "contractCompleted", "dunlock",     "dungeon", "charUnlocked",
                                     "powerUnlocked",  "level",             "highscore",   "toUnlockGet", "inTheLevel",
                                     "characterHealth", "recipe",           "maxl"};
    for (int32_t id = 0; id < 6; ++id) {
        keys.push_back(CharacterData::GetCharacterNameBasedOnID(id));
        keys.push_back(CharacterData::GetCharacterNameBasedOnID(id) + "_ABILITY");
    }
    for (int32_t id = 0; id < AchievementData::numberOfAchievements; ++id) keys.push_back("achievement" + std::to_string(id));
    for (const std::string& key : keys) {
        const std::string searched = ConvertTextData::GetTextCodeForThisItem(key);
        EXPECT_GT(texts->GetArrayNumberBasedOnThisTextID(searched), 0) << key;
        EXPECT_FALSE(texts->GetTextBasedOnTextID(key).empty()) << key;
    }
}

// The character names and the gold items are looked up by item name; the mapping must not send
// a character's name key to an item's shared text.
TEST_F(TextKeysTest, CharacterNamesAreTheirOwnKeys) {
    for (int32_t id = 0; id < 6; ++id) {
        const std::string key = CharacterData::GetCharacterNameBasedOnID(id);
        EXPECT_EQ(ConvertTextData::GetTextCodeForThisItem(key), key);
    }
    EXPECT_EQ(Text("Character_Knight"), "Knight");
    EXPECT_EQ(Text("dunlock") + " (" + Text("dungeon") + " 2)", "New dungeon unlocked (Dungeon 2)");
}
