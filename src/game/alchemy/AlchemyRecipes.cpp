#include "game/alchemy/AlchemyRecipes.h"

#include "engine/SceneObject.h"
#include "game/items/Item.h"

#include <string>
#include <utility>

#include "engine/Log.h"

namespace {
// Each character's own item: 343 + the character number.
constexpr int32_t kFirstCharacterItemType = 343;
constexpr int32_t kLastCharacterID = 5;

AlchemyRecipes::CharacterIDSource& BattleCharacterIDSource() {
    static AlchemyRecipes::CharacterIDSource source;
    return source;
}

std::vector<Recipe> BuildTheTable() {
    using T = ItemType;
    using H = HealthMergeType;
    using C = RecipeType;
    // clang-format off
    // first ingredient, second ingredient, result, health rule, category, character (99: all).
    //
    // Rows 173 and 209 have ingredient pairs of their own. Sharing the pairs of rows 171 and 203
    // would let the earlier rows always win, and CrystalMonster5 and WoodenClub14 could never be
    // merged. Their pairs follow their families: CrystalMonster2 + Coin (as CrystalMonster1 + Coin
    // makes CrystalMonster4) and WoodenClub3 + HealingPotion (after WoodenClub1 and WoodenClub2
    // with a potion). Both stay on the same recipe-book level, and neither result feeds back into
    // its own chain.
    return {
        // Swords
        {T::Sword1, T::Sword1, T::Sword2, H::Sum, C::Weapon, 99},  // 1
        {T::Sword1, T::Sword2, T::Sword3, H::Sum, C::Weapon, 99},  // 2
        {T::Sword1, T::Coin, T::Sword4, H::Sum, C::Weapon, 99},  // 3
        {T::Sword2, T::Coin, T::Sword5, H::Sum, C::Weapon, 99},  // 4
        {T::Sword1, T::HealingPotion, T::Sword6, H::Sum, C::Weapon, 99},  // 5
        {T::Sword2, T::HealingPotion, T::Sword7, H::Sum, C::Weapon, 99},  // 6
        {T::Sword1, T::Bones, T::Sword8, H::Sum, C::Weapon, 99},  // 7
        {T::Sword8, T::Bones, T::Sword9, H::Sum, C::Weapon, 99},  // 8
        {T::Sword9, T::Sword1, T::Sword10, H::Sum, C::Weapon, 99},  // 9
        {T::Sword3, T::Coin, T::Sword11, H::Sum, C::Weapon, 99},  // 10
        {T::Sword5, T::Coin, T::Sword12, H::Sum, C::Weapon, 99},  // 11
        {T::Sword11, T::Coin, T::Sword13, H::Sum, C::Weapon, 99},  // 12
        {T::Sword2, T::PoisonDrop, T::Sword14, H::Sum, C::Weapon, 99},  // 13
        {T::Sword3, T::PoisonDrop, T::Sword15, H::Sum, C::Weapon, 99},  // 14
        {T::Sword2, T::WaterDrop, T::Sword16, H::Sum, C::Weapon, 99},  // 15
        {T::Sword3, T::WaterDrop, T::Sword17, H::Sum, C::Weapon, 99},  // 16
        {T::Sword2, T::Sword2, T::Sword18, H::Sum, C::Weapon, 99},  // 17
        {T::Sword2, T::MoveRowOrColumnCharacterSpell, T::SwordCat, H::Sum, C::Weapon, 2},  // 18
        {T::Sword2, T::VampireHealing, T::SwordVampireCharacter, H::Sum, C::Weapon, 3},  // 19
        // Clubs
        {T::Bones, T::Bones, T::Club1, H::Sum, C::Weapon, 99},  // 20
        {T::Bones, T::Club1, T::Club2, H::Sum, C::Weapon, 99},  // 21
        {T::Coin, T::Club1, T::Club3, H::Sum, C::Weapon, 99},  // 22
        {T::Coin, T::Club2, T::Club4, H::Sum, C::Weapon, 99},  // 23
        {T::HealingPotion, T::Club1, T::Club5, H::Sum, C::Weapon, 99},  // 24
        {T::HealingPotion, T::Club2, T::Club6, H::Sum, C::Weapon, 99},  // 25
        {T::Sword1, T::Club1, T::Club7, H::Sum, C::Weapon, 99},  // 26
        {T::DiscoverySpell, T::Club1, T::ClubDiscoverySpell, H::Sum, C::Weapon, 0},  // 27
        // Bombs and dynamite
        {T::Coin, T::HealingPotion, T::BombCommon, H::Sum, C::Misc, 99},  // 28
        {T::Coin, T::BombCommon, T::BombSmart, H::Sum, C::Misc, 99},  // 29
        {T::HealingPotion, T::BombCommon, T::BombHealing, H::Sum, C::Misc, 99},  // 30
        {T::BombCommon, T::BombCommon, T::BombBig, H::Sum, C::Misc, 99},  // 31
        {T::Coin, T::PoisonBottleSmall, T::BombPoison, H::Sum, C::Misc, 99},  // 32
        {T::SkeletonCommon, T::CharacterGoldBomb, T::BombSkeletonHead, H::Sum, C::Misc, 5},  // 33
        {T::FireElement1, T::CharacterGoldBomb, T::BombFireElemental, H::Sum, C::Misc, 5},  // 34
        {T::Gellyfish7, T::CharacterGoldBomb, T::BombGreenGellyfish, H::Sum, C::Misc, 5},  // 35
        {T::Mage7, T::CharacterGoldBomb, T::BombGoldMage, H::Sum, C::Misc, 5},  // 36
        {T::CrystalMonster4, T::CharacterGoldBomb, T::BombGoldCrystal, H::Sum, C::Misc, 5},  // 37
        {T::Embers, T::Embers, T::Dynamite1, H::Sum, C::Misc, 99},  // 38
        {T::Dynamite1, T::Embers, T::Dynamite2, H::Sum, C::Misc, 99},  // 39
        {T::Dynamite1, T::Dynamite1, T::Dynamite3, H::Sum, C::Misc, 99},  // 40
        {T::Dynamite2, T::Dynamite2, T::Dynamite4, H::Sum, C::Misc, 99},  // 41
        // Skeletons
        {T::SkeletonCommon, T::Bones, T::Skeleton2, H::FirstMinusOne, C::Monster, 99},  // 42
        {T::Skeleton2, T::Bones, T::Skeleton3, H::FirstMinusOne, C::Monster, 99},  // 43
        {T::SkeletonCommon, T::Coin, T::Skeleton4, H::FirstMinusOne, C::Monster, 99},  // 44
        {T::Skeleton4, T::Bones, T::Skeleton5, H::FirstMinusOne, C::Monster, 99},  // 45
        {T::Skeleton2, T::Coin, T::Skeleton6, H::FirstMinusOne, C::Monster, 99},  // 46
        {T::Skeleton6, T::Bones, T::Skeleton7, H::FirstMinusOne, C::Monster, 99},  // 47
        {T::Skeleton3, T::Coin, T::Skeleton8, H::FirstMinusOne, C::Monster, 99},  // 48
        {T::Skeleton4, T::Coin, T::Skeleton9, H::FirstMinusOne, C::Monster, 99},  // 49
        {T::SkeletonCommon, T::HealingPotion, T::Skeleton10, H::FirstMinusOne, C::Monster, 99},  // 50
        {T::Skeleton10, T::Bones, T::Skeleton11, H::FirstMinusOne, C::Monster, 99},  // 51
        {T::Skeleton2, T::HealingPotion, T::Skeleton12, H::FirstMinusOne, C::Monster, 99},  // 52
        {T::Skeleton12, T::Bones, T::Skeleton13, H::FirstMinusOne, C::Monster, 99},  // 53
        {T::Skeleton3, T::HealingPotion, T::Skeleton14, H::FirstMinusOne, C::Monster, 99},  // 54
        {T::Skeleton12, T::HealingPotion, T::Skeleton15, H::FirstMinusOne, C::Monster, 99},  // 55
        {T::SkeletonCommon, T::BombCommon, T::Skeleton16, H::FirstMinusOne, C::Monster, 99},  // 56
        // Zombies
        {T::Zombie1, T::Bones, T::Zombie2, H::FirstMinusOne, C::Monster, 99},  // 57
        {T::Zombie2, T::Bones, T::Zombie3, H::FirstMinusOne, C::Monster, 99},  // 58
        {T::Zombie1, T::Coin, T::Zombie4, H::FirstMinusOne, C::Monster, 99},  // 59
        {T::Zombie4, T::Bones, T::Zombie5, H::FirstMinusOne, C::Monster, 99},  // 60
        {T::Zombie2, T::Coin, T::Zombie6, H::FirstMinusOne, C::Monster, 99},  // 61
        {T::Zombie6, T::Bones, T::Zombie7, H::FirstMinusOne, C::Monster, 99},  // 62
        {T::Zombie3, T::Coin, T::Zombie8, H::FirstMinusOne, C::Monster, 99},  // 63
        {T::Zombie4, T::Coin, T::Zombie9, H::FirstMinusOne, C::Monster, 99},  // 64
        {T::Zombie1, T::HealingPotion, T::Zombie10, H::FirstMinusOne, C::Monster, 99},  // 65
        {T::Zombie10, T::Bones, T::Zombie11, H::FirstMinusOne, C::Monster, 99},  // 66
        {T::Zombie2, T::HealingPotion, T::Zombie12, H::FirstMinusOne, C::Monster, 99},  // 67
        {T::Zombie12, T::Bones, T::Zombie13, H::FirstMinusOne, C::Monster, 99},  // 68
        {T::Zombie3, T::HealingPotion, T::Zombie14, H::FirstMinusOne, C::Monster, 99},  // 69
        {T::Zombie4, T::BombCommon, T::Zombie15, H::FirstMinusOne, C::Monster, 99},  // 70
        // Trees
        {T::Tree1, T::Branch, T::Tree2, H::FirstMinusOne, C::Monster, 99},  // 71
        {T::Tree2, T::Branch, T::Tree3, H::FirstMinusOne, C::Monster, 99},  // 72
        {T::Tree1, T::Coin, T::Tree4, H::FirstMinusOne, C::Monster, 99},  // 73
        {T::Tree2, T::Coin, T::Tree5, H::FirstMinusOne, C::Monster, 99},  // 74
        {T::Tree3, T::Coin, T::Tree6, H::FirstMinusOne, C::Monster, 99},  // 75
        {T::Tree4, T::Coin, T::Tree7, H::FirstMinusOne, C::Monster, 99},  // 76
        {T::Tree5, T::Coin, T::Tree8, H::FirstMinusOne, C::Monster, 99},  // 77
        {T::Tree1, T::HealingPotion, T::Tree9, H::FirstMinusOne, C::Monster, 99},  // 78
        {T::Tree2, T::HealingPotion, T::Tree11, H::FirstMinusOne, C::Monster, 99},  // 79
        {T::Tree3, T::HealingPotion, T::Tree13, H::FirstMinusOne, C::Monster, 99},  // 80
        {T::Tree9, T::Branch, T::Tree10, H::FirstMinusOne, C::Monster, 99},  // 81
        {T::Tree11, T::Branch, T::Tree12, H::FirstMinusOne, C::Monster, 99},  // 82
        {T::Tree13, T::Branch, T::Tree14, H::FirstMinusOne, C::Monster, 99},  // 83
        {T::Tree1, T::Box, T::Tree15, H::FirstMinusOne, C::Monster, 99},  // 84
        // Fire elements
        {T::FireElement1, T::Embers, T::FireElement2, H::FirstMinusOne, C::Monster, 99},  // 85
        {T::FireElement2, T::Embers, T::FireElement3, H::FirstMinusOne, C::Monster, 99},  // 86
        {T::FireElement4, T::Embers, T::FireElement5, H::FirstMinusOne, C::Monster, 99},  // 87
        {T::FireElement6, T::Embers, T::FireElement7, H::FirstMinusOne, C::Monster, 99},  // 88
        {T::FireElement13, T::Embers, T::FireElement14, H::FirstMinusOne, C::Monster, 99},  // 89
        {T::FireElement15, T::Embers, T::FireElement16, H::FirstMinusOne, C::Monster, 99},  // 90
        {T::FireElement17, T::Embers, T::FireElement18, H::FirstMinusOne, C::Monster, 99},  // 91
        {T::FireElement1, T::Branch, T::FireElement10, H::FirstMinusOne, C::Monster, 99},  // 92
        {T::FireElement2, T::Branch, T::FireElement11, H::FirstMinusOne, C::Monster, 99},  // 93
        {T::FireElement3, T::Branch, T::FireElement12, H::FirstMinusOne, C::Monster, 99},  // 94
        {T::FireElement1, T::Coin, T::FireElement4, H::FirstMinusOne, C::Monster, 99},  // 95
        {T::FireElement2, T::Coin, T::FireElement6, H::FirstMinusOne, C::Monster, 99},  // 96
        {T::FireElement3, T::Coin, T::FireElement8, H::FirstMinusOne, C::Monster, 99},  // 97
        {T::FireElement4, T::Coin, T::FireElement9, H::FirstMinusOne, C::Monster, 99},  // 98
        {T::FireElement1, T::HealingPotion, T::FireElement13, H::FirstMinusOne, C::Monster, 99},  // 99
        {T::FireElement2, T::HealingPotion, T::FireElement15, H::FirstMinusOne, C::Monster, 99},  // 100
        {T::FireElement3, T::HealingPotion, T::FireElement17, H::FirstMinusOne, C::Monster, 99},  // 101
        // Mushrooms
        {T::Mushroom1, T::PoisonDrop, T::Mushroom2, H::FirstMinusOne, C::Monster, 99},  // 102
        {T::Mushroom2, T::PoisonDrop, T::Mushroom3, H::FirstMinusOne, C::Monster, 99},  // 103
        {T::Mushroom1, T::Coin, T::Mushroom4, H::FirstMinusOne, C::Monster, 99},  // 104
        {T::Mushroom4, T::PoisonDrop, T::Mushroom5, H::FirstMinusOne, C::Monster, 99},  // 105
        {T::Mushroom2, T::Coin, T::Mushroom6, H::FirstMinusOne, C::Monster, 99},  // 106
        {T::Mushroom3, T::Coin, T::Mushroom7, H::FirstMinusOne, C::Monster, 99},  // 107
        {T::Mushroom4, T::Coin, T::Mushroom8, H::FirstMinusOne, C::Monster, 99},  // 108
        {T::Mushroom6, T::Coin, T::Mushroom9, H::FirstMinusOne, C::Monster, 99},  // 109
        {T::Mushroom1, T::HealingPotion, T::Mushroom14, H::FirstMinusOne, C::Monster, 99},  // 110
        {T::Mushroom2, T::HealingPotion, T::Mushroom15, H::FirstMinusOne, C::Monster, 99},  // 111
        {T::Mushroom3, T::HealingPotion, T::Mushroom16, H::FirstMinusOne, C::Monster, 99},  // 112
        {T::Mushroom14, T::HealingPotion, T::Mushroom17, H::FirstMinusOne, C::Monster, 99},  // 113
        {T::Mushroom15, T::HealingPotion, T::Mushroom18, H::FirstMinusOne, C::Monster, 99},  // 114
        {T::Mushroom16, T::HealingPotion, T::Mushroom19, H::FirstMinusOne, C::Monster, 99},  // 115
        {T::Mushroom14, T::Coin, T::Mushroom13, H::FirstMinusOne, C::Monster, 99},  // 116
        {T::Mushroom1, T::DiscoverySpell, T::MushroomDiscovery, H::FirstMinusOne, C::Monster, 0},  // 117
        {T::Mushroom1, T::WaterDrop, T::Mushroom10, H::FirstMinusOne, C::Monster, 99},  // 118
        {T::Mushroom2, T::WaterDrop, T::Mushroom11, H::FirstMinusOne, C::Monster, 99},  // 119
        {T::Mushroom3, T::WaterDrop, T::Mushroom12, H::FirstMinusOne, C::Monster, 99},  // 120
        {T::Mushroom1, T::VampireHealing, T::MushroomVampireCharacter, H::Sum, C::Monster, 3},  // 121
        // Jellyfish
        {T::Gellyfish1, T::WaterDrop, T::Gellyfish2, H::FirstMinusOne, C::Monster, 99},  // 122
        {T::Gellyfish2, T::WaterDrop, T::Gellyfish3, H::FirstMinusOne, C::Monster, 99},  // 123
        {T::Gellyfish1, T::Coin, T::Gellyfish4, H::FirstMinusOne, C::Monster, 99},  // 124
        {T::Gellyfish2, T::Coin, T::Gellyfish5, H::FirstMinusOne, C::Monster, 99},  // 125
        {T::Gellyfish3, T::Coin, T::Gellyfish6, H::FirstMinusOne, C::Monster, 99},  // 126
        {T::Gellyfish1, T::PoisonDrop, T::Gellyfish7, H::FirstMinusOne, C::Monster, 99},  // 127
        {T::Gellyfish2, T::PoisonDrop, T::Gellyfish8, H::FirstMinusOne, C::Monster, 99},  // 128
        {T::Gellyfish3, T::PoisonDrop, T::Gellyfish9, H::FirstMinusOne, C::Monster, 99},  // 129
        {T::Gellyfish1, T::HealingPotion, T::Gellyfish10, H::FirstMinusOne, C::Monster, 99},  // 130
        {T::Gellyfish2, T::HealingPotion, T::Gellyfish11, H::FirstMinusOne, C::Monster, 99},  // 131
        {T::Gellyfish3, T::HealingPotion, T::Gellyfish12, H::FirstMinusOne, C::Monster, 99},  // 132
        {T::Gellyfish12, T::HealingPotion, T::Gellyfish13, H::FirstMinusOne, C::Monster, 99},  // 133
        {T::Gellyfish4, T::Coin, T::Gellyfish14, H::FirstMinusOne, C::Monster, 99},  // 134
        // Iron knights
        {T::IronKnight1, T::Iron, T::IronKnight2, H::FirstMinusOne, C::Monster, 99},  // 135
        {T::IronKnight2, T::Iron, T::IronKnight3, H::FirstMinusOne, C::Monster, 99},  // 136
        {T::IronKnight1, T::Coin, T::IronKnight4, H::FirstMinusOne, C::Monster, 99},  // 137
        {T::IronKnight2, T::Coin, T::IronKnight5, H::FirstMinusOne, C::Monster, 99},  // 138
        {T::IronKnight3, T::Coin, T::IronKnight6, H::FirstMinusOne, C::Monster, 99},  // 139
        {T::IronKnight1, T::Rope, T::IronKnight7, H::FirstMinusOne, C::Monster, 99},  // 140
        {T::IronKnight2, T::Rope, T::IronKnight8, H::FirstMinusOne, C::Monster, 99},  // 141
        {T::IronKnight3, T::Rope, T::IronKnight9, H::FirstMinusOne, C::Monster, 99},  // 142
        {T::IronKnight1, T::HealingPotion, T::IronKnight10, H::FirstMinusOne, C::Monster, 99},  // 143
        {T::IronKnight2, T::HealingPotion, T::IronKnight11, H::FirstMinusOne, C::Monster, 99},  // 144
        {T::IronKnight3, T::HealingPotion, T::IronKnight12, H::FirstMinusOne, C::Monster, 99},  // 145
        // Mages
        {T::Mage1, T::Rope, T::Mage2, H::FirstMinusOne, C::Monster, 99},  // 146
        {T::Mage2, T::Rope, T::Mage3, H::FirstMinusOne, C::Monster, 99},  // 147
        {T::Mage1, T::Coin, T::Mage7, H::FirstMinusOne, C::Monster, 99},  // 148
        {T::Mage2, T::Coin, T::Mage8, H::FirstMinusOne, C::Monster, 99},  // 149
        {T::Mage3, T::Coin, T::Mage9, H::FirstMinusOne, C::Monster, 99},  // 150
        {T::Mage1, T::Iron, T::Mage4, H::FirstMinusOne, C::Monster, 99},  // 151
        {T::Mage2, T::Iron, T::Mage5, H::FirstMinusOne, C::Monster, 99},  // 152
        {T::Mage3, T::Iron, T::Mage6, H::FirstMinusOne, C::Monster, 99},  // 153
        {T::Mage1, T::HealingPotion, T::Mage10, H::FirstMinusOne, C::Monster, 99},  // 154
        {T::Mage2, T::HealingPotion, T::Mage11, H::FirstMinusOne, C::Monster, 99},  // 155
        {T::Mage3, T::HealingPotion, T::Mage12, H::FirstMinusOne, C::Monster, 99},  // 156
        // Stone monsters
        {T::StoneMonster1, T::Stone, T::StoneMonster2, H::FirstMinusOne, C::Monster, 99},  // 157
        {T::StoneMonster2, T::Stone, T::StoneMonster3, H::FirstMinusOne, C::Monster, 99},  // 158
        {T::StoneMonster3, T::Stone, T::StoneMonster4, H::FirstMinusOne, C::Monster, 99},  // 159
        {T::StoneMonster1, T::Coin, T::StoneMonster5, H::FirstMinusOne, C::Monster, 99},  // 160
        {T::StoneMonster2, T::Coin, T::StoneMonster6, H::FirstMinusOne, C::Monster, 99},  // 161
        {T::StoneMonster3, T::Coin, T::StoneMonster7, H::FirstMinusOne, C::Monster, 99},  // 162
        {T::StoneMonster5, T::Coin, T::StoneMonster8, H::FirstMinusOne, C::Monster, 99},  // 163
        {T::StoneMonster1, T::Crystal, T::StoneMonster9, H::FirstMinusOne, C::Monster, 99},  // 164
        {T::StoneMonster2, T::Crystal, T::StoneMonster10, H::FirstMinusOne, C::Monster, 99},  // 165
        {T::StoneMonster3, T::Crystal, T::StoneMonster11, H::FirstMinusOne, C::Monster, 99},  // 166
        {T::StoneMonster1, T::HealingPotion, T::StoneMonster12, H::FirstMinusOne, C::Monster, 99},  // 167
        {T::StoneMonster2, T::HealingPotion, T::StoneMonster13, H::FirstMinusOne, C::Monster, 99},  // 168
        {T::StoneMonster3, T::HealingPotion, T::StoneMonster14, H::FirstMinusOne, C::Monster, 99},  // 169
        // Crystal monsters
        {T::CrystalMonster1, T::Crystal, T::CrystalMonster2, H::FirstMinusOne, C::Monster, 99},  // 170
        {T::CrystalMonster2, T::Crystal, T::CrystalMonster3, H::FirstMinusOne, C::Monster, 99},  // 171
        {T::CrystalMonster1, T::Coin, T::CrystalMonster4, H::FirstMinusOne, C::Monster, 99},  // 172
        {T::CrystalMonster2, T::Coin, T::CrystalMonster5,
         H::FirstMinusOne, C::Monster, 99},  // 173 (see above)
        {T::CrystalMonster3, T::Crystal, T::CrystalMonster6, H::FirstMinusOne, C::Monster, 99},  // 174
        {T::CrystalMonster1, T::Stone, T::CrystalMonster7, H::FirstMinusOne, C::Monster, 99},  // 175
        {T::CrystalMonster2, T::Stone, T::CrystalMonster8, H::FirstMinusOne, C::Monster, 99},  // 176
        {T::CrystalMonster3, T::Stone, T::CrystalMonster9, H::FirstMinusOne, C::Monster, 99},  // 177
        {T::CrystalMonster1, T::HealingPotion, T::CrystalMonster10, H::FirstMinusOne, C::Monster, 99},  // 178
        {T::CrystalMonster2, T::HealingPotion, T::CrystalMonster11, H::FirstMinusOne, C::Monster, 99},  // 179
        {T::CrystalMonster3, T::HealingPotion, T::CrystalMonster12, H::FirstMinusOne, C::Monster, 99},  // 180
        // Fire wands
        {T::Branch, T::Embers, T::FireWand1, H::Sum, C::Weapon, 99},  // 181
        {T::FireWand1, T::Embers, T::FireWand2, H::Sum, C::Weapon, 99},  // 182
        {T::FireWand2, T::Embers, T::FireWand3, H::Sum, C::Weapon, 99},  // 183
        {T::FireWand3, T::Embers, T::FireWand4, H::Sum, C::Weapon, 99},  // 184
        {T::FireWand1, T::Coin, T::FireWand5, H::Sum, C::Weapon, 99},  // 185
        {T::FireWand5, T::Coin, T::FireWand9, H::Sum, C::Weapon, 99},  // 186
        {T::FireWand2, T::Coin, T::FireWand6, H::Sum, C::Weapon, 99},  // 187
        {T::FireWand3, T::Coin, T::FireWand7, H::Sum, C::Weapon, 99},  // 188
        {T::FireWand4, T::Coin, T::FireWand8, H::Sum, C::Weapon, 99},  // 189
        {T::FireWand1, T::HealingPotion, T::FireWand10, H::Sum, C::Weapon, 99},  // 190
        {T::FireWand2, T::HealingPotion, T::FireWand11, H::Sum, C::Weapon, 99},  // 191
        {T::FireWand3, T::HealingPotion, T::FireWand12, H::Sum, C::Weapon, 99},  // 192
        {T::FireWand4, T::HealingPotion, T::FireWand13, H::Sum, C::Weapon, 99},  // 193
        {T::FireWand10, T::Coin, T::FireWand14, H::Sum, C::Weapon, 99},  // 194
        {T::FireWand2, T::CharacterLightning, T::FireWandLightning, H::Sum, C::Weapon, 4},  // 195
        // Wooden clubs
        {T::Branch, T::Branch, T::WoodenClub1, H::Sum, C::Weapon, 99},  // 196
        {T::WoodenClub1, T::Branch, T::WoodenClub2, H::Sum, C::Weapon, 99},  // 197
        {T::WoodenClub2, T::Branch, T::WoodenClub3, H::Sum, C::Weapon, 99},  // 198
        {T::WoodenClub1, T::Coin, T::WoodenClub4, H::Sum, C::Weapon, 99},  // 199
        {T::WoodenClub2, T::Coin, T::WoodenClub5, H::Sum, C::Weapon, 99},  // 200
        {T::WoodenClub4, T::Coin, T::WoodenClub6, H::Sum, C::Weapon, 99},  // 201
        {T::WoodenClub5, T::Coin, T::WoodenClub7, H::Sum, C::Weapon, 99},  // 202
        {T::WoodenClub1, T::HealingPotion, T::WoodenClub8, H::Sum, C::Weapon, 99},  // 203
        {T::WoodenClub2, T::HealingPotion, T::WoodenClub9, H::Sum, C::Weapon, 99},  // 204
        {T::WoodenClub8, T::Coin, T::WoodenClub10, H::Sum, C::Weapon, 99},  // 205
        {T::WoodenClub1, T::WoodenClub1, T::WoodenClub11, H::Sum, C::Weapon, 99},  // 206
        {T::WoodenClub11, T::Coin, T::WoodenClub12, H::Sum, C::Weapon, 99},  // 207
        {T::WoodenClub12, T::Coin, T::WoodenClub13, H::Sum, C::Weapon, 99},  // 208
        {T::WoodenClub3, T::HealingPotion, T::WoodenClub14, H::Sum, C::Weapon, 99},  // 209 (see above)
        {T::VampireHealing, T::WoodenClub1, T::ClubVampireCharacter, H::Sum, C::Weapon, 3},  // 210
        // Scythes
        {T::Iron, T::Iron, T::Scythe1, H::Sum, C::Weapon, 99},  // 211
        {T::Scythe1, T::Iron, T::Scythe2, H::Sum, C::Weapon, 99},  // 212
        {T::Scythe2, T::Iron, T::Scythe3, H::Sum, C::Weapon, 99},  // 213
        {T::Scythe1, T::Coin, T::Scythe4, H::Sum, C::Weapon, 99},  // 214
        {T::Scythe2, T::Coin, T::Scythe5, H::Sum, C::Weapon, 99},  // 215
        {T::Scythe3, T::Coin, T::Scythe6, H::Sum, C::Weapon, 99},  // 216
        {T::Scythe1, T::HealingPotion, T::Scythe7, H::Sum, C::Weapon, 99},  // 217
        {T::Scythe2, T::HealingPotion, T::Scythe8, H::Sum, C::Weapon, 99},  // 218
        {T::Scythe3, T::HealingPotion, T::Scythe9, H::Sum, C::Weapon, 99},  // 219
        {T::Scythe1, T::Scythe1, T::Scythe10, H::Sum, C::Weapon, 99},  // 220
        {T::Scythe1, T::MoveRowOrColumnCharacterSpell, T::ScytheCat, H::Sum, C::Weapon, 2},  // 221
        {T::Scythe1, T::VampireHealing, T::ScytheVampireCharacter, H::Sum, C::Weapon, 3},  // 222
        // Whips
        {T::Rope, T::Rope, T::Whip1, H::Sum, C::Weapon, 99},  // 223
        {T::Whip1, T::Rope, T::Whip2, H::Sum, C::Weapon, 99},  // 224
        {T::Whip2, T::Rope, T::Whip3, H::Sum, C::Weapon, 99},  // 225
        {T::Whip1, T::Iron, T::Whip4, H::Sum, C::Weapon, 99},  // 226
        {T::Whip4, T::Iron, T::Whip5, H::Sum, C::Weapon, 99},  // 227
        {T::Whip5, T::Coin, T::Whip6, H::Sum, C::Weapon, 99},  // 228
        {T::Whip4, T::Coin, T::Whip7, H::Sum, C::Weapon, 99},  // 229
        {T::Whip1, T::Coin, T::Whip8, H::Sum, C::Weapon, 99},  // 230
        {T::Whip2, T::Coin, T::Whip9, H::Sum, C::Weapon, 99},  // 231
        {T::Whip3, T::Coin, T::Whip10, H::Sum, C::Weapon, 99},  // 232
        {T::Whip5, T::HealingPotion, T::Whip11, H::Sum, C::Weapon, 99},  // 233
        {T::Whip4, T::HealingPotion, T::Whip12, H::Sum, C::Weapon, 99},  // 234
        {T::Whip1, T::HealingPotion, T::Whip13, H::Sum, C::Weapon, 99},  // 235
        {T::Whip2, T::HealingPotion, T::Whip14, H::Sum, C::Weapon, 99},  // 236
        {T::Whip3, T::HealingPotion, T::Whip15, H::Sum, C::Weapon, 99},  // 237
        {T::Whip1, T::DestroyUndiscoveredItemsSpell, T::WhipCharacter, H::Sum, C::Weapon, 1},  // 238
        {T::Whip1, T::CharacterLightning, T::WhipLightning, H::Sum, C::Weapon, 4},  // 239
        // Hooks
        {T::Iron, T::Rope, T::Hook1, H::Sum, C::Weapon, 99},  // 240
        {T::Hook1, T::Rope, T::Hook2, H::Sum, C::Weapon, 99},  // 241
        {T::Hook2, T::Rope, T::Hook3, H::Sum, C::Weapon, 99},  // 242
        {T::Hook1, T::Iron, T::Hook4, H::Sum, C::Weapon, 99},  // 243
        {T::Hook4, T::Iron, T::Hook5, H::Sum, C::Weapon, 99},  // 244
        {T::Hook5, T::Coin, T::Hook6, H::Sum, C::Weapon, 99},  // 245
        {T::Hook4, T::Coin, T::Hook7, H::Sum, C::Weapon, 99},  // 246
        {T::Hook1, T::Coin, T::Hook8, H::Sum, C::Weapon, 99},  // 247
        {T::Hook2, T::Coin, T::Hook9, H::Sum, C::Weapon, 99},  // 248
        {T::Hook3, T::Coin, T::Hook10, H::Sum, C::Weapon, 99},  // 249
        {T::Hook5, T::HealingPotion, T::Hook11, H::Sum, C::Weapon, 99},  // 250
        {T::Hook4, T::HealingPotion, T::Hook12, H::Sum, C::Weapon, 99},  // 251
        {T::Hook1, T::HealingPotion, T::Hook13, H::Sum, C::Weapon, 99},  // 252
        {T::Hook2, T::HealingPotion, T::Hook14, H::Sum, C::Weapon, 99},  // 253
        {T::Hook3, T::HealingPotion, T::Hook15, H::Sum, C::Weapon, 99},  // 254
        // Lassos
        {T::Coin, T::Rope, T::Lasso1, H::Sum, C::Weapon, 99},  // 255
        {T::Coin, T::Lasso1, T::Lasso2, H::Sum, C::Weapon, 99},  // 256
        // Stone hammers
        {T::Stone, T::Stone, T::StoneHammer1, H::Sum, C::Weapon, 99},  // 257
        {T::StoneHammer1, T::Stone, T::StoneHammer2, H::Sum, C::Weapon, 99},  // 258
        {T::StoneHammer1, T::Coin, T::StoneHammer3, H::Sum, C::Weapon, 99},  // 259
        {T::StoneHammer2, T::Coin, T::StoneHammer4, H::Sum, C::Weapon, 99},  // 260
        {T::StoneHammer3, T::Coin, T::StoneHammer5, H::Sum, C::Weapon, 99},  // 261
        {T::StoneHammer1, T::HealingPotion, T::StoneHammer6, H::Sum, C::Weapon, 99},  // 262
        {T::StoneHammer2, T::HealingPotion, T::StoneHammer7, H::Sum, C::Weapon, 99},  // 263
        {T::StoneHammer1, T::Crystal, T::StoneHammer8, H::Sum, C::Weapon, 99},  // 264
        {T::StoneHammer2, T::Crystal, T::StoneHammer9, H::Sum, C::Weapon, 99},  // 265
        {T::StoneHammer8, T::Coin, T::StoneHammer10, H::Sum, C::Weapon, 99},  // 266
        {T::StoneHammer1, T::DestroyUndiscoveredItemsSpell, T::StoneHammerWanderer,
         H::Sum, C::Weapon, 1},  // 267
        {T::StoneHammer1, T::VampireHealing, T::StoneHammerVampireCharacter, H::Sum, C::Weapon, 3},  // 268
        // Lightning spells
        {T::Coin, T::Crystal, T::LightningSpell1, H::Sum, C::Weapon, 99},  // 269
        {T::LightningSpell1, T::Coin, T::LightningSpell2, H::Sum, C::Weapon, 99},  // 270
        {T::LightningSpell2, T::Coin, T::LightningSpell3, H::Sum, C::Weapon, 99},  // 271
        {T::LightningSpell1, T::Crystal, T::LightningSpell4, H::Sum, C::Weapon, 99},  // 272
        {T::LightningSpell2, T::Crystal, T::LightningSpell5, H::Sum, C::Weapon, 99},  // 273
        {T::LightningSpell3, T::Crystal, T::LightningSpell6, H::Sum, C::Weapon, 99},  // 274
        {T::Crystal, T::MoveRowOrColumnCharacterSpell, T::MovementCatBig, H::Sum, C::Weapon, 2},  // 275
        {T::CharacterLightning, T::Bones, T::LighntingSpellSkeletons, H::Sum, C::Weapon, 4},  // 276
        {T::PoisonDropsDetonator, T::CharacterLightning, T::LightningSpellMushroom,
         H::Sum, C::Weapon, 4},  // 277
        // Flamethrowers
        {T::Embers, T::Coin, T::Flamethrower1, H::Sum, C::Misc, 99},  // 278
        {T::Flamethrower1, T::Embers, T::Flamethrower2, H::Sum, C::Misc, 99},  // 279
        {T::Flamethrower2, T::Embers, T::Flamethrower3, H::Sum, C::Misc, 99},  // 280
        {T::Flamethrower1, T::MoveRowOrColumnCharacterSpell, T::FlamethrowerCat, H::Sum, C::Misc, 2},  // 281
        // Potions
        {T::HealingPotion, T::HealingPotion, T::HealingPotionBig, H::Sum, C::Misc, 99},  // 282
        {T::HealingPotion, T::WaterDrop, T::HealingPotionBlue1, H::Sum, C::Misc, 99},  // 283
        {T::HealingPotion, T::Whirlpool, T::HealingPotionBlue2, H::Sum, C::Misc, 99},  // 284
        {T::HealingPotionBlue1, T::DestroyUndiscoveredItemsSpell, T::HealingPotionBlueSpell,
         H::Sum, C::Misc, 1},  // 285
        {T::HealingPotion, T::VampireHealing, T::VampireHealingSmall, H::Sum, C::Misc, 3},  // 286
        {T::HealingPotionBig, T::VampireHealing, T::VampireHealingBig, H::Sum, C::Misc, 3},  // 287
        // Spells, devices and materials
        {T::DestroyUndiscoveredItemsSpell, T::Skeleton2, T::SkeletonHeadSpell, H::Sum, C::Misc, 1},  // 288
        {T::Bones, T::Coin, T::CopySpell, H::Sum, C::Misc, 99},  // 289
        {T::Bones, T::HealingPotion, T::BloodBones, H::Sum, C::Misc, 99},  // 290
        {T::Coin, T::Branch, T::Box, H::Sum, C::Misc, 99},  // 291
        {T::DiscoverySpell, T::Box, T::BoxGold, H::Sum, C::Misc, 0},  // 292
        {T::HealingPotion, T::Branch, T::Totem, H::Sum, C::Misc, 99},  // 293
        {T::Totem, T::DestroyUndiscoveredItemsSpell, T::TotemCharacter, H::Sum, C::Misc, 1},  // 294
        {T::PoisonDrop, T::PoisonDrop, T::DynamitePoison1, H::Sum, C::Misc, 99},  // 295
        {T::DynamitePoison1, T::DynamitePoison1, T::DynamitePoison2, H::Sum, C::Misc, 99},  // 296
        {T::WaterDrop, T::WaterDrop, T::Whirlpool, H::Sum, C::Misc, 99},  // 297
        {T::WaterDrop, T::PoisonDrop, T::PoisonBottleSmall, H::Sum, C::Misc, 99},  // 298
        {T::PoisonBottleSmall, T::PoisonBottleSmall, T::PoisonBottleBig, H::Sum, C::Misc, 99},  // 299
        {T::PoisonDrop, T::Coin, T::PoisonDropsDetonator, H::Sum, C::Misc, 99},  // 300
        {T::WaterDrop, T::Coin, T::WaterDropsDetonator, H::Sum, C::Misc, 99},  // 301
        {T::WaterDrop, T::MoveRowOrColumnCharacterSpell, T::CoinDetonator, H::Sum, C::Misc, 2},  // 302
        {T::Coin, T::Iron, T::Tools, H::Sum, C::Misc, 99},  // 303
        {T::Tools, T::DiscoverySpell, T::ToolsGold, H::Sum, C::Misc, 0},  // 304
        {T::Coin, T::Stone, T::Ore1, H::Sum, C::Misc, 99},  // 305
        {T::Crystal, T::Crystal, T::Crystal2, H::Sum, C::Misc, 99},  // 306
        {T::Crystal, T::HealingPotion, T::Ruby, H::Sum, C::Misc, 99},  // 307
        {T::Crystal, T::Stone, T::CrystalCannon1, H::Sum, C::Misc, 99},  // 308
        {T::CrystalCannon1, T::Crystal, T::CrystalCannon2, H::Sum, C::Misc, 99},  // 309
        {T::CrystalCannon1, T::Stone, T::CrystalCannon3, H::Sum, C::Misc, 99},  // 310
        {T::CrystalCannon1, T::DiscoverySpell, T::CrystalCannonGold, H::Sum, C::Misc, 0},  // 311
        {T::CrystalCannon1, T::CharacterLightning, T::CrystalCannonLightning, H::Sum, C::Misc, 4},  // 312
    };
    // clang-format on
}
}  // namespace

const std::vector<Recipe>& AlchemyRecipes::Table() {
    // Built once: the table never changes while the game runs.
    static const std::vector<Recipe> table = BuildTheTable();
    return table;
}

std::vector<Recipe> AlchemyRecipes::GetListOfAllRecipesInTheGame() {
    return Table();
}

std::optional<Recipe> AlchemyRecipes::GetRecipeFromMergingThisItemTypes(ItemType type1, ItemType type2,
                                                                        int32_t characterID) {
    if (type1 == ItemType::Coin && type2 == ItemType::Coin) {
        if (characterID < 0 || characterID > kLastCharacterID) {
            Log::Write("WARNING! no coin recipe for character id " + std::to_string(characterID));
            return std::nullopt;
        }
        return Recipe(ItemType::Coin, ItemType::Coin,
                      static_cast<ItemType>(kFirstCharacterItemType + characterID), HealthMergeType::Sum,
                      RecipeType::Character, characterID);
    }
    return FirstRecipeInTheTableWithTheseIngredients(type1, type2);
}

std::optional<Recipe> AlchemyRecipes::GetRecipeFromMergingThisItemTypes(ItemType type1, ItemType type2) {
    // Only two coins depend on the character, so only they ask for it.
    if (type1 == ItemType::Coin && type2 == ItemType::Coin) {
        const CharacterIDSource& source = BattleCharacterIDSource();
        if (!source) {
            Log::Write("ERROR! no battle character to make the coin recipe for");
            return std::nullopt;
        }
        return GetRecipeFromMergingThisItemTypes(type1, type2, source());
    }
    return FirstRecipeInTheTableWithTheseIngredients(type1, type2);
}

std::optional<Recipe> AlchemyRecipes::FirstRecipeInTheTableWithTheseIngredients(ItemType type1,
                                                                                ItemType type2) {
    for (const Recipe& recipe : Table()) {
        if (recipe.HasTheseTwoIngredients(type1, type2)) return recipe;
    }
    return std::nullopt;
}

void AlchemyRecipes::SetCharacterIDSource(CharacterIDSource source) {
    BattleCharacterIDSource() = std::move(source);
}

std::optional<Recipe> AlchemyRecipes::GetRecipeFromMergingThisObjects(const SceneObject* itemObject1,
                                                                      const SceneObject* itemObject2) {
    const Item* item1 = itemObject1 ? itemObject1->GetComponent<Item>() : nullptr;
    const Item* item2 = itemObject2 ? itemObject2->GetComponent<Item>() : nullptr;
    return GetRecipeFromMergingThisItemTypes(item1 ? item1->thisItemType : ItemType::Null,
                                             item2 ? item2->thisItemType : ItemType::Null);
}
