// The mapping of item names onto shared text keys, checked against the whole list written out
// name by name (the game's source builds it from runs of item types instead).
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/core/ItemType.h"
#include "game/localisation/ConvertTextData.h"

namespace {

// Pins ConvertTextData from both sides: one hand-written list of name and key pairs drives most of
// the tests, and every name outside it must come back unchanged. The first tests walk the list,
// ask for the key of each name, then compare the list with the table the game exposes and with the
// item types. The later ones sweep the item types that the list leaves out, try near misses, and
// go through the optional and C string overloads. The list is built once and only read, so the
// tests can run in any order. The totals 294 and 293 are tied to the list and must change with it.
struct Mapping {
    // Both fields point at string literals, which live as long as the program. Comparing two of
    // them with == would compare addresses, so the tests turn one side into a std::string first.
    const char* name;
    // The key may itself be the name of another item, as with Club2 and Club1. No key in the list
    // appears as a name in it, so a lookup is a single step: Zombie15 gives Skeleton16, and
    // Skeleton16 gives itself.
    const char* key;
};

// Every name with a shared key, in the order of the key table.
const std::vector<Mapping>& AllMappings() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid and each caller sees the same entries.
    static const std::vector<Mapping> mappings = {
    {"SkeletonCommon", "monster"}, {"Skeleton2", "monster"}, {"Skeleton3", "monster"}, {"Skeleton4", "monster"},
    {"Skeleton5", "monster"}, {"Skeleton6", "monster"}, {"Skeleton7", "monster"}, {"Skeleton8", "monster"},
    {"Skeleton9", "monster"}, {"Skeleton10", "monster"}, {"Skeleton11", "monster"}, {"Skeleton12", "monster"},
    {"Skeleton13", "monster"}, {"Skeleton14", "monster"}, {"Skeleton15", "monster"}, {"Zombie1", "monster"},
    {"Zombie2", "monster"}, {"Zombie3", "monster"}, {"Zombie4", "monster"}, {"Zombie5", "monster"},
    {"Zombie6", "monster"}, {"Zombie7", "monster"}, {"Zombie8", "monster"}, {"Zombie9", "monster"},
    {"Zombie10", "monster"}, {"Zombie11", "monster"}, {"Zombie12", "monster"}, {"Zombie13", "monster"},
    {"Zombie14", "monster"}, {"Tree1", "monster"}, {"Tree2", "monster"}, {"Tree3", "monster"},
    {"Tree4", "monster"}, {"Tree5", "monster"}, {"Tree6", "monster"}, {"Tree7", "monster"},
    {"Tree8", "monster"}, {"Tree9", "monster"}, {"Tree10", "monster"}, {"Tree11", "monster"},
    {"Tree12", "monster"}, {"Tree13", "monster"}, {"Tree14", "monster"}, {"Tree15", "monster"},
    {"FireElement1", "monster"}, {"FireElement2", "monster"}, {"FireElement3", "monster"},
    {"FireElement4", "monster"}, {"FireElement5", "monster"}, {"FireElement6", "monster"},
    {"FireElement7", "monster"}, {"FireElement8", "monster"}, {"FireElement9", "monster"},
    {"FireElement10", "monster"}, {"FireElement11", "monster"}, {"FireElement12", "monster"},
    {"FireElement13", "monster"}, {"FireElement14", "monster"}, {"FireElement15", "monster"},
    {"FireElement16", "monster"}, {"FireElement17", "monster"}, {"FireElement18", "monster"},
    {"Mushroom1", "monster"}, {"Mushroom2", "monster"}, {"Mushroom3", "monster"}, {"Mushroom4", "monster"},
    {"Mushroom5", "monster"}, {"Mushroom6", "monster"}, {"Mushroom7", "monster"}, {"Mushroom8", "monster"},
    {"Mushroom9", "monster"}, {"Mushroom10", "monster"}, {"Mushroom11", "monster"}, {"Mushroom12", "monster"},
    {"Mushroom13", "monster"}, {"Mushroom14", "monster"}, {"Mushroom15", "monster"}, {"Mushroom16", "monster"},
    {"Mushroom17", "monster"}, {"Mushroom18", "monster"}, {"Mushroom19", "monster"}, {"Gellyfish1", "monster"},
    {"Gellyfish2", "monster"}, {"Gellyfish3", "monster"}, {"Gellyfish4", "monster"}, {"Gellyfish5", "monster"},
    {"Gellyfish6", "monster"}, {"Gellyfish7", "monster"}, {"Gellyfish8", "monster"}, {"Gellyfish9", "monster"},
    {"Gellyfish10", "monster"}, {"Gellyfish11", "monster"}, {"Gellyfish12", "monster"},
    {"Gellyfish13", "monster"}, {"Gellyfish14", "monster"}, {"IronKnight1", "monster"},
    {"IronKnight2", "monster"}, {"IronKnight3", "monster"}, {"IronKnight4", "monster"},
    {"IronKnight5", "monster"}, {"IronKnight6", "monster"}, {"IronKnight7", "monster"},
    {"IronKnight8", "monster"}, {"IronKnight9", "monster"}, {"IronKnight10", "monster"},
    {"IronKnight11", "monster"}, {"IronKnight12", "monster"}, {"Mage1", "monster"}, {"Mage2", "monster"},
    {"Mage3", "monster"}, {"Mage4", "monster"}, {"Mage5", "monster"}, {"Mage6", "monster"},
    {"Mage7", "monster"}, {"Mage8", "monster"}, {"Mage9", "monster"}, {"Mage10", "monster"},
    {"Mage11", "monster"}, {"Mage12", "monster"}, {"StoneMonster1", "monster"}, {"StoneMonster2", "monster"},
    {"StoneMonster3", "monster"}, {"StoneMonster4", "monster"}, {"StoneMonster5", "monster"},
    {"StoneMonster6", "monster"}, {"StoneMonster7", "monster"}, {"StoneMonster8", "monster"},
    {"StoneMonster9", "monster"}, {"StoneMonster10", "monster"}, {"StoneMonster11", "monster"},
    {"StoneMonster12", "monster"}, {"StoneMonster13", "monster"}, {"StoneMonster14", "monster"},
    {"CrystalMonster1", "monster"}, {"CrystalMonster2", "monster"}, {"CrystalMonster3", "monster"},
    {"CrystalMonster4", "monster"}, {"CrystalMonster5", "monster"}, {"CrystalMonster6", "monster"},
    {"CrystalMonster7", "monster"}, {"CrystalMonster8", "monster"}, {"CrystalMonster9", "monster"},
    {"CrystalMonster10", "monster"}, {"CrystalMonster11", "monster"}, {"CrystalMonster12", "monster"},
    {"Zombie15", "Skeleton16"},
    {"Sword1", "commonWeapon"}, {"Sword2", "commonWeapon"}, {"Sword3", "commonWeapon"},
    {"Sword4", "commonWeapon"}, {"Sword5", "commonWeapon"}, {"Sword8", "commonWeapon"},
    {"Sword9", "commonWeapon"}, {"Sword10", "commonWeapon"}, {"Sword11", "commonWeapon"},
    {"Sword12", "commonWeapon"}, {"Sword13", "commonWeapon"}, {"Sword16", "commonWeapon"},
    {"Sword17", "commonWeapon"}, {"Sword18", "commonWeapon"}, {"StoneHammer1", "commonWeapon"},
    {"StoneHammer2", "commonWeapon"}, {"StoneHammer3", "commonWeapon"}, {"StoneHammer4", "commonWeapon"},
    {"StoneHammer5", "commonWeapon"}, {"StoneHammer6", "commonWeapon"}, {"StoneHammer7", "commonWeapon"},
    {"StoneHammer8", "commonWeapon"}, {"StoneHammer9", "commonWeapon"}, {"commonWeapon0", "commonWeapon"},
    {"Sword6", "vampireWeapon"}, {"Sword7", "vampireWeapon"}, {"SwordVampireCharacter", "vampireWeapon"},
    {"ClubVampireCharacter", "vampireWeapon"}, {"ScytheVampireCharacter", "vampireWeapon"},
    {"StoneHammerVampireCharacter", "vampireWeapon"},
    {"Sword14", "poisonedWeapon"}, {"Sword15", "poisonedWeapon"}, {"PoisonBottleSmall", "poisonedWeapon"},
    {"PoisonBottleBig", "poisonedWeapon"},
    {"Club2", "Club1"}, {"Club3", "Club1"}, {"Club4", "Club1"}, {"Club5", "Club1"}, {"Club6", "Club1"},
    {"Club7", "Club1"}, {"WoodenClub1", "Club1"}, {"WoodenClub2", "Club1"}, {"WoodenClub3", "Club1"},
    {"WoodenClub4", "Club1"}, {"WoodenClub5", "Club1"}, {"WoodenClub6", "Club1"}, {"WoodenClub7", "Club1"},
    {"WoodenClub8", "Club1"}, {"WoodenClub9", "Club1"}, {"WoodenClub10", "Club1"}, {"WoodenClub11", "Club1"},
    {"WoodenClub12", "Club1"}, {"WoodenClub13", "Club1"}, {"WoodenClub14", "Club1"},
    {"Hook2", "Hook1"}, {"Hook3", "Hook1"}, {"Hook4", "Hook1"}, {"Hook5", "Hook1"}, {"Hook6", "Hook1"},
    {"Hook7", "Hook1"}, {"Hook8", "Hook1"}, {"Hook9", "Hook1"}, {"Hook10", "Hook1"}, {"Hook11", "Hook1"},
    {"Hook12", "Hook1"}, {"Hook13", "Hook1"}, {"Hook14", "Hook1"}, {"Hook15", "Hook1"},
    {"Whip2", "Whip1"}, {"Whip3", "Whip1"}, {"Whip4", "Whip1"}, {"Whip5", "Whip1"}, {"Whip6", "Whip1"},
    {"Whip7", "Whip1"}, {"Whip8", "Whip1"}, {"Whip9", "Whip1"}, {"Whip10", "Whip1"}, {"Whip11", "Whip1"},
    {"Whip12", "Whip1"}, {"Whip13", "Whip1"}, {"Whip14", "Whip1"}, {"Whip15", "Whip1"},
    {"Scythe2", "Scythe1"}, {"Scythe3", "Scythe1"}, {"Scythe4", "Scythe1"}, {"Scythe5", "Scythe1"},
    {"Scythe6", "Scythe1"}, {"Scythe7", "Scythe1"}, {"Scythe8", "Scythe1"}, {"Scythe9", "Scythe1"},
    {"Scythe10", "Scythe1"},
    {"FireWand2", "FireWand1"}, {"FireWand3", "FireWand1"}, {"FireWand4", "FireWand1"},
    {"FireWand5", "FireWand1"}, {"FireWand6", "FireWand1"}, {"FireWand7", "FireWand1"},
    {"FireWand8", "FireWand1"}, {"FireWand9", "FireWand1"}, {"FireWand10", "FireWand1"},
    {"FireWand11", "FireWand1"}, {"FireWand12", "FireWand1"}, {"FireWand13", "FireWand1"},
    {"FireWand14", "FireWand1"},
    {"LightningSpell2", "LightningSpell1"}, {"LightningSpell3", "LightningSpell1"},
    {"LightningSpell4", "LightningSpell1"}, {"LightningSpell5", "LightningSpell1"},
    {"LightningSpell6", "LightningSpell1"},
    {"Lasso2", "Lasso1"},
    {"HealingPotionBig", "HealingPotion"}, {"VampireHealing", "HealingPotion"},
    {"VampireHealingBig", "HealingPotion"}, {"VampireHealingSmall", "HealingPotion"},
    {"MushroomVampireCharacter", "HealingPotion"},
    {"HealingPotionBlue2", "HealingPotionBlue1"},
    {"Bones", "ingredient"}, {"Branch", "ingredient"}, {"Coin", "ingredient"}, {"Embers", "ingredient"},
    {"Iron", "ingredient"}, {"PoisonDrop", "ingredient"}, {"Rope", "ingredient"}, {"Stone", "ingredient"},
    {"WaterDrop", "ingredient"},
    {"BombBig", "BombCommon"}, {"BombFireElemental", "BombCommon"}, {"BombGoldCrystal", "BombCommon"},
    {"BombGoldMage", "BombCommon"}, {"BombSkeletonHead", "BombCommon"}, {"CharacterGoldBomb", "BombCommon"},
    {"BombGreenGellyfish", "BombPoison"},
    {"Dynamite2", "Dynamite1"}, {"Dynamite3", "Dynamite1"}, {"Dynamite4", "Dynamite1"},
    {"DynamitePoison2", "DynamitePoison1"},
    {"Ore2", "Ore1"}, {"Ore3", "Ore1"},
    {"Flamethrower2", "Flamethrower1"}, {"Flamethrower3", "Flamethrower1"},
    {"CrystalCannon2", "CrystalCannon1"}, {"CrystalCannon3", "CrystalCannon1"},
    {"CrystalCannonGold", "CrystalCannon1"}, {"CrystalCannonLightning", "CrystalCannon1"},
    {"BoxGold", "Box"},
    {"ToolsGold", "Tools"},
    {"MoveRowOrColumnCharacterSpell", "Crystal"},
    {"MovementCatBig", "Crystal2"},
    };
    return mappings;
}

// Proves one direction only: each listed name converts to its key. A table with additional names
// would still pass here; the next test rules that out.
TEST(ConvertTextDataTest, EveryListedNameGivesItsSharedKey) {
    for (const Mapping& mapping : AllMappings())
        EXPECT_EQ(ConvertTextData::GetTextCodeForThisItem(std::string(mapping.name)), mapping.key) << mapping.name;
}

// Guards against names the game maps but the list lacks, and against slips in the list itself.
TEST(ConvertTextDataTest, TheTableHoldsExactlyTheListedNames) {
    // A fixed total, so that a pair dropped from the list and from the game's table together is
    // still noticed. The 145 names that give monster are the largest group; the other 149 make up
    // the rest.
    EXPECT_EQ(AllMappings().size(), 294u);
    const auto& table = ConvertTextData::ItemNamesWithSharedKeys();
    EXPECT_EQ(table.size(), AllMappings().size());
    // A set swallows repeats, so its size falls below the list's as soon as a name is entered
    // twice. Without that check, a repeated name could make up for a forgotten one in the size
    // comparison above.
    std::set<std::string> listed;
    for (const Mapping& mapping : AllMappings()) listed.insert(mapping.name);
    EXPECT_EQ(listed.size(), AllMappings().size()) << "a name is listed twice";
    // Equal sizes alone would let one wrong name stand in for a right one, so each name in the
    // table is looked up in the list. On failure the message shows the stray pair.
    for (const auto& [name, key] : table) EXPECT_TRUE(listed.count(name)) << name << " -> " << key;
}

// Catches a misspelt name, which would otherwise sit in the list and the table without ever
// matching a real item.
TEST(ConvertTextDataTest, EveryMappedNameButOneIsAnItemType) {
    for (const Mapping& mapping : AllMappings()) {
        // The one listed name that is not expected to be an item type. The std::string makes this
        // a comparison of text rather than of pointers.
        if (std::string(mapping.name) == "commonWeapon0") continue;
        EXPECT_TRUE(ItemTypeFromName(mapping.name).has_value()) << mapping.name;
    }
}

// Covers the rest of the item types, so that a name swept into a run by mistake shows up even
// though the list never mentions it.
TEST(ConvertTextDataTest, EveryOtherItemTypeNameIsItsOwnKey) {
    std::set<std::string> listed;
    for (const Mapping& mapping : AllMappings()) listed.insert(mapping.name);
    int ownKeys = 0;
    // Relies on the item type values running from 0 up to kItemTypeCount without gaps, since each
    // number is cast straight to an ItemType and turned into its name.
    for (int32_t value = 0; value < kItemTypeCount; ++value) {
        const std::string name = ToString(static_cast<ItemType>(value));
        if (listed.count(name)) continue;
        EXPECT_EQ(ConvertTextData::GetTextCodeForThisItem(name), name);
        ++ownKeys;
    }
    // 293 is the 294 listed names less commonWeapon0, which no item type carries. A new item type
    // without a shared key raises both sides by one and passes. One with a shared key raises only
    // kItemTypeCount, so the list, this number and the 294 above must all be updated.
    EXPECT_EQ(ownKeys, kItemTypeCount - 293);
}

TEST(ConvertTextDataTest, StringsThatAreNoMappedNameComeBackUnchanged) {
    // Several entries sit just past the end of a run: StoneHammer stops at 9, Flamethrower at 3
    // and Sword at 18. Sword70 begins with the mapped name Sword7, so a match on the beginning of
    // the text would wrongly give vampireWeapon.
    const std::vector<std::string> unchanged = {
        // item names outside the table
        "Skeleton16", "StoneHammer10", "Flamethrower4", "SwordCat", "Club1", "Null", "UndiscoveredTile",
        // the shared keys themselves and ordinary text keys
        "monster", "commonWeapon", "ingredient", "level", "achievement6", "power_healing_DESCRIPTION",
        // only the exact, case-sensitive whole name counts
        "sword7", "SWORD7", "Sword7 ", " Sword7", "Sword", "Sword19", "Sword70", "commonWeapon1", "",
    };
    for (const std::string& text : unchanged) EXPECT_EQ(ConvertTextData::GetTextCodeForThisItem(text), text) << text;
}

// Repeats a few pairs in plain sight, apart from the long list, so they still hold if someone
// edits that list carelessly.
TEST(ConvertTextDataTest, EdgeCasesOfTheDesign) {
    // The swords are the hardest case because their runs interleave: 1 to 5, 8 to 13 and 16 to 18
    // are commonWeapon, 6 and 7 are vampireWeapon, 14 and 15 are poisonedWeapon. Moving one
    // boundary by a single number changes the key of a neighbour.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Sword7", "vampireWeapon"}, {"Sword4", "commonWeapon"}, {"StoneHammer10", "StoneHammer10"},
        {"Zombie15", "Skeleton16"},  {"Coin", "ingredient"},     {"CharacterGoldBomb", "BombCommon"},
        {"MovementCatBig", "Crystal2"}, {"MoveRowOrColumnCharacterSpell", "Crystal"},
    };
    for (const auto& [name, key] : cases) EXPECT_EQ(ConvertTextData::GetTextCodeForThisItem(name), key) << name;
}

// Exercises the overloads for optional and C string arguments, where an absent name must stay
// distinct from an empty text.
TEST(ConvertTextDataTest, AMissingNameStaysMissing) {
    EXPECT_EQ(ConvertTextData::GetTextCodeForThisItem(std::optional<std::string>()), std::nullopt);
    EXPECT_EQ(ConvertTextData::GetTextCodeForThisItem(std::optional<std::string>("Sword6")),
              std::optional<std::string>("vampireWeapon"));
    // An unmapped name inside an optional comes back filled with the same text; nullopt is kept
    // for an absent input.
    EXPECT_EQ(ConvertTextData::GetTextCodeForThisItem(std::optional<std::string>("Club1")),
              std::optional<std::string>("Club1"));

    // The typed variable picks the C string overload; a bare nullptr would not say which overload
    // is meant.
    const char* none = nullptr;
    EXPECT_EQ(ConvertTextData::GetTextCodeForThisItem(none), nullptr);
    // EXPECT_STREQ compares the characters, because the returned pointer need not be the address
    // of this literal.
    EXPECT_STREQ(ConvertTextData::GetTextCodeForThisItem("Hook9"), "Hook1");
    const char* own = "Skeleton16";
    // EXPECT_EQ on two char pointers compares addresses, and here that is the point: the caller
    // gets its own pointer back, not a copy with the same text.
    EXPECT_EQ(ConvertTextData::GetTextCodeForThisItem(own), own) << "an unmapped name comes back as it was given";
}

}  // namespace
