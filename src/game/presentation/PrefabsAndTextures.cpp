/*
 * Turns named requests for pictures and templates into asset paths and remembers what those paths
 * gave. Sprite requests end in GetThisSprite and its map by path; item and level-tile pictures
 * have a quicker slot in front of it, so a repeated ask that hits the slot builds no path.
 * Template requests end in GetThisPrefab, which searches prefabDataList before loading. The
 * battle's level and a character's active skin are read at ask time, so the answers follow the
 * game's state. InstallAsBattleAssets connects the catalogue to code that knows only the
 * BattleAssets interface.
 */
#include "game/presentation/PrefabsAndTextures.h"

#include "engine/Log.h"
#include "game/battle/BattleData.h"
#include "game/progression/CharacterData.h"
#include "game/progression/GameData.h"
#include "game/progression/PowerData.h"

// The map shares ownership of each picture with the callers, so a picture found once stays loaded
// while its entry stands. A failed load returns null, which callers must expect.
std::shared_ptr<const Sprite> PrefabsAndTextures::GetThisSprite(const std::string& path) {
    if (auto found = spritesFound.find(path); found != spritesFound.end()) return found->second;
    auto sprite = Assets::LoadSprite(path);
    // Only a found picture enters the map. A stored null would be returned as a hit by the search
    // above, and the path would never be tried again.
    if (!sprite) Log::Write("ERROR! no sprite at this path for this object: " + path);
    else spritesFound.emplace(path, sprite);
    return sprite;
}

// Searches the list in order by exact path, so a record put into the public prefabDataList
// beforehand wins over loading. The list holds plain pointers and owns no template.
const Template* PrefabsAndTextures::GetThisPrefab(const std::string& path) {
    for (const auto& record : prefabDataList) {
        // A record without an object does not end the search, since a later record for the same
        // path may hold one. Only when none does is the path loaded.
        if (record.prefabName != path) continue;
        if (record.prefabObject) return record.prefabObject;
        Log::Write("ERROR! prefabData with filled name ( " + path + " ) but null prefabObject at path: " + path);
    }
    const Template* loaded = Assets::LoadTemplate(path);
    if (!loaded) Log::Write("ERROR! no object at this path! " + path);
    prefabDataList.push_back({path, loaded});
    return loaded;
}

// Keeps item pictures in a vector indexed by type, so a hit costs one index instead of building a
// path and hashing it. The vector starts empty: the first ask for type 5 fails the size test, goes
// by path, and if the picture is found fills slot 5; the next ask returns from there.
std::shared_ptr<const Sprite> PrefabsAndTextures::GetSpriteForTheItemOfThisType(ItemType type) {
    const auto slot = static_cast<size_t>(type);
    if (slot < itemSprites_.size() && itemSprites_[slot]) return itemSprites_[slot];
    auto sprite = GetThisSprite("Textures/Items/" + ToString(type));
    // The bound keeps a type outside the item range from writing past the vector. A negative value
    // becomes a huge size_t and fails here too, so such a type is still looked up by path but not
    // kept.
    if (sprite && slot < static_cast<size_t>(kItemTypeCount)) {
        // Grows to the full count in one step, so later types need no further resize and unfilled
        // slots are null, which the test at the top treats as not found yet.
        if (itemSprites_.size() <= slot) itemSprites_.resize(kItemTypeCount);
        itemSprites_[slot] = sprite;
    }
    return sprite;
}

// The skin is read at every ask and is part of the path, so a changed skin shows at the next ask
// without clearing anything. Skin 2 gives a path ending in "_2".
std::shared_ptr<const Sprite> PrefabsAndTextures::GetSpriteOfCharacterWithThisID(int32_t characterID) {
    int32_t skin = 0;
    // Without game data, or with an ID outside the skin list, skin 0 is used; the ID itself still
    // goes to the name lookup unchanged.
    if (GameData* data = GameData::Instance();
        data && characterID >= 0 && characterID < static_cast<int32_t>(data->characterActiveSkin.size()))
        skin = data->characterActiveSkin[characterID];
    return GetThisSprite("Textures/Items/" + CharacterData::GetCharacterNameBasedOnID(characterID) + "_" + std::to_string(skin));
}

std::shared_ptr<const Sprite> PrefabsAndTextures::GetSpriteForThisPowerID(int32_t powerID) {
    return GetThisSprite("Textures/Powers/" + PowerData::GetPowerNameBasedOnPowerID(powerID));
}

// Keeps one picture for each tile kind, for one level at a time. For level 3 and
// kUndiscoveredTileLocked the path is "Textures/Tiles/LevelID3/UndiscoveredTileLocked".
std::shared_ptr<const Sprite> PrefabsAndTextures::GetLevelTileSprite(LevelTile tile) {
    // Indexed by LevelTile, so the order here must match the enum; a new kind needs its name at
    // the same position.
    static constexpr const char* kNames[kLevelTileCount] = {"/BackgroundTile", "/UndiscoveredTile", "/UndiscoveredTileLocked",
                                                            "/UndiscoveredTileLockUp"};
    BattleData* data = BattleData::Instance();
    const int32_t level = data ? data->currentLevelID : 0;
    // Must run before the slots are read, or a new level would be shown with the last level's
    // tiles. The dropped pictures remain in spritesFound, so going back to a level needs no new
    // load. The initial level 0 matches the empty array, so no reset is needed for it.
    if (level != levelTilesLevel_) {
        levelTiles_ = {};
        levelTilesLevel_ = level;
    }
    // A reference into the array, so filling it below fills the slot itself.
    auto& kept = levelTiles_[tile];
    if (kept) return kept;
    // A missing picture is asked for (and logged) again each time, as before.
    auto sprite = GetThisSprite("Textures/Tiles/LevelID" + std::to_string(level) + kNames[tile]);
    if (sprite) kept = sprite;
    return sprite;
}

// The four tile getters share the slots of the current level; the interface pictures after them go
// straight to the map by path.
std::shared_ptr<const Sprite> PrefabsAndTextures::GetBackgroundTileSprite() { return GetLevelTileSprite(kBackgroundTile); }
std::shared_ptr<const Sprite> PrefabsAndTextures::GetUndiscoveredUnlockedTileSprite() { return GetLevelTileSprite(kUndiscoveredTile); }
std::shared_ptr<const Sprite> PrefabsAndTextures::GetUndiscoveredLockedTileSprite() { return GetLevelTileSprite(kUndiscoveredTileLocked); }
std::shared_ptr<const Sprite> PrefabsAndTextures::GetUndiscoveredTileLockUpSprite() { return GetLevelTileSprite(kUndiscoveredTileLockUp); }
std::shared_ptr<const Sprite> PrefabsAndTextures::GetContractsSpriteOn() { return GetThisSprite("Textures/UI/ContractsIconOn"); }
std::shared_ptr<const Sprite> PrefabsAndTextures::GetContractsSpriteOff() { return GetThisSprite("Textures/UI/ContractsIconOff"); }
std::shared_ptr<const Sprite> PrefabsAndTextures::GetMenuBoxFullSprite() { return GetThisSprite("Textures/UI/MenuBoxFull"); }
std::shared_ptr<const Sprite> PrefabsAndTextures::GetMenuBoxEmptySprite() { return GetThisSprite("Textures/UI/MenuBoxEmpty"); }

// Each template getter is a fixed path handed to GetThisPrefab. The path is also the key in
// prefabDataList, so a record filled in by hand must carry exactly the same text to be used.
const Template* PrefabsAndTextures::GetitemObjectPrefab() { return GetThisPrefab("Prefabs/ItemPrefab"); }
const Template* PrefabsAndTextures::GetBattlePowerPrefab() { return GetThisPrefab("Prefabs/BattlePower/BattlePowerPrefab"); }
const Template* PrefabsAndTextures::GetPowersMenuPowerPrefab() { return GetThisPrefab("Prefabs/PowersMenu/PowersMenuPowerPrefab"); }
const Template* PrefabsAndTextures::GetAchievementMenuElementPrefab() { return GetThisPrefab("Prefabs/AchievementMenuPrefab"); }
const Template* PrefabsAndTextures::GetRecipeMenuElementPrefab() { return GetThisPrefab("Prefabs/RecipeMenuElement"); }
const Template* PrefabsAndTextures::GetLightningPrefab() { return GetThisPrefab("Prefabs/VFX/LightningPrefab"); }
const Template* PrefabsAndTextures::GetCoinUpPrefab() { return GetThisPrefab("Prefabs/CoinUpPrefab"); }
const Template* PrefabsAndTextures::GetCoinUpPrefabForMenu() { return GetThisPrefab("Prefabs/CoinUpPrefabForMenu"); }
const Template* PrefabsAndTextures::GetSytheSheet() { return GetThisPrefab("Prefabs/VFX/Sheets/Sythe_sheet_1_0"); }
const Template* PrefabsAndTextures::GetSwordSheet() { return GetThisPrefab("Prefabs/VFX/Sheets/Sword_sheet_1_0"); }
const Template* PrefabsAndTextures::GetSMonsterClawsSheet() { return GetThisPrefab("Prefabs/VFX/Sheets/Monster_sheet_1_0"); }
const Template* PrefabsAndTextures::GetGenericExplosionPrefab() { return GetThisPrefab("Prefabs/VFX/Particles/GenericItemDeath"); }
const Template* PrefabsAndTextures::GetItemColorExplosionPrefab() { return GetThisPrefab("Prefabs/VFX/Particles/ItemColorExplosion"); }
const Template* PrefabsAndTextures::GetPoisonExplosionPrefab() { return GetThisPrefab("Prefabs/VFX/Particles/PoisonExplosionPrefab"); }
const Template* PrefabsAndTextures::GetPoisonEffectPrefab() { return GetThisPrefab("Prefabs/VFX/Particles/PoisonEffectPrefab"); }
const Template* PrefabsAndTextures::GetPurpleOrbExplosion() { return GetThisPrefab("Prefabs/VFX/Particles/PurpleOrbImpact"); }
const Template* PrefabsAndTextures::GetRecipeButtonPrefabEffect() { return GetThisPrefab("Prefabs/VFX/Particles/RecipeButtonEffect"); }
const Template* PrefabsAndTextures::GetCharacterHealingEffect() { return GetThisPrefab("Prefabs/VFX/Particles/CharacterHealingEffect"); }
const Template* PrefabsAndTextures::GetSkeletonExplosionPrefab() { return GetThisPrefab("Prefabs/VFX/Particles/SkeletonExplosion"); }
const Template* PrefabsAndTextures::GetTreeExplosionPrefab() { return GetThisPrefab("Prefabs/VFX/Particles/TreeExplosion"); }
const Template* PrefabsAndTextures::GetWoodParticlesPrefab() { return GetThisPrefab("Prefabs/VFX/Particles/WoodParticles"); }
const Template* PrefabsAndTextures::GetBombExplosionPrefab() { return GetThisPrefab("Prefabs/VFX/Particles/BombExplosionPrefab"); }
const Template* PrefabsAndTextures::GetFireWandShotPrefab() { return GetThisPrefab("Prefabs/VFX/Particles/Fire/FireWandShot"); }
const Template* PrefabsAndTextures::GetFireImpactPrefab() { return GetThisPrefab("Prefabs/VFX/Particles/Fire/FireImpact"); }
const Template* PrefabsAndTextures::GetFireImplosionPrefab() { return GetThisPrefab("Prefabs/VFX/Particles/Fire/FireImplosion"); }
const Template* PrefabsAndTextures::GetBurningParticlesPrefab() { return GetThisPrefab("Prefabs/VFX/Particles/Fire/BurningParticles"); }
const Template* PrefabsAndTextures::GetUndiscoveredTileBreakEffect1() {
    return GetThisPrefab("Prefabs/VFX/Particles/Hit/UndiscoveredStoneBreak1");
}

namespace {
// Items, the battle and the powers below find their pictures through this.
BattleAssets* FindPrefabsAndTextures() { return PrefabsAndTextures::Instance(); }
}  // namespace

// Hands over a function instead of the object, so this can be called before the instance exists.
// If Instance() gives null, the conversion to BattleAssets* keeps it null.
void PrefabsAndTextures::InstallAsBattleAssets() { BattleAssets::SetFinder(&FindPrefabsAndTextures); }
