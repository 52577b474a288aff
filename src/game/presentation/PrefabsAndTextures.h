#pragma once
// The asset catalogue: every picture and template is asked for by a named operation that builds
// its asset path; each path is loaded once and remembered. Missing assets are logged on every ask.
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Assets.h"
#include "engine/Sprite.h"
#include "game/core/BattleAssets.h"
#include "game/core/ItemType.h"
#include "game/core/SingletonMono.h"

struct PrefabData {
    std::string prefabName;
    // A raw pointer that starts as null: destroying or copying an entry does not touch the
    // template itself.
    const Template* prefabObject = nullptr;
};

class PrefabsAndTextures : public SingletonMono<PrefabsAndTextures>, public BattleAssets {
public:
    // Makes this the pictures and templates the rules below find (BattleAssets);
    // done when the scene is built (InstallGameServices).
    static void InstallAsBattleAssets();

    std::vector<PrefabData> prefabDataList;
    // The pictures found so far, by path; a missing one is looked for (and logged) at every ask.
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> spritesFound;

    // Sprites.
    std::shared_ptr<const Sprite> GetSpriteForTheItemOfThisType(ItemType type) override;
    std::shared_ptr<const Sprite> GetSpriteOfCharacterWithThisID(int32_t characterID) override;
    std::shared_ptr<const Sprite> GetSpriteForThisPowerID(int32_t powerID) override;
    std::shared_ptr<const Sprite> GetBackgroundTileSprite() override;
    std::shared_ptr<const Sprite> GetUndiscoveredUnlockedTileSprite() override;
    std::shared_ptr<const Sprite> GetUndiscoveredLockedTileSprite() override;
    std::shared_ptr<const Sprite> GetUndiscoveredTileLockUpSprite() override;
    std::shared_ptr<const Sprite> GetContractsSpriteOn();
    std::shared_ptr<const Sprite> GetContractsSpriteOff();
    std::shared_ptr<const Sprite> GetMenuBoxFullSprite();
    std::shared_ptr<const Sprite> GetMenuBoxEmptySprite();

    // Templates.
    const Template* GetitemObjectPrefab() override;
    const Template* GetBattlePowerPrefab() override;
    const Template* GetPowersMenuPowerPrefab();
    const Template* GetAchievementMenuElementPrefab();
    const Template* GetRecipeMenuElementPrefab();
    const Template* GetLightningPrefab();
    const Template* GetCoinUpPrefab();
    const Template* GetCoinUpPrefabForMenu();
    const Template* GetSytheSheet();
    const Template* GetSwordSheet();
    const Template* GetSMonsterClawsSheet();
    const Template* GetGenericExplosionPrefab();
    const Template* GetItemColorExplosionPrefab();
    const Template* GetPoisonExplosionPrefab();
    const Template* GetPoisonEffectPrefab();
    const Template* GetPurpleOrbExplosion();
    const Template* GetRecipeButtonPrefabEffect();
    const Template* GetCharacterHealingEffect();
    const Template* GetSkeletonExplosionPrefab();
    const Template* GetTreeExplosionPrefab();
    const Template* GetWoodParticlesPrefab();
    const Template* GetBombExplosionPrefab();
    const Template* GetFireWandShotPrefab();
    const Template* GetFireImpactPrefab();
    const Template* GetFireImplosionPrefab();
    const Template* GetBurningParticlesPrefab();
    const Template* GetUndiscoveredTileBreakEffect1();

private:
    std::shared_ptr<const Sprite> GetThisSprite(const std::string& path);
    const Template* GetThisPrefab(const std::string& path);
    enum LevelTile { kBackgroundTile, kUndiscoveredTile, kUndiscoveredTileLocked, kUndiscoveredTileLockUp, kLevelTileCount };
    // Found under Textures/Tiles/LevelID<the battle's level>.
    std::shared_ptr<const Sprite> GetLevelTileSprite(LevelTile tile);

    // The items' pictures by type, as found: a board asks for them at every item it makes.
    std::vector<std::shared_ptr<const Sprite>> itemSprites_;
    // The level's tile pictures as found, for the level they were found for: every item made asks
    // for two of them.
    int32_t levelTilesLevel_ = 0;
    std::array<std::shared_ptr<const Sprite>, kLevelTileCount> levelTiles_;
};
