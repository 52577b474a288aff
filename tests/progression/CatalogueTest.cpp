// The character and power catalogues: names, gold items, the hard-coded tables (with their
// reserved rows) and a new player's data, as the player data's initialisation builds them.
#include <gtest/gtest.h>

#include "game/progression/CharacterData.h"
#include "game/progression/PowerData.h"
#include "progression/ProgressionFixture.h"

namespace {
using CatalogueTest = ProgressionFixture;
using T = ItemType;
}  // namespace

// The lookup compares whole strings, so the odd spelling in power_killEnemieInOneHit is part of
// what callers receive. IDs 0 to 8 have names of their own. The first reserved row (9), the last
// one (19) and a negative ID all come back as power_healing, so the name alone cannot tell an
// unknown ID from power 0.
TEST_F(CatalogueTest, PowerNamesAndTheirFallback) {
    const struct {
        int32_t id;
        const char* name;
    } cases[] = {
        {0, "power_healing"},
        {1, "power_openLockedTiles"},
        {2, "power_chainLightning"},
        {3, "power_poisoning"},
        {4, "power_rowOrColumnShift"},
        {5, "power_damageAllMergedEnemies"},
        {6, "power_killEnemieInOneHit"},
        {7, "power_turnItemInOneOfTheNeighbors"},
        {8, "power_coinExplosion"},
        {9, "power_healing"},
        {19, "power_healing"},
        {-1, "power_healing"},
    };
    for (const auto& c : cases) EXPECT_EQ(PowerData::GetPowerNameBasedOnPowerID(c.id), c.name) << c.id;
}

// Rows are power IDs and columns are levels counted from 0. All three tables must have the same
// shape, because one ID and level pair is used to index each of them.
TEST_F(CatalogueTest, PowerTablesHaveTwentyRowsOfTenLevels) {
    for (const Array2D<int32_t>* table : {&data->powerStrengthBasedOnPowerLevel, &data->powerReloadBasedOnPowerLevel,
                                          &data->priceInGoldToUpgradeThisPowerFromCurrentLevelToNextLevel}) {
        EXPECT_EQ(table->GetLength(0), 20);
        EXPECT_EQ(table->GetLength(1), 10);
    }
    // The maximum is the last valid column, not the number of columns: ten levels run from 0 to 9,
    // and a level of 10 would lie outside the row.
    EXPECT_EQ(data->powerMaxLevel, std::vector<int32_t>(20, 9));
    EXPECT_EQ(data->scoreToUnlockPower.size(), 20u);
    EXPECT_EQ(data->levelToUnlockPower.size(), 20u);
}

// Each case reads the same cell in two tables. For example {0, 4, 3, 12} says that power 0 at
// stored level 4 has strength 3 and reload 12, and {0, 9, 5, 9} says that it ends at strength 5
// and reload 9. Strength may stay the same over an upgrade while the reload still drops, as for
// power 7 between levels 2 and 3, where the reload goes from 16 to 13.
TEST_F(CatalogueTest, PowerStrengthAndReloadByLevel) {
    // [power, level] -> strength, reload: the first and last level of each power and its changes.
    const struct {
        int32_t id, level, strength, reload;
    } cases[] = {
        {0, 0, 1, 15}, {0, 1, 2, 14}, {0, 4, 3, 12}, {0, 9, 5, 9},   {1, 2, 3, 12}, {1, 6, 4, 9},   {1, 9, 5, 7},
        {2, 0, 1, 19}, {2, 5, 1, 14}, {2, 6, 2, 14}, {2, 9, 3, 11},  {3, 2, 2, 16}, {3, 6, 3, 13},  {3, 9, 3, 11},
        {4, 0, 1, 16}, {4, 9, 1, 7},  {5, 1, 2, 17}, {5, 3, 3, 15},  {5, 4, 3, 15}, {5, 9, 4, 11},  {6, 0, 1, 18},
        {6, 9, 1, 9},  {7, 2, 1, 16}, {7, 3, 1, 13}, {7, 9, 1, 7},   {8, 0, 1, 18}, {8, 4, 5, 16},  {8, 9, 5, 11},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(data->powerStrengthBasedOnPowerLevel(c.id, c.level), c.strength) << c.id << ", " << c.level;
        EXPECT_EQ(data->powerReloadBasedOnPowerLevel(c.id, c.level), c.reload) << c.id << ", " << c.level;
    }
    // Reloads never rise with the level, so an upgrade never makes a power slower.
    for (int32_t id = 0; id <= 8; ++id)
        for (int32_t level = 1; level < 10; ++level)
            EXPECT_LE(data->powerReloadBasedOnPowerLevel(id, level), data->powerReloadBasedOnPowerLevel(id, level - 1)) << id;
}

// The nine real powers share one price row, and the reserved rows 9 to 19 share another. Giving
// one of the reserved IDs to a new power means changing the bound of 8 here and in the other tests
// of these tables.
TEST_F(CatalogueTest, PowerPricesAndReservedRows) {
    // The index is the level being left, so prices[0] = 20 pays for the step from level 0 to 1.
    // Going from level 0 to the maximum of 9 uses the first nine entries, 4660 gold in total.
    const int32_t prices[] = {20, 40, 80, 120, 200, 500, 700, 1000, 2000, 3000};
    const int32_t reservedPrices[] = {100, 200, 500, 1000, 2000, 3000, 4000, 5000, 10000, 20000};
    for (int32_t id = 0; id < 20; ++id) {
        for (int32_t level = 0; level < 10; ++level) {
            const int32_t price = data->priceInGoldToUpgradeThisPowerFromCurrentLevelToNextLevel(id, level);
            EXPECT_EQ(price, id <= 8 ? prices[level] : reservedPrices[level]) << id << ", " << level;
            // Reserved rows hold a plain ramp, from 1 at level 0 to 10 at level 9. Their reload
            // therefore rises with the level, which is why the check that reloads never rise stops
            // at ID 8.
            if (id > 8) {
                EXPECT_EQ(data->powerStrengthBasedOnPowerLevel(id, level), level + 1);
                EXPECT_EQ(data->powerReloadBasedOnPowerLevel(id, level), level + 1);
            }
        }
    }
}

// A power's condition is a pair read from two tables at the same index: power 8 needs a score of
// 350 in dungeon 4, counted from 0. Reserved rows have a score of 0 just like power 0, so only the
// 99 in the level table sets them apart.
TEST_F(CatalogueTest, PowerUnlockConditions) {
    const int32_t scores[] = {0, 40, 70, 150, 170, 200, 250, 300, 350};
    const int32_t dungeons[] = {0, 0, 1, 1, 2, 2, 3, 3, 4};
    for (int32_t id = 0; id < 20; ++id) {
        EXPECT_EQ(data->scoreToUnlockPower[id], id <= 8 ? scores[id] : 0) << id;
        EXPECT_EQ(data->levelToUnlockPower[id], id <= 8 ? dungeons[id] : 99) << id;
    }
}

TEST_F(CatalogueTest, CharacterNamesAndGoldItems) {
    const struct {
        int32_t id;
        const char* name;
        ItemType goldItem;
    } cases[] = {
        {0, "Character_Knight", T::DiscoverySpell},
        {1, "Character_Wanderer", T::DestroyUndiscoveredItemsSpell},
        {2, "Character_Cat", T::MoveRowOrColumnCharacterSpell},
        {3, "Character_Vampire", T::VampireHealing},
        {4, "Character_Mage", T::CharacterLightning},
        {5, "Character_ExplosionMaster", T::CharacterGoldBomb},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CharacterData::GetCharacterNameBasedOnID(c.id), c.name);
        EXPECT_EQ(CharacterData::GetGoldItemTypeForThisCharacterID(c.id), c.goldItem);
        // The gold items must stay consecutive in the item enumeration and in character order: the
        // Knight's is 343, the Cat's 343 + 2 = 345 and the Explosion Master's 348. Inserting an
        // item type before or between them shifts the values and fails here.
        EXPECT_EQ(static_cast<int32_t>(CharacterData::GetGoldItemTypeForThisCharacterID(c.id)), 343 + c.id);
    }
    // Valid IDs must not reach the error path. The whole log is checked, so a line written by the
    // set-up would fail this as well.
    EXPECT_TRUE(Log::Lines().empty());
}

// 6 is the first ID after the real characters and still has a reserved row in the tables, while -1
// and 99 lie outside them. All three must be treated alike.
TEST_F(CatalogueTest, UnknownCharacterIDsLogAndFallBackToTheKnight) {
    for (int32_t id : {6, -1, 99}) {
        // Without clearing, the messages of the previous ID would satisfy the checks for this one.
        // The two lookups log different texts, so each is shown to report the error itself.
        Log::Clear();
        EXPECT_EQ(CharacterData::GetCharacterNameBasedOnID(id), "Character_Knight");
        EXPECT_TRUE(Log::Contains("ERROR! wrong character id when trying to get character name"));
        EXPECT_EQ(CharacterData::GetGoldItemTypeForThisCharacterID(id), T::DiscoverySpell);
        EXPECT_TRUE(Log::Contains("ERROR! wrong character id when trying to get character recipe"));
    }
}

// Health and gold item strength are separate tables with 15 levels each. The Knight gains 2 health
// on each of the first two steps and then 1, while his strength is 3 up to level 3, 4 at level 4
// and 5 from the later levels listed. Reserved rows hold 50 + 2 * level in both tables, so level 7
// gives 64; the growth check below leaves them out for that reason.
TEST_F(CatalogueTest, CharacterHealthAndGoldItemStrength) {
    const struct {
        int32_t id, level, health, strength;
    } cases[] = {
        {0, 0, 20, 3}, {0, 1, 22, 3}, {0, 2, 24, 3}, {0, 3, 25, 3}, {0, 4, 26, 4}, {0, 8, 30, 5}, {0, 10, 32, 5}, {0, 14, 36, 5},
        {1, 0, 10, 1}, {1, 5, 15, 1}, {1, 6, 16, 2}, {1, 10, 20, 2}, {1, 14, 24, 2},
        {2, 0, 15, 3}, {2, 10, 25, 5}, {2, 14, 29, 5},
        {3, 0, 30, 3}, {3, 10, 40, 5}, {3, 14, 44, 5},
        {4, 0, 15, 3}, {4, 10, 25, 5}, {4, 14, 29, 5},
        {5, 0, 20, 3}, {5, 3, 25, 3}, {5, 10, 32, 5}, {5, 14, 36, 5},
        {6, 0, 50, 50}, {6, 14, 78, 78}, {19, 7, 64, 64},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(data->characterHealthValueDependingOnLevel(c.id, c.level), c.health) << c.id << ", " << c.level;
        EXPECT_EQ(data->characterRecipeStrengthDependingOnLevel(c.id, c.level), c.strength) << c.id << ", " << c.level;
    }
    // Past the first steps every row grows by 1 a level.
    for (int32_t id = 0; id <= 5; ++id)
        for (int32_t level = 3; level < 15; ++level)
            EXPECT_EQ(data->characterHealthValueDependingOnLevel(id, level) - data->characterHealthValueDependingOnLevel(id, level - 1), 1)
                << id << ", " << level;
}

TEST_F(CatalogueTest, CharacterPricesMaximumLevelsAndUnlockConditions) {
    const int32_t knight[] = {20, 40, 50, 100, 200, 300, 400, 500, 600, 1000};
    const int32_t middle[] = {50, 100, 150, 200, 300, 500, 1000, 2000, 3000, 4000};
    const int32_t explosionMaster[] = {150, 200, 300, 400, 500, 700, 1000, 1500, 2000, 2500};
    const int32_t reserved[] = {150, 200, 300, 400, 500, 700, 1000, 1500, 2000, 2500, 3000, 5000, 10000, 20000, 0};
    for (int32_t id = 0; id < 20; ++id) {
        // The Knight has to be picked before the id <= 4 test, which would otherwise give him the
        // row shared by characters 1 to 4.
        const int32_t* row = id == 0 ? knight : id == 5 ? explosionMaster : id <= 4 ? middle : reserved;
        // Real characters stop at level 10, so their steps are 0 to 9 and the expected arrays have
        // ten entries; reading row[10] would run past them. Reserved rows are compared over all 15
        // columns.
        const int32_t levels = id <= 5 ? 10 : 15;
        for (int32_t level = 0; level < levels; ++level)
            EXPECT_EQ(data->priceInGoldToUpgradeThisCharacterFromCurrentLevelToNextLevel(id, level), row[level]) << id << ", " << level;
        EXPECT_EQ(data->characterMaxLevel[id], id <= 5 ? 10 : 9) << id;
    }
    const int32_t scores[] = {0, 100, 150, 180, 200, 250};
    const int32_t dungeons[] = {0, 0, 1, 2, 3, 4};
    for (int32_t id = 0; id < 20; ++id) {
        // Reserved characters ask for a score of 1, unlike reserved powers, which ask for 0.
        EXPECT_EQ(data->scoreToUnlockCharacter[id], id <= 5 ? scores[id] : 1) << id;
        EXPECT_EQ(data->levelToUnlockCharacter[id], id <= 5 ? dungeons[id] : 99) << id;
    }
    EXPECT_EQ(data->characterHealthValueDependingOnLevel.GetLength(0), 20);
    // The 15 columns reach beyond the real characters' maximum level of 10, so the table width
    // must not be taken as the level limit.
    EXPECT_EQ(data->characterHealthValueDependingOnLevel.GetLength(1), 15);
}

TEST_F(CatalogueTest, NewPlayerHasTheKnightAndTheHealingPower) {
    // The character chosen for play and the one shown in the menu are separate fields, and both
    // start at the Knight.
    EXPECT_EQ(data->characterSelected, 0);
    EXPECT_EQ(data->IDofCharacterThatIsActiveInCharacterMenu, 0);
    EXPECT_TRUE(data->characterUnlocked[0]);
    for (int32_t id = 1; id < 20; ++id) EXPECT_FALSE(data->characterUnlocked[id]) << id;
    EXPECT_TRUE(data->powerUnlocked[0]);
    EXPECT_TRUE(data->powerIsSelected[0]);
    // Stored levels start at 0, which is the first column of the power tables and not a sign of a
    // missing power.
    EXPECT_EQ(data->powerLevels, std::vector<int32_t>(20, 0));
    // A fresh player's power heals 1 point and recharges after 15 merges.
    EXPECT_EQ(data->powerStrengthBasedOnPowerLevel(0, data->powerLevels[0]), 1);
    EXPECT_EQ(data->powerReloadBasedOnPowerLevel(0, data->powerLevels[0]), 15);
}

// The catalogues' own defaults give what the player data's reset gives.
TEST_F(CatalogueTest, CatalogueDefaultsMatchTheResetOfThePlayerData) {
    // The fields are filled with a used player's values first. If a catalogue skipped one of them,
    // the old value would survive into the first copy and differ from the copy made after the
    // reset.
    data->characterSelected = 3;
    data->IDofCharacterThatIsActiveInCharacterMenu = 4;
    data->characterUnlocked.assign(20, true);
    data->characterLevel.assign(20, 7);
    data->characterActiveSkin.assign(3, 2);
    data->characterHighScore.assign(20, 400);
    data->characterSkinUnlocked = Array2D<bool>(2, 2, true);
    data->powerUnlocked.assign(20, true);
    data->powerIsSelected.assign(20, true);
    data->powerLevels.assign(20, 9);
    data->IDofPowerThatIsActiveInPowerMenu = 5;
    CharacterData::SetCharacterDefaultValues(*data);
    PowerData::SetPowerDefaultValues(*data);
    // This copy has to be taken before SetDefaultValues, which rewrites the same player data.
    const SerializedGameData fromCatalogues = data->GetSerializedCopyOfGameData();
    data->SetDefaultValues();
    const SerializedGameData fromReset = data->GetSerializedCopyOfGameData();
    // Fields are compared one by one, so a new character or power field needs its own line both
    // here and among the values set above.
    EXPECT_EQ(fromCatalogues.characterSelected, fromReset.characterSelected);
    EXPECT_EQ(fromCatalogues.IDofCharacterThatIsActiveInCharacterMenu, fromReset.IDofCharacterThatIsActiveInCharacterMenu);
    EXPECT_EQ(fromCatalogues.characterUnlocked, fromReset.characterUnlocked);
    EXPECT_EQ(fromCatalogues.characterLevel, fromReset.characterLevel);
    EXPECT_EQ(fromCatalogues.characterActiveSkin, fromReset.characterActiveSkin);
    EXPECT_EQ(fromCatalogues.characterSkinUnlocked, fromReset.characterSkinUnlocked);
    EXPECT_EQ(fromCatalogues.characterHighScore, fromReset.characterHighScore);
    EXPECT_EQ(fromCatalogues.powerUnlocked, fromReset.powerUnlocked);
    EXPECT_EQ(fromCatalogues.powerIsSelected, fromReset.powerIsSelected);
    EXPECT_EQ(fromCatalogues.powerLevels, fromReset.powerLevels);
    EXPECT_EQ(fromCatalogues.IDofPowerThatIsActiveInPowerMenu, fromReset.IDofPowerThatIsActiveInPowerMenu);
}

// Rebuilding the catalogues replaces whatever the tables held.
TEST_F(CatalogueTest, HardcodedValuesAreRebuiltFromScratch) {
    // The table is shrunk as well as overwritten, so the rebuild has to restore the size and not
    // only the cells. Likewise, a rebuild that appended to the three entries left in
    // characterMaxLevel would end with 23 instead of 20.
    data->powerStrengthBasedOnPowerLevel = Array2D<int32_t>(1, 1, 77);
    data->characterMaxLevel.assign(3, 0);
    data->SetHardcodedValues();
    EXPECT_EQ(data->powerStrengthBasedOnPowerLevel.GetLength(0), 20);
    EXPECT_EQ(data->powerStrengthBasedOnPowerLevel(8, 4), 5);
    EXPECT_EQ(data->characterMaxLevel.size(), 20u);
    EXPECT_EQ(data->scoreToUnlockLevel[1], 140);
}
