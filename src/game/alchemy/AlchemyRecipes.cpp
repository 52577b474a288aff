/*
 * Answers which item two merged items turn into. Questions come in as scene objects or as item
 * types, and the objects are first reduced to types. Two coins are answered apart from the table,
 * with a recipe made on the spot for one character, whose number is passed in or asked from a
 * callable installed beforehand. Every other pair goes to a sorted index over the fixed recipe
 * table, where the order of the two types does not matter and the earliest row wins. The table and
 * its index are built on first use and then shared by all calls, and no match gives an empty
 * optional.
 */
#include "game/alchemy/AlchemyRecipes.h"

#include "engine/SceneObject.h"
#include "game/core/CharacterID.h"
#include "game/items/Item.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Log.h"

namespace {
// Each character's own item: 343 + the character number.
constexpr int32_t kFirstCharacterItemType = 343;

// Holds the one callable that tells which character is in battle. It is handed out as a non-const
// reference, so SetCharacterIDSource can assign through it and the two-argument merge query sees
// the new callable on its next call. As a local static it is constructed on the first call, so
// code that runs during the start-up of another source file can already use it.
AlchemyRecipes::CharacterIDSource& BattleCharacterIDSource() {
    static AlchemyRecipes::CharacterIDSource source;
    return source;
}

// Lists the recipes in an order that matters twice: the lookup gives a pair to its earliest row,
// and the recipe book shows a level's recipes in table order. The order need not follow the
// crafting chain: row 37 takes CrystalMonster4, which only row 172 makes. Two coins have no row,
// and no row has the category Character, because those recipes are made on request. AlchemyLogic
// keys its dictionaries by result, with one entry per type, so each result should come from one
// row. The row numbers count from 1, and the note on 173 and 209 relies on them.
std::vector<Recipe> BuildTheTable() {
    using T = ItemType;
    using H = HealthMergeType;
    using C = RecipeType;
    using namespace CharacterID;
    // clang-format off
    // first ingredient, second ingredient, result, health rule, category, character.
    //
    // Rows 173 and 209 have ingredient pairs of their own. Sharing the pairs of rows 171 and 203
    // would let the earlier rows always win, and CrystalMonster5 and WoodenClub14 could never be
    // merged. Their pairs follow their families: CrystalMonster2 + Coin (as CrystalMonster1 + Coin
    // makes CrystalMonster4) and WoodenClub3 + HealingPotion (after WoodenClub1 and WoodenClub2
    // with a potion). Both stay on the same recipe-book level, and neither result feeds back into
    // its own chain.
    return {
        // Swords
        {T::Sword1, T::Sword1, T::Sword2, H::Sum, C::Weapon, EveryCharacter},  // 1
        {T::Sword1, T::Sword2, T::Sword3, H::Sum, C::Weapon, EveryCharacter},  // 2
        {T::Sword1, T::Coin, T::Sword4, H::Sum, C::Weapon, EveryCharacter},  // 3
        {T::Sword2, T::Coin, T::Sword5, H::Sum, C::Weapon, EveryCharacter},  // 4
        {T::Sword1, T::HealingPotion, T::Sword6, H::Sum, C::Weapon, EveryCharacter},  // 5
        {T::Sword2, T::HealingPotion, T::Sword7, H::Sum, C::Weapon, EveryCharacter},  // 6
        {T::Sword1, T::Bones, T::Sword8, H::Sum, C::Weapon, EveryCharacter},  // 7
        {T::Sword8, T::Bones, T::Sword9, H::Sum, C::Weapon, EveryCharacter},  // 8
        {T::Sword9, T::Sword1, T::Sword10, H::Sum, C::Weapon, EveryCharacter},  // 9
        {T::Sword3, T::Coin, T::Sword11, H::Sum, C::Weapon, EveryCharacter},  // 10
        {T::Sword5, T::Coin, T::Sword12, H::Sum, C::Weapon, EveryCharacter},  // 11
        {T::Sword11, T::Coin, T::Sword13, H::Sum, C::Weapon, EveryCharacter},  // 12
        {T::Sword2, T::PoisonDrop, T::Sword14, H::Sum, C::Weapon, EveryCharacter},  // 13
        {T::Sword3, T::PoisonDrop, T::Sword15, H::Sum, C::Weapon, EveryCharacter},  // 14
        {T::Sword2, T::WaterDrop, T::Sword16, H::Sum, C::Weapon, EveryCharacter},  // 15
        {T::Sword3, T::WaterDrop, T::Sword17, H::Sum, C::Weapon, EveryCharacter},  // 16
        {T::Sword2, T::Sword2, T::Sword18, H::Sum, C::Weapon, EveryCharacter},  // 17
        {T::Sword2, T::MoveRowOrColumnCharacterSpell, T::SwordCat, H::Sum, C::Weapon, Cat},  // 18
        {T::Sword2, T::VampireHealing, T::SwordVampireCharacter, H::Sum, C::Weapon, Vampire},  // 19
        // Clubs
        {T::Bones, T::Bones, T::Club1, H::Sum, C::Weapon, EveryCharacter},  // 20
        {T::Bones, T::Club1, T::Club2, H::Sum, C::Weapon, EveryCharacter},  // 21
        {T::Coin, T::Club1, T::Club3, H::Sum, C::Weapon, EveryCharacter},  // 22
        {T::Coin, T::Club2, T::Club4, H::Sum, C::Weapon, EveryCharacter},  // 23
        {T::HealingPotion, T::Club1, T::Club5, H::Sum, C::Weapon, EveryCharacter},  // 24
        {T::HealingPotion, T::Club2, T::Club6, H::Sum, C::Weapon, EveryCharacter},  // 25
        {T::Sword1, T::Club1, T::Club7, H::Sum, C::Weapon, EveryCharacter},  // 26
        {T::DiscoverySpell, T::Club1, T::ClubDiscoverySpell, H::Sum, C::Weapon, Knight},  // 27
        // Bombs and dynamite
        {T::Coin, T::HealingPotion, T::BombCommon, H::Sum, C::Misc, EveryCharacter},  // 28
        {T::Coin, T::BombCommon, T::BombSmart, H::Sum, C::Misc, EveryCharacter},  // 29
        {T::HealingPotion, T::BombCommon, T::BombHealing, H::Sum, C::Misc, EveryCharacter},  // 30
        {T::BombCommon, T::BombCommon, T::BombBig, H::Sum, C::Misc, EveryCharacter},  // 31
        {T::Coin, T::PoisonBottleSmall, T::BombPoison, H::Sum, C::Misc, EveryCharacter},  // 32
        {T::SkeletonCommon, T::CharacterGoldBomb, T::BombSkeletonHead, H::Sum, C::Misc, ExplosionMaster},  // 33
        {T::FireElement1, T::CharacterGoldBomb, T::BombFireElemental, H::Sum, C::Misc, ExplosionMaster},  // 34
        {T::Gellyfish7, T::CharacterGoldBomb, T::BombGreenGellyfish, H::Sum, C::Misc, ExplosionMaster},  // 35
        {T::Mage7, T::CharacterGoldBomb, T::BombGoldMage, H::Sum, C::Misc, ExplosionMaster},  // 36
        {T::CrystalMonster4, T::CharacterGoldBomb, T::BombGoldCrystal, H::Sum, C::Misc, ExplosionMaster},  // 37
        {T::Embers, T::Embers, T::Dynamite1, H::Sum, C::Misc, EveryCharacter},  // 38
        {T::Dynamite1, T::Embers, T::Dynamite2, H::Sum, C::Misc, EveryCharacter},  // 39
        {T::Dynamite1, T::Dynamite1, T::Dynamite3, H::Sum, C::Misc, EveryCharacter},  // 40
        {T::Dynamite2, T::Dynamite2, T::Dynamite4, H::Sum, C::Misc, EveryCharacter},  // 41
        // Skeletons
        {T::SkeletonCommon, T::Bones, T::Skeleton2, H::FirstMinusOne, C::Monster, EveryCharacter},  // 42
        {T::Skeleton2, T::Bones, T::Skeleton3, H::FirstMinusOne, C::Monster, EveryCharacter},  // 43
        {T::SkeletonCommon, T::Coin, T::Skeleton4, H::FirstMinusOne, C::Monster, EveryCharacter},  // 44
        {T::Skeleton4, T::Bones, T::Skeleton5, H::FirstMinusOne, C::Monster, EveryCharacter},  // 45
        {T::Skeleton2, T::Coin, T::Skeleton6, H::FirstMinusOne, C::Monster, EveryCharacter},  // 46
        {T::Skeleton6, T::Bones, T::Skeleton7, H::FirstMinusOne, C::Monster, EveryCharacter},  // 47
        {T::Skeleton3, T::Coin, T::Skeleton8, H::FirstMinusOne, C::Monster, EveryCharacter},  // 48
        {T::Skeleton4, T::Coin, T::Skeleton9, H::FirstMinusOne, C::Monster, EveryCharacter},  // 49
        {T::SkeletonCommon, T::HealingPotion, T::Skeleton10, H::FirstMinusOne, C::Monster, EveryCharacter},  // 50
        {T::Skeleton10, T::Bones, T::Skeleton11, H::FirstMinusOne, C::Monster, EveryCharacter},  // 51
        {T::Skeleton2, T::HealingPotion, T::Skeleton12, H::FirstMinusOne, C::Monster, EveryCharacter},  // 52
        {T::Skeleton12, T::Bones, T::Skeleton13, H::FirstMinusOne, C::Monster, EveryCharacter},  // 53
        {T::Skeleton3, T::HealingPotion, T::Skeleton14, H::FirstMinusOne, C::Monster, EveryCharacter},  // 54
        {T::Skeleton12, T::HealingPotion, T::Skeleton15, H::FirstMinusOne, C::Monster, EveryCharacter},  // 55
        {T::SkeletonCommon, T::BombCommon, T::Skeleton16, H::FirstMinusOne, C::Monster, EveryCharacter},  // 56
        // Zombies
        {T::Zombie1, T::Bones, T::Zombie2, H::FirstMinusOne, C::Monster, EveryCharacter},  // 57
        {T::Zombie2, T::Bones, T::Zombie3, H::FirstMinusOne, C::Monster, EveryCharacter},  // 58
        {T::Zombie1, T::Coin, T::Zombie4, H::FirstMinusOne, C::Monster, EveryCharacter},  // 59
        {T::Zombie4, T::Bones, T::Zombie5, H::FirstMinusOne, C::Monster, EveryCharacter},  // 60
        {T::Zombie2, T::Coin, T::Zombie6, H::FirstMinusOne, C::Monster, EveryCharacter},  // 61
        {T::Zombie6, T::Bones, T::Zombie7, H::FirstMinusOne, C::Monster, EveryCharacter},  // 62
        {T::Zombie3, T::Coin, T::Zombie8, H::FirstMinusOne, C::Monster, EveryCharacter},  // 63
        {T::Zombie4, T::Coin, T::Zombie9, H::FirstMinusOne, C::Monster, EveryCharacter},  // 64
        {T::Zombie1, T::HealingPotion, T::Zombie10, H::FirstMinusOne, C::Monster, EveryCharacter},  // 65
        {T::Zombie10, T::Bones, T::Zombie11, H::FirstMinusOne, C::Monster, EveryCharacter},  // 66
        {T::Zombie2, T::HealingPotion, T::Zombie12, H::FirstMinusOne, C::Monster, EveryCharacter},  // 67
        {T::Zombie12, T::Bones, T::Zombie13, H::FirstMinusOne, C::Monster, EveryCharacter},  // 68
        {T::Zombie3, T::HealingPotion, T::Zombie14, H::FirstMinusOne, C::Monster, EveryCharacter},  // 69
        {T::Zombie4, T::BombCommon, T::Zombie15, H::FirstMinusOne, C::Monster, EveryCharacter},  // 70
        // Trees
        {T::Tree1, T::Branch, T::Tree2, H::FirstMinusOne, C::Monster, EveryCharacter},  // 71
        {T::Tree2, T::Branch, T::Tree3, H::FirstMinusOne, C::Monster, EveryCharacter},  // 72
        {T::Tree1, T::Coin, T::Tree4, H::FirstMinusOne, C::Monster, EveryCharacter},  // 73
        {T::Tree2, T::Coin, T::Tree5, H::FirstMinusOne, C::Monster, EveryCharacter},  // 74
        {T::Tree3, T::Coin, T::Tree6, H::FirstMinusOne, C::Monster, EveryCharacter},  // 75
        {T::Tree4, T::Coin, T::Tree7, H::FirstMinusOne, C::Monster, EveryCharacter},  // 76
        {T::Tree5, T::Coin, T::Tree8, H::FirstMinusOne, C::Monster, EveryCharacter},  // 77
        {T::Tree1, T::HealingPotion, T::Tree9, H::FirstMinusOne, C::Monster, EveryCharacter},  // 78
        {T::Tree2, T::HealingPotion, T::Tree11, H::FirstMinusOne, C::Monster, EveryCharacter},  // 79
        {T::Tree3, T::HealingPotion, T::Tree13, H::FirstMinusOne, C::Monster, EveryCharacter},  // 80
        {T::Tree9, T::Branch, T::Tree10, H::FirstMinusOne, C::Monster, EveryCharacter},  // 81
        {T::Tree11, T::Branch, T::Tree12, H::FirstMinusOne, C::Monster, EveryCharacter},  // 82
        {T::Tree13, T::Branch, T::Tree14, H::FirstMinusOne, C::Monster, EveryCharacter},  // 83
        {T::Tree1, T::Box, T::Tree15, H::FirstMinusOne, C::Monster, EveryCharacter},  // 84
        // Fire elements
        {T::FireElement1, T::Embers, T::FireElement2, H::FirstMinusOne, C::Monster, EveryCharacter},  // 85
        {T::FireElement2, T::Embers, T::FireElement3, H::FirstMinusOne, C::Monster, EveryCharacter},  // 86
        {T::FireElement4, T::Embers, T::FireElement5, H::FirstMinusOne, C::Monster, EveryCharacter},  // 87
        {T::FireElement6, T::Embers, T::FireElement7, H::FirstMinusOne, C::Monster, EveryCharacter},  // 88
        {T::FireElement13, T::Embers, T::FireElement14, H::FirstMinusOne, C::Monster, EveryCharacter},  // 89
        {T::FireElement15, T::Embers, T::FireElement16, H::FirstMinusOne, C::Monster, EveryCharacter},  // 90
        {T::FireElement17, T::Embers, T::FireElement18, H::FirstMinusOne, C::Monster, EveryCharacter},  // 91
        {T::FireElement1, T::Branch, T::FireElement10, H::FirstMinusOne, C::Monster, EveryCharacter},  // 92
        {T::FireElement2, T::Branch, T::FireElement11, H::FirstMinusOne, C::Monster, EveryCharacter},  // 93
        {T::FireElement3, T::Branch, T::FireElement12, H::FirstMinusOne, C::Monster, EveryCharacter},  // 94
        {T::FireElement1, T::Coin, T::FireElement4, H::FirstMinusOne, C::Monster, EveryCharacter},  // 95
        {T::FireElement2, T::Coin, T::FireElement6, H::FirstMinusOne, C::Monster, EveryCharacter},  // 96
        {T::FireElement3, T::Coin, T::FireElement8, H::FirstMinusOne, C::Monster, EveryCharacter},  // 97
        {T::FireElement4, T::Coin, T::FireElement9, H::FirstMinusOne, C::Monster, EveryCharacter},  // 98
        {T::FireElement1, T::HealingPotion, T::FireElement13, H::FirstMinusOne, C::Monster, EveryCharacter},  // 99
        {T::FireElement2, T::HealingPotion, T::FireElement15, H::FirstMinusOne, C::Monster, EveryCharacter},  // 100
        {T::FireElement3, T::HealingPotion, T::FireElement17, H::FirstMinusOne, C::Monster, EveryCharacter},  // 101
        // Mushrooms
        {T::Mushroom1, T::PoisonDrop, T::Mushroom2, H::FirstMinusOne, C::Monster, EveryCharacter},  // 102
        {T::Mushroom2, T::PoisonDrop, T::Mushroom3, H::FirstMinusOne, C::Monster, EveryCharacter},  // 103
        {T::Mushroom1, T::Coin, T::Mushroom4, H::FirstMinusOne, C::Monster, EveryCharacter},  // 104
        {T::Mushroom4, T::PoisonDrop, T::Mushroom5, H::FirstMinusOne, C::Monster, EveryCharacter},  // 105
        {T::Mushroom2, T::Coin, T::Mushroom6, H::FirstMinusOne, C::Monster, EveryCharacter},  // 106
        {T::Mushroom3, T::Coin, T::Mushroom7, H::FirstMinusOne, C::Monster, EveryCharacter},  // 107
        {T::Mushroom4, T::Coin, T::Mushroom8, H::FirstMinusOne, C::Monster, EveryCharacter},  // 108
        {T::Mushroom6, T::Coin, T::Mushroom9, H::FirstMinusOne, C::Monster, EveryCharacter},  // 109
        {T::Mushroom1, T::HealingPotion, T::Mushroom14, H::FirstMinusOne, C::Monster, EveryCharacter},  // 110
        {T::Mushroom2, T::HealingPotion, T::Mushroom15, H::FirstMinusOne, C::Monster, EveryCharacter},  // 111
        {T::Mushroom3, T::HealingPotion, T::Mushroom16, H::FirstMinusOne, C::Monster, EveryCharacter},  // 112
        {T::Mushroom14, T::HealingPotion, T::Mushroom17, H::FirstMinusOne, C::Monster, EveryCharacter},  // 113
        {T::Mushroom15, T::HealingPotion, T::Mushroom18, H::FirstMinusOne, C::Monster, EveryCharacter},  // 114
        {T::Mushroom16, T::HealingPotion, T::Mushroom19, H::FirstMinusOne, C::Monster, EveryCharacter},  // 115
        {T::Mushroom14, T::Coin, T::Mushroom13, H::FirstMinusOne, C::Monster, EveryCharacter},  // 116
        {T::Mushroom1, T::DiscoverySpell, T::MushroomDiscovery, H::FirstMinusOne, C::Monster, Knight},  // 117
        {T::Mushroom1, T::WaterDrop, T::Mushroom10, H::FirstMinusOne, C::Monster, EveryCharacter},  // 118
        {T::Mushroom2, T::WaterDrop, T::Mushroom11, H::FirstMinusOne, C::Monster, EveryCharacter},  // 119
        {T::Mushroom3, T::WaterDrop, T::Mushroom12, H::FirstMinusOne, C::Monster, EveryCharacter},  // 120
        {T::Mushroom1, T::VampireHealing, T::MushroomVampireCharacter, H::Sum, C::Monster, Vampire},  // 121
        // Jellyfish
        {T::Gellyfish1, T::WaterDrop, T::Gellyfish2, H::FirstMinusOne, C::Monster, EveryCharacter},  // 122
        {T::Gellyfish2, T::WaterDrop, T::Gellyfish3, H::FirstMinusOne, C::Monster, EveryCharacter},  // 123
        {T::Gellyfish1, T::Coin, T::Gellyfish4, H::FirstMinusOne, C::Monster, EveryCharacter},  // 124
        {T::Gellyfish2, T::Coin, T::Gellyfish5, H::FirstMinusOne, C::Monster, EveryCharacter},  // 125
        {T::Gellyfish3, T::Coin, T::Gellyfish6, H::FirstMinusOne, C::Monster, EveryCharacter},  // 126
        {T::Gellyfish1, T::PoisonDrop, T::Gellyfish7, H::FirstMinusOne, C::Monster, EveryCharacter},  // 127
        {T::Gellyfish2, T::PoisonDrop, T::Gellyfish8, H::FirstMinusOne, C::Monster, EveryCharacter},  // 128
        {T::Gellyfish3, T::PoisonDrop, T::Gellyfish9, H::FirstMinusOne, C::Monster, EveryCharacter},  // 129
        {T::Gellyfish1, T::HealingPotion, T::Gellyfish10, H::FirstMinusOne, C::Monster, EveryCharacter},  // 130
        {T::Gellyfish2, T::HealingPotion, T::Gellyfish11, H::FirstMinusOne, C::Monster, EveryCharacter},  // 131
        {T::Gellyfish3, T::HealingPotion, T::Gellyfish12, H::FirstMinusOne, C::Monster, EveryCharacter},  // 132
        {T::Gellyfish12, T::HealingPotion, T::Gellyfish13, H::FirstMinusOne, C::Monster, EveryCharacter},  // 133
        {T::Gellyfish4, T::Coin, T::Gellyfish14, H::FirstMinusOne, C::Monster, EveryCharacter},  // 134
        // Iron knights
        {T::IronKnight1, T::Iron, T::IronKnight2, H::FirstMinusOne, C::Monster, EveryCharacter},  // 135
        {T::IronKnight2, T::Iron, T::IronKnight3, H::FirstMinusOne, C::Monster, EveryCharacter},  // 136
        {T::IronKnight1, T::Coin, T::IronKnight4, H::FirstMinusOne, C::Monster, EveryCharacter},  // 137
        {T::IronKnight2, T::Coin, T::IronKnight5, H::FirstMinusOne, C::Monster, EveryCharacter},  // 138
        {T::IronKnight3, T::Coin, T::IronKnight6, H::FirstMinusOne, C::Monster, EveryCharacter},  // 139
        {T::IronKnight1, T::Rope, T::IronKnight7, H::FirstMinusOne, C::Monster, EveryCharacter},  // 140
        {T::IronKnight2, T::Rope, T::IronKnight8, H::FirstMinusOne, C::Monster, EveryCharacter},  // 141
        {T::IronKnight3, T::Rope, T::IronKnight9, H::FirstMinusOne, C::Monster, EveryCharacter},  // 142
        {T::IronKnight1, T::HealingPotion, T::IronKnight10, H::FirstMinusOne, C::Monster, EveryCharacter},  // 143
        {T::IronKnight2, T::HealingPotion, T::IronKnight11, H::FirstMinusOne, C::Monster, EveryCharacter},  // 144
        {T::IronKnight3, T::HealingPotion, T::IronKnight12, H::FirstMinusOne, C::Monster, EveryCharacter},  // 145
        // Mages
        {T::Mage1, T::Rope, T::Mage2, H::FirstMinusOne, C::Monster, EveryCharacter},  // 146
        {T::Mage2, T::Rope, T::Mage3, H::FirstMinusOne, C::Monster, EveryCharacter},  // 147
        {T::Mage1, T::Coin, T::Mage7, H::FirstMinusOne, C::Monster, EveryCharacter},  // 148
        {T::Mage2, T::Coin, T::Mage8, H::FirstMinusOne, C::Monster, EveryCharacter},  // 149
        {T::Mage3, T::Coin, T::Mage9, H::FirstMinusOne, C::Monster, EveryCharacter},  // 150
        {T::Mage1, T::Iron, T::Mage4, H::FirstMinusOne, C::Monster, EveryCharacter},  // 151
        {T::Mage2, T::Iron, T::Mage5, H::FirstMinusOne, C::Monster, EveryCharacter},  // 152
        {T::Mage3, T::Iron, T::Mage6, H::FirstMinusOne, C::Monster, EveryCharacter},  // 153
        {T::Mage1, T::HealingPotion, T::Mage10, H::FirstMinusOne, C::Monster, EveryCharacter},  // 154
        {T::Mage2, T::HealingPotion, T::Mage11, H::FirstMinusOne, C::Monster, EveryCharacter},  // 155
        {T::Mage3, T::HealingPotion, T::Mage12, H::FirstMinusOne, C::Monster, EveryCharacter},  // 156
        // Stone monsters
        {T::StoneMonster1, T::Stone, T::StoneMonster2, H::FirstMinusOne, C::Monster, EveryCharacter},  // 157
        {T::StoneMonster2, T::Stone, T::StoneMonster3, H::FirstMinusOne, C::Monster, EveryCharacter},  // 158
        {T::StoneMonster3, T::Stone, T::StoneMonster4, H::FirstMinusOne, C::Monster, EveryCharacter},  // 159
        {T::StoneMonster1, T::Coin, T::StoneMonster5, H::FirstMinusOne, C::Monster, EveryCharacter},  // 160
        {T::StoneMonster2, T::Coin, T::StoneMonster6, H::FirstMinusOne, C::Monster, EveryCharacter},  // 161
        {T::StoneMonster3, T::Coin, T::StoneMonster7, H::FirstMinusOne, C::Monster, EveryCharacter},  // 162
        {T::StoneMonster5, T::Coin, T::StoneMonster8, H::FirstMinusOne, C::Monster, EveryCharacter},  // 163
        {T::StoneMonster1, T::Crystal, T::StoneMonster9, H::FirstMinusOne, C::Monster, EveryCharacter},  // 164
        {T::StoneMonster2, T::Crystal, T::StoneMonster10, H::FirstMinusOne, C::Monster, EveryCharacter},  // 165
        {T::StoneMonster3, T::Crystal, T::StoneMonster11, H::FirstMinusOne, C::Monster, EveryCharacter},  // 166
        {T::StoneMonster1, T::HealingPotion, T::StoneMonster12, H::FirstMinusOne, C::Monster, EveryCharacter},  // 167
        {T::StoneMonster2, T::HealingPotion, T::StoneMonster13, H::FirstMinusOne, C::Monster, EveryCharacter},  // 168
        {T::StoneMonster3, T::HealingPotion, T::StoneMonster14, H::FirstMinusOne, C::Monster, EveryCharacter},  // 169
        // Crystal monsters
        {T::CrystalMonster1, T::Crystal, T::CrystalMonster2, H::FirstMinusOne, C::Monster, EveryCharacter},  // 170
        {T::CrystalMonster2, T::Crystal, T::CrystalMonster3, H::FirstMinusOne, C::Monster, EveryCharacter},  // 171
        {T::CrystalMonster1, T::Coin, T::CrystalMonster4, H::FirstMinusOne, C::Monster, EveryCharacter},  // 172
        {T::CrystalMonster2, T::Coin, T::CrystalMonster5,
         H::FirstMinusOne, C::Monster, EveryCharacter},  // 173 (see above)
        {T::CrystalMonster3, T::Crystal, T::CrystalMonster6, H::FirstMinusOne, C::Monster, EveryCharacter},  // 174
        {T::CrystalMonster1, T::Stone, T::CrystalMonster7, H::FirstMinusOne, C::Monster, EveryCharacter},  // 175
        {T::CrystalMonster2, T::Stone, T::CrystalMonster8, H::FirstMinusOne, C::Monster, EveryCharacter},  // 176
        {T::CrystalMonster3, T::Stone, T::CrystalMonster9, H::FirstMinusOne, C::Monster, EveryCharacter},  // 177
        {T::CrystalMonster1, T::HealingPotion, T::CrystalMonster10, H::FirstMinusOne, C::Monster, EveryCharacter},  // 178
        {T::CrystalMonster2, T::HealingPotion, T::CrystalMonster11, H::FirstMinusOne, C::Monster, EveryCharacter},  // 179
        {T::CrystalMonster3, T::HealingPotion, T::CrystalMonster12, H::FirstMinusOne, C::Monster, EveryCharacter},  // 180
        // Fire wands
        {T::Branch, T::Embers, T::FireWand1, H::Sum, C::Weapon, EveryCharacter},  // 181
        {T::FireWand1, T::Embers, T::FireWand2, H::Sum, C::Weapon, EveryCharacter},  // 182
        {T::FireWand2, T::Embers, T::FireWand3, H::Sum, C::Weapon, EveryCharacter},  // 183
        {T::FireWand3, T::Embers, T::FireWand4, H::Sum, C::Weapon, EveryCharacter},  // 184
        {T::FireWand1, T::Coin, T::FireWand5, H::Sum, C::Weapon, EveryCharacter},  // 185
        {T::FireWand5, T::Coin, T::FireWand9, H::Sum, C::Weapon, EveryCharacter},  // 186
        {T::FireWand2, T::Coin, T::FireWand6, H::Sum, C::Weapon, EveryCharacter},  // 187
        {T::FireWand3, T::Coin, T::FireWand7, H::Sum, C::Weapon, EveryCharacter},  // 188
        {T::FireWand4, T::Coin, T::FireWand8, H::Sum, C::Weapon, EveryCharacter},  // 189
        {T::FireWand1, T::HealingPotion, T::FireWand10, H::Sum, C::Weapon, EveryCharacter},  // 190
        {T::FireWand2, T::HealingPotion, T::FireWand11, H::Sum, C::Weapon, EveryCharacter},  // 191
        {T::FireWand3, T::HealingPotion, T::FireWand12, H::Sum, C::Weapon, EveryCharacter},  // 192
        {T::FireWand4, T::HealingPotion, T::FireWand13, H::Sum, C::Weapon, EveryCharacter},  // 193
        {T::FireWand10, T::Coin, T::FireWand14, H::Sum, C::Weapon, EveryCharacter},  // 194
        {T::FireWand2, T::CharacterLightning, T::FireWandLightning, H::Sum, C::Weapon, Mage},  // 195
        // Wooden clubs
        {T::Branch, T::Branch, T::WoodenClub1, H::Sum, C::Weapon, EveryCharacter},  // 196
        {T::WoodenClub1, T::Branch, T::WoodenClub2, H::Sum, C::Weapon, EveryCharacter},  // 197
        {T::WoodenClub2, T::Branch, T::WoodenClub3, H::Sum, C::Weapon, EveryCharacter},  // 198
        {T::WoodenClub1, T::Coin, T::WoodenClub4, H::Sum, C::Weapon, EveryCharacter},  // 199
        {T::WoodenClub2, T::Coin, T::WoodenClub5, H::Sum, C::Weapon, EveryCharacter},  // 200
        {T::WoodenClub4, T::Coin, T::WoodenClub6, H::Sum, C::Weapon, EveryCharacter},  // 201
        {T::WoodenClub5, T::Coin, T::WoodenClub7, H::Sum, C::Weapon, EveryCharacter},  // 202
        {T::WoodenClub1, T::HealingPotion, T::WoodenClub8, H::Sum, C::Weapon, EveryCharacter},  // 203
        {T::WoodenClub2, T::HealingPotion, T::WoodenClub9, H::Sum, C::Weapon, EveryCharacter},  // 204
        {T::WoodenClub8, T::Coin, T::WoodenClub10, H::Sum, C::Weapon, EveryCharacter},  // 205
        {T::WoodenClub1, T::WoodenClub1, T::WoodenClub11, H::Sum, C::Weapon, EveryCharacter},  // 206
        {T::WoodenClub11, T::Coin, T::WoodenClub12, H::Sum, C::Weapon, EveryCharacter},  // 207
        {T::WoodenClub12, T::Coin, T::WoodenClub13, H::Sum, C::Weapon, EveryCharacter},  // 208
        {T::WoodenClub3, T::HealingPotion, T::WoodenClub14, H::Sum, C::Weapon, EveryCharacter},  // 209 (see above)
        {T::VampireHealing, T::WoodenClub1, T::ClubVampireCharacter, H::Sum, C::Weapon, Vampire},  // 210
        // Scythes
        {T::Iron, T::Iron, T::Scythe1, H::Sum, C::Weapon, EveryCharacter},  // 211
        {T::Scythe1, T::Iron, T::Scythe2, H::Sum, C::Weapon, EveryCharacter},  // 212
        {T::Scythe2, T::Iron, T::Scythe3, H::Sum, C::Weapon, EveryCharacter},  // 213
        {T::Scythe1, T::Coin, T::Scythe4, H::Sum, C::Weapon, EveryCharacter},  // 214
        {T::Scythe2, T::Coin, T::Scythe5, H::Sum, C::Weapon, EveryCharacter},  // 215
        {T::Scythe3, T::Coin, T::Scythe6, H::Sum, C::Weapon, EveryCharacter},  // 216
        {T::Scythe1, T::HealingPotion, T::Scythe7, H::Sum, C::Weapon, EveryCharacter},  // 217
        {T::Scythe2, T::HealingPotion, T::Scythe8, H::Sum, C::Weapon, EveryCharacter},  // 218
        {T::Scythe3, T::HealingPotion, T::Scythe9, H::Sum, C::Weapon, EveryCharacter},  // 219
        {T::Scythe1, T::Scythe1, T::Scythe10, H::Sum, C::Weapon, EveryCharacter},  // 220
        {T::Scythe1, T::MoveRowOrColumnCharacterSpell, T::ScytheCat, H::Sum, C::Weapon, Cat},  // 221
        {T::Scythe1, T::VampireHealing, T::ScytheVampireCharacter, H::Sum, C::Weapon, Vampire},  // 222
        // Whips
        {T::Rope, T::Rope, T::Whip1, H::Sum, C::Weapon, EveryCharacter},  // 223
        {T::Whip1, T::Rope, T::Whip2, H::Sum, C::Weapon, EveryCharacter},  // 224
        {T::Whip2, T::Rope, T::Whip3, H::Sum, C::Weapon, EveryCharacter},  // 225
        {T::Whip1, T::Iron, T::Whip4, H::Sum, C::Weapon, EveryCharacter},  // 226
        {T::Whip4, T::Iron, T::Whip5, H::Sum, C::Weapon, EveryCharacter},  // 227
        {T::Whip5, T::Coin, T::Whip6, H::Sum, C::Weapon, EveryCharacter},  // 228
        {T::Whip4, T::Coin, T::Whip7, H::Sum, C::Weapon, EveryCharacter},  // 229
        {T::Whip1, T::Coin, T::Whip8, H::Sum, C::Weapon, EveryCharacter},  // 230
        {T::Whip2, T::Coin, T::Whip9, H::Sum, C::Weapon, EveryCharacter},  // 231
        {T::Whip3, T::Coin, T::Whip10, H::Sum, C::Weapon, EveryCharacter},  // 232
        {T::Whip5, T::HealingPotion, T::Whip11, H::Sum, C::Weapon, EveryCharacter},  // 233
        {T::Whip4, T::HealingPotion, T::Whip12, H::Sum, C::Weapon, EveryCharacter},  // 234
        {T::Whip1, T::HealingPotion, T::Whip13, H::Sum, C::Weapon, EveryCharacter},  // 235
        {T::Whip2, T::HealingPotion, T::Whip14, H::Sum, C::Weapon, EveryCharacter},  // 236
        {T::Whip3, T::HealingPotion, T::Whip15, H::Sum, C::Weapon, EveryCharacter},  // 237
        {T::Whip1, T::DestroyUndiscoveredItemsSpell, T::WhipCharacter, H::Sum, C::Weapon, Wanderer},  // 238
        {T::Whip1, T::CharacterLightning, T::WhipLightning, H::Sum, C::Weapon, Mage},  // 239
        // Hooks
        {T::Iron, T::Rope, T::Hook1, H::Sum, C::Weapon, EveryCharacter},  // 240
        {T::Hook1, T::Rope, T::Hook2, H::Sum, C::Weapon, EveryCharacter},  // 241
        {T::Hook2, T::Rope, T::Hook3, H::Sum, C::Weapon, EveryCharacter},  // 242
        {T::Hook1, T::Iron, T::Hook4, H::Sum, C::Weapon, EveryCharacter},  // 243
        {T::Hook4, T::Iron, T::Hook5, H::Sum, C::Weapon, EveryCharacter},  // 244
        {T::Hook5, T::Coin, T::Hook6, H::Sum, C::Weapon, EveryCharacter},  // 245
        {T::Hook4, T::Coin, T::Hook7, H::Sum, C::Weapon, EveryCharacter},  // 246
        {T::Hook1, T::Coin, T::Hook8, H::Sum, C::Weapon, EveryCharacter},  // 247
        {T::Hook2, T::Coin, T::Hook9, H::Sum, C::Weapon, EveryCharacter},  // 248
        {T::Hook3, T::Coin, T::Hook10, H::Sum, C::Weapon, EveryCharacter},  // 249
        {T::Hook5, T::HealingPotion, T::Hook11, H::Sum, C::Weapon, EveryCharacter},  // 250
        {T::Hook4, T::HealingPotion, T::Hook12, H::Sum, C::Weapon, EveryCharacter},  // 251
        {T::Hook1, T::HealingPotion, T::Hook13, H::Sum, C::Weapon, EveryCharacter},  // 252
        {T::Hook2, T::HealingPotion, T::Hook14, H::Sum, C::Weapon, EveryCharacter},  // 253
        {T::Hook3, T::HealingPotion, T::Hook15, H::Sum, C::Weapon, EveryCharacter},  // 254
        // Lassos
        {T::Coin, T::Rope, T::Lasso1, H::Sum, C::Weapon, EveryCharacter},  // 255
        {T::Coin, T::Lasso1, T::Lasso2, H::Sum, C::Weapon, EveryCharacter},  // 256
        // Stone hammers
        {T::Stone, T::Stone, T::StoneHammer1, H::Sum, C::Weapon, EveryCharacter},  // 257
        {T::StoneHammer1, T::Stone, T::StoneHammer2, H::Sum, C::Weapon, EveryCharacter},  // 258
        {T::StoneHammer1, T::Coin, T::StoneHammer3, H::Sum, C::Weapon, EveryCharacter},  // 259
        {T::StoneHammer2, T::Coin, T::StoneHammer4, H::Sum, C::Weapon, EveryCharacter},  // 260
        {T::StoneHammer3, T::Coin, T::StoneHammer5, H::Sum, C::Weapon, EveryCharacter},  // 261
        {T::StoneHammer1, T::HealingPotion, T::StoneHammer6, H::Sum, C::Weapon, EveryCharacter},  // 262
        {T::StoneHammer2, T::HealingPotion, T::StoneHammer7, H::Sum, C::Weapon, EveryCharacter},  // 263
        {T::StoneHammer1, T::Crystal, T::StoneHammer8, H::Sum, C::Weapon, EveryCharacter},  // 264
        {T::StoneHammer2, T::Crystal, T::StoneHammer9, H::Sum, C::Weapon, EveryCharacter},  // 265
        {T::StoneHammer8, T::Coin, T::StoneHammer10, H::Sum, C::Weapon, EveryCharacter},  // 266
        {T::StoneHammer1, T::DestroyUndiscoveredItemsSpell, T::StoneHammerWanderer,
         H::Sum, C::Weapon, Wanderer},  // 267
        {T::StoneHammer1, T::VampireHealing, T::StoneHammerVampireCharacter, H::Sum, C::Weapon, Vampire},  // 268
        // Lightning spells
        {T::Coin, T::Crystal, T::LightningSpell1, H::Sum, C::Weapon, EveryCharacter},  // 269
        {T::LightningSpell1, T::Coin, T::LightningSpell2, H::Sum, C::Weapon, EveryCharacter},  // 270
        {T::LightningSpell2, T::Coin, T::LightningSpell3, H::Sum, C::Weapon, EveryCharacter},  // 271
        {T::LightningSpell1, T::Crystal, T::LightningSpell4, H::Sum, C::Weapon, EveryCharacter},  // 272
        {T::LightningSpell2, T::Crystal, T::LightningSpell5, H::Sum, C::Weapon, EveryCharacter},  // 273
        {T::LightningSpell3, T::Crystal, T::LightningSpell6, H::Sum, C::Weapon, EveryCharacter},  // 274
        {T::Crystal, T::MoveRowOrColumnCharacterSpell, T::MovementCatBig, H::Sum, C::Weapon, Cat},  // 275
        {T::CharacterLightning, T::Bones, T::LighntingSpellSkeletons, H::Sum, C::Weapon, Mage},  // 276
        {T::PoisonDropsDetonator, T::CharacterLightning, T::LightningSpellMushroom,
         H::Sum, C::Weapon, Mage},  // 277
        // Flamethrowers
        {T::Embers, T::Coin, T::Flamethrower1, H::Sum, C::Misc, EveryCharacter},  // 278
        {T::Flamethrower1, T::Embers, T::Flamethrower2, H::Sum, C::Misc, EveryCharacter},  // 279
        {T::Flamethrower2, T::Embers, T::Flamethrower3, H::Sum, C::Misc, EveryCharacter},  // 280
        {T::Flamethrower1, T::MoveRowOrColumnCharacterSpell, T::FlamethrowerCat, H::Sum, C::Misc, Cat},  // 281
        // Potions
        {T::HealingPotion, T::HealingPotion, T::HealingPotionBig, H::Sum, C::Misc, EveryCharacter},  // 282
        {T::HealingPotion, T::WaterDrop, T::HealingPotionBlue1, H::Sum, C::Misc, EveryCharacter},  // 283
        {T::HealingPotion, T::Whirlpool, T::HealingPotionBlue2, H::Sum, C::Misc, EveryCharacter},  // 284
        {T::HealingPotionBlue1, T::DestroyUndiscoveredItemsSpell, T::HealingPotionBlueSpell,
         H::Sum, C::Misc, Wanderer},  // 285
        {T::HealingPotion, T::VampireHealing, T::VampireHealingSmall, H::Sum, C::Misc, Vampire},  // 286
        {T::HealingPotionBig, T::VampireHealing, T::VampireHealingBig, H::Sum, C::Misc, Vampire},  // 287
        // Spells, devices and materials
        {T::DestroyUndiscoveredItemsSpell, T::Skeleton2, T::SkeletonHeadSpell, H::Sum, C::Misc, Wanderer},  // 288
        {T::Bones, T::Coin, T::CopySpell, H::Sum, C::Misc, EveryCharacter},  // 289
        {T::Bones, T::HealingPotion, T::BloodBones, H::Sum, C::Misc, EveryCharacter},  // 290
        {T::Coin, T::Branch, T::Box, H::Sum, C::Misc, EveryCharacter},  // 291
        {T::DiscoverySpell, T::Box, T::BoxGold, H::Sum, C::Misc, Knight},  // 292
        {T::HealingPotion, T::Branch, T::Totem, H::Sum, C::Misc, EveryCharacter},  // 293
        {T::Totem, T::DestroyUndiscoveredItemsSpell, T::TotemCharacter, H::Sum, C::Misc, Wanderer},  // 294
        {T::PoisonDrop, T::PoisonDrop, T::DynamitePoison1, H::Sum, C::Misc, EveryCharacter},  // 295
        {T::DynamitePoison1, T::DynamitePoison1, T::DynamitePoison2, H::Sum, C::Misc, EveryCharacter},  // 296
        {T::WaterDrop, T::WaterDrop, T::Whirlpool, H::Sum, C::Misc, EveryCharacter},  // 297
        {T::WaterDrop, T::PoisonDrop, T::PoisonBottleSmall, H::Sum, C::Misc, EveryCharacter},  // 298
        {T::PoisonBottleSmall, T::PoisonBottleSmall, T::PoisonBottleBig, H::Sum, C::Misc, EveryCharacter},  // 299
        {T::PoisonDrop, T::Coin, T::PoisonDropsDetonator, H::Sum, C::Misc, EveryCharacter},  // 300
        {T::WaterDrop, T::Coin, T::WaterDropsDetonator, H::Sum, C::Misc, EveryCharacter},  // 301
        {T::WaterDrop, T::MoveRowOrColumnCharacterSpell, T::CoinDetonator, H::Sum, C::Misc, Cat},  // 302
        {T::Coin, T::Iron, T::Tools, H::Sum, C::Misc, EveryCharacter},  // 303
        {T::Tools, T::DiscoverySpell, T::ToolsGold, H::Sum, C::Misc, Knight},  // 304
        {T::Coin, T::Stone, T::Ore1, H::Sum, C::Misc, EveryCharacter},  // 305
        {T::Crystal, T::Crystal, T::Crystal2, H::Sum, C::Misc, EveryCharacter},  // 306
        {T::Crystal, T::HealingPotion, T::Ruby, H::Sum, C::Misc, EveryCharacter},  // 307
        {T::Crystal, T::Stone, T::CrystalCannon1, H::Sum, C::Misc, EveryCharacter},  // 308
        {T::CrystalCannon1, T::Crystal, T::CrystalCannon2, H::Sum, C::Misc, EveryCharacter},  // 309
        {T::CrystalCannon1, T::Stone, T::CrystalCannon3, H::Sum, C::Misc, EveryCharacter},  // 310
        {T::CrystalCannon1, T::DiscoverySpell, T::CrystalCannonGold, H::Sum, C::Misc, Knight},  // 311
        {T::CrystalCannon1, T::CharacterLightning, T::CrystalCannonLightning, H::Sum, C::Misc, Mage},  // 312
    };
    // clang-format on
}
}  // namespace

// Gives every reader the same table object. The first call runs BuildTheTable and later calls only
// return the reference. The lookup index stores row positions in this table, not copies of the
// rows, so rows must not be added, removed or moved once it exists; the const reference keeps
// callers from doing that.
const std::vector<Recipe>& AlchemyRecipes::Table() {
    // Built once: the table never changes while the game runs.
    static const std::vector<Recipe> table = BuildTheTable();
    // The reference stays valid until the program's static objects are destroyed, so callers may
    // keep it, or pointers to its rows, while the game runs.
    return table;
}

// Returns a copy, since the return type is a value and Table() is a reference. The caller may
// sort, filter or change the list without touching the shared table, but each call copies all 312
// rows, so code that only reads the recipes often is better served by Table(). The coin recipes of
// the characters are not in the list, because they never enter the table.
std::vector<Recipe> AlchemyRecipes::GetListOfAllRecipesInTheGame() {
    return Table();
}

// Finds the recipe for two types on behalf of a given character. The character number decides the
// result only for two coins; for other pairs it is neither checked nor used. A row that belongs to
// one character is therefore returned whoever asks: Sword2 with MoveRowOrColumnCharacterSpell
// gives the SwordCat row for any number. A caller that cares must compare the character stored in
// the recipe.
std::optional<Recipe> AlchemyRecipes::GetRecipeFromMergingThisItemTypes(ItemType type1, ItemType type2,
                                                                        int32_t characterID) {
    // This has to come before the table lookup, because the table has no row for two coins and the
    // lookup would answer that nothing can be made. One coin is not enough to get in here: Coin
    // with Rope goes on to the table and finds row 255, Lasso1.
    if (type1 == ItemType::Coin && type2 == ItemType::Coin) {
        // The number is about to be added to an item type, so it must lie between 0 and
        // numberOfCharacters - 1. Without this test, -1 would give type 342, just before the
        // characters' items, and numberOfCharacters itself would give the type just after them.
        if (characterID < 0 || characterID >= CharacterID::numberOfCharacters) {
            Log::Write("WARNING! no coin recipe for character id " + std::to_string(characterID));
            // The caller gets the same empty answer as for a pair that makes nothing, so only the
            // log line above tells a wrong character number from an ordinary miss.
            return std::nullopt;
        }
        // The result type is worked out by adding the number to the first character's type:
        // character 0 gets 343 and character 2 gets 343 + 2 = 345. This relies on the characters'
        // items standing in ItemType without gaps and in the same order as the character numbers,
        // so a new character needs its item at the matching place. The recipe carries the
        // character number and the category Character, which no table row has.
        return Recipe(ItemType::Coin, ItemType::Coin,
                      static_cast<ItemType>(kFirstCharacterItemType + characterID), HealthMergeType::Sum,
                      RecipeType::Character, characterID);
    }
    // Reached by every pair other than two coins, even with a character number out of range, since
    // the table is searched without it.
    return FirstRecipeInTheTableWithTheseIngredients(type1, type2);
}

// Does the same for the character now in battle, for callers that do not know its number. The
// callable is asked again on every query for two coins and its answer is not stored, so a change
// of character shows at the next merge. Until SetCharacterIDSource has been called, two coins give
// no recipe, while all table recipes already work.
std::optional<Recipe> AlchemyRecipes::GetRecipeFromMergingThisItemTypes(ItemType type1, ItemType type2) {
    // Only two coins depend on the character, so only they ask for it.
    if (type1 == ItemType::Coin && type2 == ItemType::Coin) {
        // A reference, not a copy, so the query uses whatever callable is installed at this moment
        // and does not copy it for each question.
        const CharacterIDSource& source = BattleCharacterIDSource();
        // The callable starts out empty and can be set back to empty, and an empty one must not be
        // called. This test turns that case into a logged miss, and the game goes on as if the two
        // coins could not be merged.
        if (!source) {
            Log::Write("ERROR! no battle character to make the coin recipe for");
            return std::nullopt;
        }
        // Passing the number on to the other overload keeps the range check and the 343 + number
        // rule in one place. A callable that answers with a number outside the range, for example
        // because no character is chosen, ends in the warning there and an empty result.
        return GetRecipeFromMergingThisItemTypes(type1, type2, source());
    }
    // Goes straight to the table without asking for a character, so these merges also work where
    // no battle is running.
    return FirstRecipeInTheTableWithTheseIngredients(type1, type2);
}

namespace {
// The two ingredients as one key, the same in either order.
uint64_t IngredientsKey(ItemType type1, ItemType type2) {
    // Both types are turned into unsigned 32-bit numbers first. The comparison below then has one
    // clear order, and when the values are widened to 64 bits their upper halves are filled with
    // zeros, so the second number cannot spill into the half that belongs to the first.
    uint32_t a = static_cast<uint32_t>(type1), b = static_cast<uint32_t>(type2);
    // Putting the smaller number first makes the key independent of which item was dragged onto
    // which. The types 7 and 3 become a = 3 and b = 7, exactly as 3 and 7 do. Two equal types stay
    // as they are, and their key simply holds the same number twice.
    if (a > b) std::swap(a, b);
    // The smaller number fills the upper 32 bits and the larger one the lower 32, so different
    // pairs can never share a key. For 3 and 7 this is 3 * 4294967296 + 7 = 12884901895. The cast
    // to 64 bits must come before the shift, because shifting a 32-bit value by 32 is undefined.
    // The shift binds tighter than the |, so no brackets are needed.
    return static_cast<uint64_t>(a) << 32 | b;
}

// Each pair of ingredients with the row of the first recipe that takes them, sorted by pair.
using IngredientsIndex = std::vector<std::pair<uint64_t, size_t>>;

// Turns the table into a list that can be searched by halves, in three steps: one entry per row,
// then a sort, then the removal of later rows that repeat a pair. The steps depend on their order,
// since the removal only compares neighbours and keeps the first of them. An empty table gives an
// empty index, in which every search misses.
IngredientsIndex IndexTheIngredients(const std::vector<Recipe>& table) {
    IngredientsIndex index;
    // There is exactly one entry per row before the removal, so this single allocation is enough
    // for the whole loop.
    index.reserve(table.size());
    // The stored row counts from 0, while the numbers beside the table rows count from 1: the
    // recipe marked 28, BombCommon, is stored as row 27. The row serves both as the way back to
    // the recipe and as the tie-breaker in the sort.
    for (size_t row = 0; row < table.size(); ++row)
        index.emplace_back(IngredientsKey(table[row].firstIngredient, table[row].secondIngredient), row);
    // Sorted by pair and then by row, so the first entry of each pair is its earliest row.
    std::sort(index.begin(), index.end());
    // Only the keys are compared, so entries with the same pair count as equal though their rows
    // differ, and std::unique keeps the first of each run. If the recipes marked 171 and 173 had
    // the same pair with key K, the sort would give (K, 170), (K, 172) and only (K, 170) would
    // stay, so the recipe marked 173 could not be reached. std::unique only moves the kept entries
    // forward, and the erase is what cuts off the leftover tail.
    index.erase(std::unique(index.begin(), index.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
                index.end());
    // From here on each key occurs once and the keys rise strictly, which is what the binary
    // search in FirstRecipeInTheTableWithTheseIngredients depends on.
    return index;
}
}  // namespace

// Every drag over the board asks this, so the table is indexed by its pairs of ingredients once;
// the answer is still the first row in table order that takes both types.
std::optional<Recipe> AlchemyRecipes::FirstRecipeInTheTableWithTheseIngredients(ItemType type1,
                                                                                ItemType type2) {
    // The table is fetched before the index, as the index is built from it. Both live in local
    // statics, so the row numbers found below always refer to this same table.
    const std::vector<Recipe>& table = Table();
    // Built on the first lookup only; later calls skip the initialisation and do not look at the
    // table again here. Rows that changed afterwards would not be noticed, which is why the table
    // has to stay fixed.
    static const IngredientsIndex index = IndexTheIngredients(table);
    // The key must come from the same function that filled the index. Because it ignores the
    // order, Bones with SkeletonCommon finds the row for SkeletonCommon with Bones. The recipe
    // that comes back keeps the order of its row, not that of the question, so for a rule such as
    // FirstMinusOne the caller must compare its items with firstIngredient to know which of them
    // is the first.
    const uint64_t key = IngredientsKey(type1, type2);
    // Finds the first entry whose key is not smaller than the wanted one. With at most 312 entries
    // this takes about nine comparisons instead of a walk through the table. The comparison sets a
    // whole entry against a bare key, so the row plays no part in the search, and its two
    // parameters must stay in this order, entry first, as std::lower_bound calls it that way.
    auto found = std::lower_bound(index.begin(), index.end(), key, [](const auto& entry, uint64_t wanted) { return entry.first < wanted; });
    // A miss shows in two ways: the search runs past the last entry when the key is larger than
    // all others, or it stops at the next larger pair. With the keys 10, 20 and 30, a search for
    // 40 ends at end() and a search for 15 stops at 20. The test for the end must come first,
    // because end() must not be read.
    if (found == index.end() || found->first != key) return std::nullopt;
    // The row is copied into the optional, so the caller may keep or change its recipe without
    // affecting the table.
    return table[found->second];
}

// Installs the callable that the two-argument query asks for the character number, which keeps
// this code free of any knowledge of the battle itself. It takes the place of the one before.
// Passing an empty callable is allowed and brings back the starting state, in which two coins make
// nothing and an error is logged.
void AlchemyRecipes::SetCharacterIDSource(CharacterIDSource source) {
    // The parameter is already this function's own copy, so it is moved into the shared place and
    // not copied once more. Whatever the callable refers to must live for as long as it stays
    // installed, since it is called much later, at some merge of two coins.
    BattleCharacterIDSource() = std::move(source);
}

// Answers for two objects on the board by reading their item types and asking the two-argument
// query, so two coins are resolved for the character in battle. The objects are only read:
// carrying out the merge, with its health rule, is left to the caller.
std::optional<Recipe> AlchemyRecipes::GetRecipeFromMergingThisObjects(const SceneObject* itemObject1,
                                                                      const SceneObject* itemObject2) {
    // A null object is skipped before its component is asked for, and an object without an Item
    // ends up as null as well. Both cases then look the same below, so callers need not check what
    // lies under the pointer when an item is dropped on an empty place.
    const Item* item1 = itemObject1 ? itemObject1->GetComponent<Item>() : nullptr;
    const Item* item2 = itemObject2 ? itemObject2->GetComponent<Item>() : nullptr;
    // A missing item is passed on as ItemType::Null. No table row uses that type and it is not a
    // coin, so the query comes back empty without a test of its own here. This holds only as long
    // as no recipe names Null as an ingredient.
    return GetRecipeFromMergingThisItemTypes(item1 ? item1->thisItemType : ItemType::Null,
                                             item2 ? item2->thisItemType : ItemType::Null);
}
