/*
 * Checks how a random draw picks an item type for a level, how the catalogue hands out sprites and
 * prefabs, and how a plain item on the board takes damage, healing and status effects. The draw is
 * tested as a static function with no game running, while the type lists need a started game. The
 * remaining tests share a battle whose board holds a single Bones item, and they act on it
 * directly, letting frames pass only where an animation has to play.
 */
#include <gtest/gtest.h>

#include "engine/Assets.h"

#include <string>

#include "support/StartedBattle.h"
#include "app/sim/SimGame.h"
#include "engine/Log.h"
#include "game/battle/BattleData.h"
#include "game/battle/TypeAndDifficultyGen.h"
#include "game/items/Item.h"
#include "game/items/ItemNamesHolder.h"
#include "game/presentation/NamesHolder.h"
#include "game/presentation/PrefabsAndTextures.h"
#include "game/ui/MenuManager.h"
#include "support/LogLines.h"

namespace {
using T = ItemType;

TEST(TypeAndDifficultyGen, ThresholdsAreStrictlyBelow) {
    struct Case {
        int level;
        float r;
        ItemType type;
    };
    const Case cases[] = {
        {0, 0.0f, T::SkeletonCommon}, {0, 0.29f, T::SkeletonCommon}, {0, 0.3f, T::Zombie1}, {0, 0.4f, T::Zombie4},
        {0, 0.5f, T::HealingPotion},  {0, 0.65f, T::Sword1},        {0, 0.85f, T::Coin},    {0, 1.0f, T::Coin},
        {1, 0.24f, T::Mushroom1},     {1, 0.25f, T::Gellyfish1},    {1, 0.5f, T::HealingPotion}, {1, 0.85f, T::Coin},
        {2, 0.1f, T::IronKnight1},    {2, 0.3f, T::Mage1},          {2, 0.7f, T::Scythe1},
        {3, 0.19f, T::FireElement1},  {3, 0.2f, T::Tree1},          {3, 0.84f, T::WoodenClub1},
        {4, 0.3f, T::CrystalMonster1}, {4, 0.8f, T::StoneHammer1},
        {5, 0.0f, T::Coin},           {6, 0.4f, T::Coin},
        // Any other level draws from level 0's table.
        {7, 0.35f, T::Zombie1},       {-1, 0.1f, T::SkeletonCommon}, {59, 0.6f, T::HealingPotion},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypeAndDifficultyGen::TypeForThisLevelAndNumber(c.level, c.r), c.type) << "level " << c.level << " r " << c.r;
}

// An empty list and no list are different answers. Level 5 has a list with nothing in it, while
// levels 7 and -1 answer null, so a caller must test the result before dereferencing it.
TEST(TypeAndDifficultyGen, BasicListsExistOnlyForTheSevenLevels) {
    SimGame game;
    game.Start();
    TypeAndDifficultyGen* generator = TypeAndDifficultyGen::Instance();
    EXPECT_EQ(*generator->GetListOfBasicTypesForThisLevel(0),
              (std::vector<T>{T::SkeletonCommon, T::Zombie1, T::HealingPotion, T::Sword1, T::Coin, T::Bones}));
    EXPECT_TRUE(generator->GetListOfBasicTypesForThisLevel(5)->empty());
    EXPECT_FALSE(generator->GetListOfBasicTypesForThisLevel(7));
    EXPECT_FALSE(generator->GetListOfBasicTypesForThisLevel(-1));
    EXPECT_EQ(*generator->GetListOfBasicMonstersForThisLevel(6), (std::vector<T>{T::StoneMonster1, T::CrystalMonster1}));
    EXPECT_FALSE(generator->GetListOfBasicMonstersForThisLevel(9));
}

struct InBattle : StartedBattle {
    void SetUp() override {
        StartedBattle::SetUp();
        // The last string is row 0, so the Bones with 5 health stand at (0, 0), where the tests
        // below look for them.
        Board({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "Bones:5 . . . ."});
        // Starting and filling the board may write to the log, and the tests below count lines
        // from zero.
        Log::Clear();
    }
};

TEST_F(InBattle, ASpriteIsLoadedOnceAndAMissingTemplateIsLoggedEveryTime) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    auto first = catalogue->GetSpriteForTheItemOfThisType(T::Sword3);
    auto second = catalogue->GetSpriteForTheItemOfThisType(T::Sword3);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->name, "Textures/Items/Sword3");
    // The size is taken after the sprite asks, so the growth checked below comes from the
    // lightning asks alone.
    size_t before = catalogue->prefabDataList.size();
    // A template that does not exist: every ask loads again and logs again.
    Assets::RemoveTemplate("Prefabs/VFX/LightningPrefab");
    for (int i = 0; i < 3; ++i) catalogue->GetLightningPrefab();
    EXPECT_EQ(CountLogLines("ERROR! no object at this path! Prefabs/VFX/LightningPrefab"), 3);
    // Once before the second ask, twice before the third.
    EXPECT_EQ(CountLogLines("ERROR! prefabData with filled name ( Prefabs/VFX/LightningPrefab )"), 3);
    // A failed load still leaves its entry behind, so three asks add three entries. Those
    // leftovers are what the next ask complains about: 0 + 1 + 2 makes the three lines counted
    // above.
    EXPECT_EQ(catalogue->prefabDataList.size(), before + 3);
}

TEST_F(InBattle, TileSpritesFollowTheLevel) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    data->currentLevelID = 0;
    // The level is read at the moment of the call, so setting the field is enough and no level has
    // to be rebuilt.
    auto level0 = catalogue->GetBackgroundTileSprite();
    data->currentLevelID = 3;
    auto level3 = catalogue->GetBackgroundTileSprite();
    ASSERT_TRUE(level0 && level3);
    EXPECT_NE(level0, level3);
    EXPECT_EQ(level3->name, "Textures/Tiles/LevelID3/BackgroundTile");
}

TEST_F(InBattle, DamageOnTheBaseItemJerksOrReplacesIt) {
    Item* bones = data->GetItemAtThisCoordinate(0, 0);
    ASSERT_NE(bones, nullptr);
    // Zero damage leaves the health at 5 but still plays the jerk in the given direction, here
    // towards positive x. Three frames catch the sprite on its way, and thirty more bring it back
    // to exactly zero.
    bones->GetThisMuchDamage(0, {1, 0}, DamageType::Sword);
    EXPECT_EQ(bones->Health(), 5);
    EXPECT_EQ(bones->namesHolder()->healthText->text, "5");
    game.Frames(3);
    EXPECT_GT(bones->namesHolder()->spriteHolderForShiftAnimation->localPosition.x, 0);  // jerked away
    game.Frames(30);
    EXPECT_EQ(bones->namesHolder()->spriteHolderForShiftAnimation->localPosition, Vector3(0, 0, 0));

    // 9 damage against 5 health stops at 0 and does not go to -4. The tile is already empty when
    // the call returns, with no frame in between.
    bones->GetThisMuchDamage(9, {0, 1}, DamageType::Sword);
    EXPECT_EQ(bones->Health(), 0);
    EXPECT_TRUE(Log::Contains("showing color explosion"));
    EXPECT_EQ(data->GetItemObjectAtThisCoordinate(0, 0), nullptr);  // Bones leave an empty tile
}

TEST_F(InBattle, HealthNeverGoesBelowZeroAndHealingIsUnbounded) {
    Item* bones = data->GetItemAtThisCoordinate(0, 0);
    // Setting the health to zero this way does not take the item off its feet: it can still be
    // healed, from 0 to 1000 here, far above the 5 it began with.
    bones->SetHealth(-5);
    EXPECT_EQ(bones->Health(), 0);
    EXPECT_EQ(bones->namesHolder()->healthText->text, "0");
    bones->GetThisMuchHealth(1000, {0, 1}, DamageType::Sword);
    EXPECT_EQ(bones->Health(), 1000);
}

TEST_F(InBattle, BurningAndPoisonTickOnePerMergeUntilDeath) {
    Item* bones = data->GetItemAtThisCoordinate(0, 0);
    bones->SetThisTtemCurrentEffect(ItemCurrentEffect::ItemIsBurning);
    ItemNamesHolder* names = bones->namesHolder();
    EXPECT_TRUE(names->fireEffectSpriteObject->activeSelf());
    bones->ExecuteStatusEffectAfterMerge();
    bones->ExecuteStatusEffectAfterMerge();
    EXPECT_EQ(bones->Health(), 3);
    EXPECT_EQ(bones->numberOfTimesCurrentStatusHasBeenApplied, 2);
    // A new effect replaces the old one: its sprite is swapped in and the count of applications
    // starts again from 0, but the health already lost stays lost. Burning took 5 to 3, so three
    // poison ticks reach 0 and the item leaves the board.
    bones->SetThisTtemCurrentEffect(ItemCurrentEffect::ItemIsPoisoned);
    EXPECT_FALSE(names->fireEffectSpriteObject->activeSelf());
    EXPECT_TRUE(names->poisonEffectSpriteObject->activeSelf());
    EXPECT_EQ(bones->numberOfTimesCurrentStatusHasBeenApplied, 0);
    for (int i = 0; i < 3; ++i) bones->ExecuteStatusEffectAfterMerge();
    EXPECT_EQ(data->GetItemObjectAtThisCoordinate(0, 0), nullptr);
}
}  // namespace
