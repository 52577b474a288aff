// The type-to-class table: which class each item type gets, its place in the class tree, its
// starting health (random ranges, difficulty), what it leaves behind and its idle loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/items/Bombs.h"
#include "game/items/Coins.h"
#include "game/items/Devices.h"
#include "game/items/Materials.h"
#include "game/items/Monsters.h"
#include "game/items/Potions.h"
#include "game/items/Spells.h"
#include "game/items/UndiscoveredTile.h"
#include "game/items/Weapons.h"
#include "support/BoardFixture.h"

namespace {
using T = ItemType;
using Idle = ItemIdleAnimationType;

// One expectation per item type, read by the first test below. The class is compared through
// expectedClass; className only names it in the failure message. T::Null in next is a real
// expectation, an emptied tile, while a missing value skips that check.
struct Row {
    ItemType type;
    const std::type_info* expectedClass;
    const char* className;
    int lowest;  // starting health range, inclusive, at difficulty 2
    int highest;
    std::optional<ItemType> next;  // nothing: not fixed (the closed tile draws its content)
    Idle idle;
};

// Fills two fields of Row from one name, so the class and its text can't drift apart. CLASS(Sword)
// becomes &typeid(Sword), "Sword", which is why a row lists six entries for seven fields. The
// type_info objects live as long as the program, so keeping pointers to them is fine.
#define CLASS(name) &typeid(name), #name
// kBreathing goes with the monsters, kBob with the other rows except the closed tile. The loop
// follows the class and not the value: MushroomDiscovery has a value among the monsters and still
// bobs.
constexpr Idle kBreathing = Idle::Breathing;
constexpr Idle kBob = Idle::UpAndDown;

// Difficulty 2 throughout: a monster's range a .. d + b is a .. 2 + b.
const std::vector<Row> kRows = {
    // Monsters: the stage picks the drop, the family the health.
    {T::SkeletonCommon, CLASS(SkeletonCommon), 1, 6, T::Bones, kBreathing},
    {T::Skeleton2, CLASS(SkeletonCommon), 1, 6, T::Coin, kBreathing},
    {T::Skeleton15, CLASS(SkeletonCommon), 1, 6, T::Coin, kBreathing},
    {T::Skeleton16, CLASS(SkeletonExploding), 1, 4, T::Ruby, kBreathing},
    {T::Zombie1, CLASS(Zombie), 2, 8, T::Null, kBreathing},
    {T::Zombie7, CLASS(Zombie), 2, 8, T::Coin, kBreathing},
    {T::Zombie14, CLASS(Zombie), 2, 8, T::Coin, kBreathing},
    {T::Zombie15, CLASS(ZombieExploding), 3, 9, T::Ruby, kBreathing},
    {T::Tree1, CLASS(Tree), 1, 6, T::Branch, kBreathing},
    {T::Tree9, CLASS(Tree), 1, 6, T::Coin, kBreathing},
    {T::Tree15, CLASS(Tree), 1, 6, T::FireWand7, kBreathing},
    {T::FireElement1, CLASS(FireElement), 3, 11, T::Embers, kBreathing},
    {T::FireElement18, CLASS(FireElement), 3, 11, T::Coin, kBreathing},
    {T::Mushroom1, CLASS(Mushroom), 1, 5, T::PoisonDrop, kBreathing},
    {T::Mushroom19, CLASS(Mushroom), 1, 5, T::Coin, kBreathing},
    {T::Gellyfish1, CLASS(Gellyfish), 3, 9, T::WaterDrop, kBreathing},
    {T::Gellyfish14, CLASS(Gellyfish), 3, 9, T::Coin, kBreathing},
    {T::IronKnight1, CLASS(IronKnight), 1, 5, T::Iron, kBreathing},
    {T::IronKnight12, CLASS(IronKnight), 1, 5, T::Coin, kBreathing},
    {T::Mage1, CLASS(Mage), 3, 10, T::Rope, kBreathing},
    {T::Mage12, CLASS(Mage), 3, 10, T::Coin, kBreathing},
    {T::StoneMonster1, CLASS(StoneMonster), 1, 6, T::Stone, kBreathing},
    {T::StoneMonster14, CLASS(StoneMonster), 1, 6, T::Coin, kBreathing},
    {T::CrystalMonster1, CLASS(CrystalMonster), 3, 12, T::Crystal, kBreathing},
    {T::CrystalMonster9, CLASS(CrystalMonster), 3, 12, T::Coin, kBreathing},
    {T::CrystalMonster10, CLASS(CrystalMonster), 3, 12, T::Ruby, kBreathing},
    {T::CrystalMonster12, CLASS(CrystalMonster), 3, 12, T::Ruby, kBreathing},
    // Inside the monsters' value range but not monsters.
    {T::MushroomDiscovery, CLASS(MushroomDiscovery), 1, 1, T::Null, kBob},
    {T::MushroomVampireCharacter, CLASS(HealingPotion), 1, 3, T::Null, kBob},

    // Potions.
    {T::HealingPotion, CLASS(HealingPotion), 1, 3, T::Null, kBob},
    {T::HealingPotionBig, CLASS(HealingPotionBig), 1, 3, T::Null, kBob},
    {T::HealingPotionBlue1, CLASS(HealingPotionBlue), 1, 3, T::Null, kBob},
    {T::HealingPotionBlue2, CLASS(HealingPotionBlue), 1, 3, T::Null, kBob},
    {T::HealingPotionBlueSpell, CLASS(HealingPotionBlueSpell), 1, 3, T::Null, kBob},
    {T::VampireHealingSmall, CLASS(HealingPotion), 1, 3, T::Null, kBob},
    {T::VampireHealingBig, CLASS(HealingPotion), 1, 3, T::Null, kBob},
    {T::VampireHealing, CLASS(HealingPotion), 1, 3, T::Null, kBob},

    // Weapons: every one starts at 1 to 3 and leaves an empty tile.
    {T::Sword1, CLASS(Sword), 1, 3, T::Null, kBob},
    {T::Sword5, CLASS(Sword), 1, 3, T::Null, kBob},
    {T::Sword6, CLASS(SwordVampire), 1, 3, T::Null, kBob},
    {T::Sword7, CLASS(SwordVampire), 1, 3, T::Null, kBob},
    {T::Sword8, CLASS(Sword), 1, 3, T::Null, kBob},
    {T::Sword13, CLASS(Sword), 1, 3, T::Null, kBob},
    {T::Sword14, CLASS(SwordPoisoned), 1, 3, T::Null, kBob},
    {T::Sword15, CLASS(SwordPoisoned), 1, 3, T::Null, kBob},
    {T::Sword16, CLASS(Sword), 1, 3, T::Null, kBob},
    {T::Sword18, CLASS(Sword), 1, 3, T::Null, kBob},
    {T::SwordCat, CLASS(SwordCat), 1, 3, T::Null, kBob},
    {T::SwordVampireCharacter, CLASS(SwordVampireCharacter), 1, 3, T::Null, kBob},
    {T::Club4, CLASS(Club), 1, 3, T::Null, kBob},
    {T::Club5, CLASS(ClubVampire), 1, 3, T::Null, kBob},
    {T::Club6, CLASS(ClubVampire), 1, 3, T::Null, kBob},
    {T::Club7, CLASS(Club), 1, 3, T::Null, kBob},
    {T::WoodenClub1, CLASS(Club), 1, 3, T::Null, kBob},
    {T::WoodenClub7, CLASS(Club), 1, 3, T::Null, kBob},
    {T::WoodenClub8, CLASS(ClubVampire), 1, 3, T::Null, kBob},
    {T::WoodenClub10, CLASS(ClubVampire), 1, 3, T::Null, kBob},
    {T::WoodenClub11, CLASS(Club), 1, 3, T::Null, kBob},
    {T::WoodenClub13, CLASS(Club), 1, 3, T::Null, kBob},
    {T::WoodenClub14, CLASS(ClubVampire), 1, 3, T::Null, kBob},
    {T::ClubDiscoverySpell, CLASS(ClubDiscoverySpell), 1, 3, T::Null, kBob},
    {T::ClubVampireCharacter, CLASS(ClubVampireCharacter), 1, 3, T::Null, kBob},
    {T::FireWand1, CLASS(FireWand), 1, 3, T::Null, kBob},
    {T::FireWand14, CLASS(FireWand), 1, 3, T::Null, kBob},
    {T::FireWandLightning, CLASS(FireWandLightning), 1, 3, T::Null, kBob},
    {T::PoisonBottleSmall, CLASS(PoisonBottle), 1, 3, T::Null, kBob},
    {T::PoisonBottleBig, CLASS(PoisonBottlePurple), 1, 3, T::Null, kBob},
    {T::Scythe6, CLASS(Scythe), 1, 3, T::Null, kBob},
    {T::Scythe7, CLASS(ScytheVampire), 1, 3, T::Null, kBob},
    {T::Scythe9, CLASS(ScytheVampire), 1, 3, T::Null, kBob},
    {T::Scythe10, CLASS(Scythe), 1, 3, T::Null, kBob},
    {T::ScytheCat, CLASS(ScytheCat), 1, 3, T::Null, kBob},
    {T::ScytheVampireCharacter, CLASS(ScytheVampireCharacter), 1, 3, T::Null, kBob},
    {T::Whip10, CLASS(Whip), 1, 3, T::Null, kBob},
    {T::Whip11, CLASS(WhipVampire), 1, 3, T::Null, kBob},
    {T::Whip15, CLASS(WhipVampire), 1, 3, T::Null, kBob},
    {T::WhipCharacter, CLASS(WhipCharacter), 1, 3, T::Null, kBob},
    {T::WhipLightning, CLASS(WhipLightning), 1, 3, T::Null, kBob},
    {T::Hook10, CLASS(Hook), 1, 3, T::Null, kBob},
    {T::Hook11, CLASS(HookVampire), 1, 3, T::Null, kBob},
    {T::Lasso1, CLASS(Lasso), 1, 3, T::Null, kBob},
    {T::Lasso2, CLASS(Lasso), 1, 3, T::Null, kBob},
    {T::StoneHammer5, CLASS(Hammer), 1, 3, T::Null, kBob},
    {T::StoneHammer6, CLASS(HammerVampire), 1, 3, T::Null, kBob},
    {T::StoneHammer7, CLASS(HammerVampire), 1, 3, T::Null, kBob},
    {T::StoneHammer8, CLASS(Hammer), 1, 3, T::Null, kBob},
    {T::StoneHammerWanderer, CLASS(StoneHammerWanderer), 1, 3, T::Null, kBob},
    {T::StoneHammerVampireCharacter, CLASS(StoneHammerVampireCharacter), 1, 3, T::Null, kBob},
    {T::LightningSpell1, CLASS(LightningSpell), 1, 3, T::Null, kBob},
    {T::LightningSpell6, CLASS(LightningSpell), 1, 3, T::Null, kBob},
    {T::LighntingSpellSkeletons, CLASS(LighntingSpellSkeletons), 1, 3, T::Null, kBob},
    {T::LightningSpellMushroom, CLASS(LightningSpellMushroom), 1, 3, T::Null, kBob},
    {T::CharacterLightning, CLASS(LightningSpell), 1, 3, T::Null, kBob},

    // Bombs and dynamite start at 1.
    {T::BombCommon, CLASS(BombCommon), 1, 1, T::Null, kBob},
    {T::BombSmart, CLASS(BombSmart), 1, 1, T::Null, kBob},
    {T::BombHealing, CLASS(BombHealing), 1, 1, T::Null, kBob},
    {T::BombBig, CLASS(BombBig), 1, 1, T::Null, kBob},
    {T::BombPoison, CLASS(BombPoison), 1, 1, T::Null, kBob},
    {T::BombSkeletonHead, CLASS(Bomb), 1, 1, T::Null, kBob},
    {T::BombFireElemental, CLASS(Bomb), 1, 1, T::Null, kBob},
    {T::BombGreenGellyfish, CLASS(BombPoison), 1, 1, T::Null, kBob},
    {T::BombGoldMage, CLASS(Bomb), 1, 1, T::Null, kBob},
    {T::BombGoldCrystal, CLASS(Bomb), 1, 1, T::Null, kBob},
    {T::CharacterGoldBomb, CLASS(Bomb), 1, 1, T::Null, kBob},
    {T::Dynamite1, CLASS(Dynamite), 1, 1, T::Null, kBob},
    {T::Dynamite4, CLASS(Dynamite), 1, 1, T::Null, kBob},
    {T::DynamitePoison1, CLASS(DynamitePoison), 1, 1, T::Null, kBob},
    {T::DynamitePoison2, CLASS(DynamitePoison), 1, 1, T::Null, kBob},

    // Coins, spells, devices and materials.
    {T::Bones, CLASS(Bones), 1, 2, T::Null, kBob},
    {T::Coin, CLASS(Coin), 1, 4, T::Null, kBob},
    {T::Ruby, CLASS(Ruby), 1, 4, T::Null, kBob},
    {T::RubyBig, CLASS(Ruby), 1, 4, T::Null, kBob},
    {T::CopySpell, CLASS(CopySpell), 1, 1, T::Null, kBob},
    {T::BloodBones, CLASS(BloodBones), 1, 1, T::Null, kBob},
    {T::SkeletonHeadSpell, CLASS(SkeletonHeadSpell), 1, 1, T::Null, kBob},
    {T::Branch, CLASS(Branch), 1, 1, T::Null, kBob},
    {T::Embers, CLASS(Embers), 1, 1, T::Null, kBob},
    {T::Box, CLASS(Box), 1, 1, T::Null, kBob},
    {T::BoxGold, CLASS(BoxGold), 1, 1, T::Null, kBob},
    {T::Totem, CLASS(Totem), 1, 1, T::Null, kBob},
    {T::TotemCharacter, CLASS(TotemCharacter), 1, 1, T::Null, kBob},
    {T::Flamethrower1, CLASS(Flamethrower), 1, 1, T::Null, kBob},
    {T::Flamethrower4, CLASS(Flamethrower), 1, 1, T::Null, kBob},
    {T::FlamethrowerCat, CLASS(FlamethrowerCat), 1, 1, T::Null, kBob},
    {T::WaterDrop, CLASS(WaterDrop), 1, 1, T::Null, kBob},
    {T::PoisonDrop, CLASS(PoisonDrop), 1, 1, T::Null, kBob},
    {T::Whirlpool, CLASS(Whirlpool), 1, 1, T::Null, kBob},
    {T::PoisonDropsDetonator, CLASS(PoisonDropsDetonator), 1, 1, T::Null, kBob},
    {T::WaterDropsDetonator, CLASS(WaterDropsDetonator), 1, 1, T::Null, kBob},
    {T::CoinDetonator, CLASS(CoinDetonator), 1, 1, T::Null, kBob},
    {T::Rope, CLASS(Rope), 1, 1, T::Null, kBob},
    {T::Iron, CLASS(Iron), 1, 1, T::Null, kBob},
    {T::Tools, CLASS(Tools), 1, 1, T::Null, kBob},
    {T::ToolsGold, CLASS(ToolsGold), 1, 1, T::Null, kBob},
    {T::Stone, CLASS(Stone), 1, 1, T::Null, kBob},
    {T::Crystal, CLASS(Crystal), 1, 1, T::Coin, kBob},
    {T::Crystal2, CLASS(Crystal2), 1, 1, T::Coin, kBob},
    {T::MovementCatBig, CLASS(CrystalBigCat), 1, 1, T::Coin, kBob},
    {T::Ore1, CLASS(Ore), 1, 4, T::Null, kBob},
    {T::Ore3, CLASS(Ore), 1, 4, T::Null, kBob},
    {T::CrystalCannon1, CLASS(CrystalCannon), 1, 1, T::Coin, kBob},
    {T::CrystalCannon3, CLASS(CrystalCannon), 1, 1, T::Coin, kBob},
    {T::CrystalCannonGold, CLASS(CrystalCannonGold), 1, 1, T::Coin, kBob},
    {T::CrystalCannonLightning, CLASS(CrystalCannonLightning), 1, 1, T::Coin, kBob},
    {T::DiscoverySpell, CLASS(DiscoverySpell), 1, 1, T::Null, kBob},
    {T::DestroyUndiscoveredItemsSpell, CLASS(DestroyUndiscoveredItemsSpell), 1, 1, T::Null, kBob},
    {T::MoveRowOrColumnCharacterSpell, CLASS(Crystal), 1, 1, T::Coin, kBob},

    // The closed tile has no idle loop; what it turns into is drawn when it opens.
    {T::UndiscoveredTile, CLASS(UndiscoveredTile), 1, 1, std::nullopt, Idle::Null},
};
#undef CLASS

// A new fixture object is built for each test, so ItemFixture's constructor runs again and seeds
// Random with the same number. The health draws therefore repeat from run to run, whichever tests
// ran before.
struct ItemTypeTable : ::testing::Test, ItemFixture {};

// Compares each row with a live item in two passes: first what creation left on the item, then the
// full spread of GetInitialHealth. A failed EXPECT lets the other rows run on, while the ASSERT
// ends the whole test.
TEST_F(ItemTypeTable, EachRowGetsItsClassHealthRangeNextTypeAndIdleLoop) {
    // Has to be set before Create, because the first health check looks at the value the item got
    // when it was made. The monster ranges in the table belong to this difficulty: at 3 a
    // SkeletonCommon would reach 7 instead of 6.
    data->currentDifficulty = 2;
    for (const Row& row : kRows) {
        SCOPED_TRACE(ToString(row.type));
        // All rows use the same tile, so each pass must end with Remove before the next item is
        // made here.
        SceneObject* object = Create(2, 3, row.type);
        Item* item = ItemOf(object);
        ASSERT_NE(item, nullptr);
        // Applied to the dereferenced pointer, typeid gives the runtime class, and the match is
        // exact. A Crystal2 in the Crystal row would fail although it derives from Crystal; the
        // derivations have a test of their own further down.
        EXPECT_TRUE(typeid(*item) == *row.expectedClass) << "expected " << row.className;
        EXPECT_EQ(item->thisItemType, row.type);
        // A single draw can only show that the health lies inside the range. Whether both ends are
        // really reached is settled by the repeated draws below.
        EXPECT_GE(item->Health(), row.lowest);
        EXPECT_LE(item->Health(), row.highest);
        // Tests whether a value is present, not what it is. T::Null is 0 but still counts as
        // present, so a row that expects an empty tile is compared; only the closed tile's
        // std::nullopt skips the check.
        if (row.next) {
            EXPECT_EQ(item->GetNextItemTypeForThisType(), *row.next);
        }
        EXPECT_EQ(item->itemIdleAnimationType, row.idle);

        // Over many draws the starting health covers exactly its range.
        int lowest = item->GetInitialHealth(), highest = lowest;
        // With the draw before the loop this makes 401. The widest range in the table is the
        // crystal monsters' 3 to 12, ten values; with even draws the chance of never seeing one
        // given end is 0.9 to the power 401, less than one in 10^18. A much smaller count could
        // make the exact checks below fail by bad luck.
        for (int draw = 0; draw < 400; ++draw) {
            int health = item->GetInitialHealth();
            lowest = std::min(lowest, health);
            highest = std::max(highest, health);
        }
        // Equality at both ends catches a range that is too wide as well as one that is too
        // narrow. For a row with 1 and 1, every draw has to be 1.
        EXPECT_EQ(lowest, row.lowest);
        EXPECT_EQ(highest, row.highest);
        // Ends the frame after destroying the object, so neither object nor item may be used past
        // this point.
        Remove(object);
    }
}

// Difficulty moves only the upper end of a monster's range. Skeleton3 goes up to 4 + difficulty: 4
// at difficulty 0 and 11 at 7. CrystalMonster4 goes up to 10 + 5 = 15. Skeleton16 and Zombie15 are
// tried at 9 and must show the same ranges the table gives them at 2.
TEST_F(ItemTypeTable, MonsterHealthFollowsTheBattleDifficulty) {
    struct Case {
        ItemType type;
        int difficulty;
        int lowest, highest;
    };
    for (const Case& c : {Case{T::Skeleton3, 0, 1, 4}, Case{T::Skeleton3, 7, 1, 11}, Case{T::Zombie2, 0, 2, 6},
                          Case{T::CrystalMonster4, 5, 3, 15}, Case{T::Mushroom5, 1, 1, 4},
                          // The exploding monsters keep their fixed ranges.
                          Case{T::Skeleton16, 9, 1, 4}, Case{T::Zombie15, 9, 3, 9}}) {
        SCOPED_TRACE(ToString(c.type) + " at difficulty " + std::to_string(c.difficulty));
        // The battle data is shared by all the cases and keeps the last value, so each case sets
        // its own difficulty before it creates and draws.
        data->currentDifficulty = c.difficulty;
        SceneObject* object = Create(0, 0, c.type);
        Item* item = ItemOf(object);
        ASSERT_NE(item, nullptr);
        // Both start values lie outside every range expected here, which run from 1 to 15, so the
        // first draw replaces them both.
        int lowest = 1000, highest = -1;
        // The widest range here has 13 values, 3 to 15, so more draws are made than for the table.
        // With even draws, one given end is missed with a chance of about 4 in 10^18.
        for (int draw = 0; draw < 500; ++draw) {
            int health = item->GetInitialHealth();
            lowest = std::min(lowest, health);
            highest = std::max(highest, health);
        }
        EXPECT_EQ(lowest, c.lowest);
        EXPECT_EQ(highest, c.highest);
        Remove(object);
    }
}

// Every type that stands on the board gets a class, and the classes fall into the families of the
// value ranges the table comes to.
TEST_F(ItemTypeTable, EveryBoardTypeGetsAClassOfItsFamily) {
    // Begins at value 4 and runs up to kItemTypeCount, so a type added at the end of the list is
    // checked without touching the loop. Unless it gets a branch of its own it lands in the last
    // one, where it must be neither monster nor weapon.
    for (int32_t value = static_cast<int32_t>(T::UndiscoveredTile); value < kItemTypeCount; ++value) {
        auto type = static_cast<ItemType>(value);
        SCOPED_TRACE(ToString(type));
        SceneObject* object = Create(4, 5, type);
        Item* item = ItemOf(object);
        ASSERT_NE(item, nullptr);
        // GetComponent also finds a component through its base class, so these flags tell the
        // family and not the exact class. They are read independently of each other, and the
        // branches below check just the ones that matter for a value.
        bool monster = object->GetComponent<EnemyItem>() != nullptr;
        bool weapon = object->GetComponent<WeaponItem>() != nullptr;
        bool bomb = object->GetComponent<Bomb>() != nullptr;
        // Takes three lookups because the blue potion doesn't derive from HealingPotion.
        // HealingPotionBig needs none of its own, since it is found through its base.
        bool potion = object->GetComponent<HealingPotion>() || object->GetComponent<HealingPotionBlue>() ||
                      object->GetComponent<HealingPotionBlueSpell>();
        // Must come before the monster branch, which has no lower bound: 4 <= 153 holds too, and
        // the closed tile would then be expected to be a monster.
        if (value == 4) {
            EXPECT_NE(object->GetComponent<UndiscoveredTile>(), nullptr);
        } else if (value <= 153 && value != 88 && value != 89) {
            // The condition leaves out 88 and 89, which lie among the monsters' values without
            // being monsters. MushroomDiscovery, 88, goes on to the last branch, and
            // MushroomVampireCharacter is picked out by type as a potion.
            EXPECT_TRUE(monster);
            EXPECT_EQ(item->itemIdleAnimationType, Idle::Breathing);
        } else if (value >= 154 && value <= 160) {
            EXPECT_TRUE(potion);
        } else if (value >= 161 && value <= 286) {
            // The range runs from Sword1 at 161 to just past LighntingSpellSkeletons at 285, so
            // the lightning spells count as weapons here and not as spells.
            EXPECT_TRUE(weapon);
        } else if (value >= 287 && value <= 302) {
            EXPECT_TRUE(bomb);
        } else if (type == T::CharacterLightning) {
            EXPECT_TRUE(weapon);
        } else if (type == T::CharacterGoldBomb) {
            // Named by type because its value, 348, is far from the 287 to 302 of the other bombs.
            // A new character item placed at the end of the list needs such a branch too if it
            // belongs to one of these families.
            EXPECT_TRUE(bomb);
        } else if (type == T::VampireHealing || type == T::MushroomVampireCharacter) {
            EXPECT_TRUE(potion);
        } else {
            // What is left must stay out of the two fighting families. Bomb is not ruled out,
            // because water and poison drops derive from it.
            EXPECT_FALSE(monster);
            EXPECT_FALSE(weapon);
        }
        if (!monster) {
            // This field stays T::Null even for types that do leave something behind. A Crystal
            // still answers Coin in the table test, so that answer comes from
            // GetNextItemTypeForThisType and not from here.
            EXPECT_EQ(item->assignedNextItemType, T::Null);
            // Stated as "not breathing" because the loop differs among the others: the closed tile
            // has Idle::Null, the rest of the table's rows bob.
            EXPECT_NE(item->itemIdleAnimationType, Idle::Breathing);
        }
        // One item component, so the board always reads the one the table attached.
        size_t itemComponents = std::count_if(object->components().begin(), object->components().end(),
                                              [](const auto& component) { return dynamic_cast<Item*>(component.get()) != nullptr; });
        // The cast counts components of every class derived from Item, so a second one of another
        // class is noticed as well. With two, a lookup by Item could return the wrong one.
        EXPECT_EQ(itemComponents, 1u);
        Remove(object);
    }
}

// Other code finds items by base class, so a changed derivation alters what matches even when each
// type keeps its own class. These cases pin relations that the exact comparison in the table test
// can't see.
TEST_F(ItemTypeTable, TheClassTreeHoldsTheFamilyDerivations) {
    struct Case {
        ItemType type;
        // A plain function pointer is enough because the lambdas capture nothing; they get the
        // object as their argument. A lambda with a capture would not convert to it.
        bool (*holds)(SceneObject*);
        const char* what;
    };
    // Each predicate returns true when its text holds. Most entries therefore look for a base
    // class and expect to find it, while the last group expects nullptr. An entry copied from one
    // group to the other needs its comparison turned round.
    const Case cases[] = {
        {T::Crystal2, [](SceneObject* o) { return o->GetComponent<Crystal>() != nullptr; }, "Crystal2 is a Crystal"},
        {T::MovementCatBig, [](SceneObject* o) { return o->GetComponent<Crystal2>() && o->GetComponent<Crystal>(); }, "CrystalBigCat is a Crystal2"},
        {T::CrystalCannonGold, [](SceneObject* o) { return o->GetComponent<CrystalCannon>() != nullptr; }, "gold cannon is a cannon"},
        {T::CrystalCannonLightning, [](SceneObject* o) { return o->GetComponent<CrystalCannon>() != nullptr; }, "lightning cannon is a cannon"},
        {T::FlamethrowerCat, [](SceneObject* o) { return o->GetComponent<Flamethrower>() != nullptr; }, "cat flamethrower is a flamethrower"},
        {T::ToolsGold, [](SceneObject* o) { return o->GetComponent<Tools>() != nullptr; }, "gold tools are tools"},
        {T::BoxGold, [](SceneObject* o) { return o->GetComponent<Box>() != nullptr; }, "gold box is a box"},
        {T::WaterDrop, [](SceneObject* o) { return o->GetComponent<Bomb>() != nullptr; }, "water drop is a bomb"},
        {T::PoisonDrop, [](SceneObject* o) { return o->GetComponent<Bomb>() != nullptr; }, "poison drop is a bomb"},
        {T::DynamitePoison1, [](SceneObject* o) { return o->GetComponent<Dynamite>() != nullptr; }, "poison dynamite is dynamite"},
        {T::HealingPotionBig, [](SceneObject* o) { return o->GetComponent<HealingPotion>() != nullptr; }, "big potion is a potion"},
        {T::SkeletonHeadSpell, [](SceneObject* o) { return o->GetComponent<DestroyUndiscoveredItemsSpell>() != nullptr; },
         "skeleton head spell clears like its base"},
        {T::SwordCat, [](SceneObject* o) { return o->GetComponent<Sword>() != nullptr; }, "cat sword is a sword"},
        {T::ClubDiscoverySpell, [](SceneObject* o) { return o->GetComponent<Club>() != nullptr; }, "discovery club is a club"},
        {T::StoneHammerWanderer, [](SceneObject* o) { return o->GetComponent<Hammer>() != nullptr; }, "wanderer's hammer is a hammer"},
        {T::WhipLightning, [](SceneObject* o) { return o->GetComponent<Whip>() != nullptr; }, "lightning whip is a whip"},
        {T::ScytheCat, [](SceneObject* o) { return o->GetComponent<Scythe>() != nullptr; }, "cat scythe is a scythe"},
        {T::FireWandLightning, [](SceneObject* o) { return o->GetComponent<FireWand>() != nullptr; }, "lightning wand is a wand"},
        {T::LightningSpellMushroom, [](SceneObject* o) { return o->GetComponent<LightningSpell>() != nullptr; }, "mushroom spell is a spell"},
        // Derivations the families rely on not being there.
        {T::Skeleton16, [](SceneObject* o) { return o->GetComponent<SkeletonCommon>() == nullptr; },
         "the exploding skeleton is no SkeletonCommon (the skeleton spells pass it by)"},
        {T::TotemCharacter, [](SceneObject* o) { return o->GetComponent<Totem>() == nullptr; }, "the character totem is no Totem"},
        {T::HealingPotionBlue1, [](SceneObject* o) { return o->GetComponent<HealingPotion>() == nullptr; },
         "the blue potion is no HealingPotion (bombs heal it in full)"},
        {T::PoisonBottleBig, [](SceneObject* o) { return o->GetComponent<PoisonBottle>() == nullptr; }, "the purple bottle is no PoisonBottle"},
    };
    for (const Case& c : cases) {
        SceneObject* object = Create(1, 1, c.type);
        // The predicates use the object without a check of their own, so the test has to stop here
        // if none was created.
        ASSERT_NE(object, nullptr) << c.what;
        EXPECT_TRUE(c.holds(object)) << c.what;
        Remove(object);
    }
}

// Creates one item per case and checks the colour and shift stored on it, then where its picture
// ended up and how large it is.
TEST_F(ItemTypeTable, BurstColoursPictureShiftsAndScalesFollowTheFamily) {
    // Grey is also what the closed tile, weapons and monsters have here. All potions share one
    // colour, the blue ones included, and gold belongs to coins and ore but not to rubies.
    const Color grey = Color::FromBytes(80, 80, 80);
    const Color potion = Color::FromBytes(230, 72, 46);
    const Color gold = Color::FromBytes(244, 180, 27);
    struct Case {
        ItemType type;
        Color color;
        Vector3 shift;
    };
    // Moves the picture down by 0.26 units from the tile's centre. Crystals, cannons,
    // flamethrowers and the closed tile use the centred shift instead.
    const Vector3 standing{0, -0.26f, 0};
    const Vector3 centred{0, 0, 0};
    for (const Case& c : {Case{T::Sword3, grey, standing}, Case{T::Skeleton4, grey, standing}, Case{T::HealingPotion, potion, standing},
                          Case{T::HealingPotionBig, potion, standing}, Case{T::HealingPotionBlue2, potion, standing},
                          Case{T::HealingPotionBlueSpell, potion, standing}, Case{T::VampireHealing, potion, standing},
                          Case{T::Coin, gold, standing}, Case{T::Ore2, gold, standing}, Case{T::Ruby, grey, standing},
                          Case{T::BombBig, grey, standing}, Case{T::Crystal, grey, centred}, Case{T::Crystal2, grey, centred},
                          Case{T::MovementCatBig, grey, centred}, Case{T::CrystalCannon2, grey, centred},
                          Case{T::CrystalCannonGold, grey, centred}, Case{T::Flamethrower3, grey, centred},
                          Case{T::FlamethrowerCat, grey, centred}, Case{T::UndiscoveredTile, grey, centred}}) {
        SCOPED_TRACE(ToString(c.type));
        // The row matters for the depth checked below: (6 - 2) * -0.1 = -0.4, so Sword3's picture
        // sits at (0, -0.26, -0.4). Another row here needs the same number in that formula.
        SceneObject* object = Create(0, 2, c.type);
        Item* item = ItemOf(object);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->thisItemColor, c.color);
        EXPECT_EQ(item->GetItemSpriteShift(), c.shift);
        // The picture sits at its shift, nearer the viewer the lower its row.
        EXPECT_EQ(NamesOf(object)->spriteHolderForScaleAnimation->localPosition, c.shift + Vector3(0, 0, (6 - 2) * -0.1f));
        // Only the closed tile is drawn slightly smaller, 0.95 in width and height; depth stays at
        // 1.
        Vector3 scale = c.type == T::UndiscoveredTile ? Vector3{0.95f, 0.95f, 1} : Vector3{1, 1, 1};
        EXPECT_EQ(NamesOf(object)->spriteScaleHolder->localScale, scale);
        // The smaller size lives on the scale holder alone. The item's root object keeps scale 1
        // for every type, so reading the root doesn't reveal the closed tile's 0.95.
        EXPECT_EQ(object->localScale, Vector3(1, 1, 1));
        Remove(object);
    }
}
}  // namespace
