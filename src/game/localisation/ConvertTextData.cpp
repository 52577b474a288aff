/*
 * Turns item names into translation keys by flattening a compact table of enum ranges into a hash
 * map from name to shared key. The map is built on the first lookup and then only read, so later
 * calls cost one hash search. The three lookup overloads share it and differ in how they treat a
 * missing name and in who owns the result. A name that is not in the map comes back unchanged.
 */
#include "game/localisation/ConvertTextData.h"

#include <cstdint>
#include <vector>

#include "game/core/ItemType.h"

namespace {

using T = ItemType;

// A run of consecutive item types, first to last inclusive (the enumeration is in stage order).
struct Run {
    ItemType first;
    ItemType last;
    // Not explicit, so a table entry can give a lone type in braces; it becomes a run of length
    // one.
    Run(ItemType only) : first(only), last(only) {}
    // Expects `from` not to come after `to` in the enumeration; a reversed pair would contribute
    // no names.
    Run(ItemType from, ItemType to) : first(from), last(to) {}
};

// One table row: the listed types and names all translate through `key`. The type that gives a
// family its key need not be listed: the row for "Club1" starts at Club2, and Club1 falls through
// the lookup as its own key.
struct SharedKey {
    const char* key;
    std::vector<Run> types;
    std::vector<const char*> otherNames;  // names that are not item types
};

const std::vector<SharedKey>& SharedKeys() {
    static const std::vector<SharedKey> table = {
        {"monster",
         {{T::SkeletonCommon}, {T::Skeleton2, T::Skeleton15}, {T::Zombie1, T::Zombie14}, {T::Tree1, T::Tree15},
          {T::FireElement1, T::FireElement18}, {T::Mushroom1, T::Mushroom19}, {T::Gellyfish1, T::Gellyfish14},
          {T::IronKnight1, T::IronKnight12}, {T::Mage1, T::Mage12}, {T::StoneMonster1, T::StoneMonster14},
          {T::CrystalMonster1, T::CrystalMonster12}},
         {}},
        {"Skeleton16", {{T::Zombie15}}, {}},
        {"commonWeapon",
         {{T::Sword1, T::Sword5}, {T::Sword8, T::Sword13}, {T::Sword16, T::Sword18}, {T::StoneHammer1, T::StoneHammer9}},
         {"commonWeapon0"}},
        {"vampireWeapon",
         {{T::Sword6}, {T::Sword7}, {T::SwordVampireCharacter}, {T::ClubVampireCharacter}, {T::ScytheVampireCharacter},
          {T::StoneHammerVampireCharacter}},
         {}},
        {"poisonedWeapon", {{T::Sword14}, {T::Sword15}, {T::PoisonBottleSmall}, {T::PoisonBottleBig}}, {}},
        {"Club1", {{T::Club2, T::Club7}, {T::WoodenClub1, T::WoodenClub14}}, {}},
        {"Hook1", {{T::Hook2, T::Hook15}}, {}},
        {"Whip1", {{T::Whip2, T::Whip15}}, {}},
        {"Scythe1", {{T::Scythe2, T::Scythe10}}, {}},
        {"FireWand1", {{T::FireWand2, T::FireWand14}}, {}},
        {"LightningSpell1", {{T::LightningSpell2, T::LightningSpell6}}, {}},
        {"Lasso1", {{T::Lasso2}}, {}},
        {"HealingPotion",
         {{T::HealingPotionBig}, {T::VampireHealing}, {T::VampireHealingBig}, {T::VampireHealingSmall},
          {T::MushroomVampireCharacter}},
         {}},
        {"HealingPotionBlue1", {{T::HealingPotionBlue2}}, {}},
        {"ingredient",
         {{T::Bones}, {T::Branch}, {T::Coin}, {T::Embers}, {T::Iron}, {T::PoisonDrop}, {T::Rope}, {T::Stone},
          {T::WaterDrop}},
         {}},
        {"BombCommon",
         {{T::BombBig}, {T::BombFireElemental}, {T::BombGoldCrystal}, {T::BombGoldMage}, {T::BombSkeletonHead},
          {T::CharacterGoldBomb}},
         {}},
        {"BombPoison", {{T::BombGreenGellyfish}}, {}},
        {"Dynamite1", {{T::Dynamite2, T::Dynamite4}}, {}},
        {"DynamitePoison1", {{T::DynamitePoison2}}, {}},
        {"Ore1", {{T::Ore2}, {T::Ore3}}, {}},
        {"Flamethrower1", {{T::Flamethrower2}, {T::Flamethrower3}}, {}},
        {"CrystalCannon1",
         {{T::CrystalCannon2}, {T::CrystalCannon3}, {T::CrystalCannonGold}, {T::CrystalCannonLightning}},
         {}},
        {"Box", {{T::BoxGold}}, {}},
        {"Tools", {{T::ToolsGold}}, {}},
        {"Crystal", {{T::MoveRowOrColumnCharacterSpell}}, {}},
        {"Crystal2", {{T::MovementCatBig}}, {}},
    };
    return table;
}

// Expands the rows in table order. `emplace` keeps an existing entry, so if a name occurred in two
// rows the earlier one would win.
std::unordered_map<std::string, std::string> BuildMap() {
    std::unordered_map<std::string, std::string> map;
    for (const SharedKey& shared : SharedKeys()) {
        for (const Run& run : shared.types) {
            // Counts in integers because a scoped enum has no increment. Both ends are included,
            // so reordering the enumeration or inserting types inside a run changes which names
            // get the key.
            for (int32_t value = static_cast<int32_t>(run.first); value <= static_cast<int32_t>(run.last); ++value)
                map.emplace(ToString(static_cast<ItemType>(value)), shared.key);
        }
        for (const char* name : shared.otherNames) map.emplace(name, shared.key);
    }
    return map;
}

}  // namespace

// The reference stays valid until the program's static objects are destroyed.
const std::unordered_map<std::string, std::string>& ConvertTextData::ItemNamesWithSharedKeys() {
    static const std::unordered_map<std::string, std::string> map = BuildMap();
    return map;
}

// Looks up once and does not follow the result further: "Zombie15" gives "Skeleton16", which is
// returned as it is.
std::string ConvertTextData::GetTextCodeForThisItem(const std::string& itemName) {
    const auto& map = ItemNamesWithSharedKeys();
    const auto found = map.find(itemName);
    return found == map.end() ? itemName : found->second;
}

std::optional<std::string> ConvertTextData::GetTextCodeForThisItem(const std::optional<std::string>& itemName) {
    if (!itemName) return std::nullopt;
    return GetTextCodeForThisItem(*itemName);
}

// Nothing is allocated for the caller. A shared key points into the static map, while an unlisted
// name returns the caller's own pointer, which lives only as long as the caller's string.
const char* ConvertTextData::GetTextCodeForThisItem(const char* itemName) {
    // Must come before the search, which builds a `std::string` from the pointer and cannot take
    // null.
    if (!itemName) return nullptr;
    const auto& map = ItemNamesWithSharedKeys();
    const auto found = map.find(itemName);
    return found == map.end() ? itemName : found->second.c_str();
}
