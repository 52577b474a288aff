#pragma once
// The pictures and templates that items, the battle and the powers ask for. PrefabsAndTextures
// (presentation) is the one implementation, installed by InstallGameServices; Find() answers as a
// lookup of PrefabsAndTextures would, null included.
#include <cstdint>
#include <memory>

#include "engine/Assets.h"
#include "engine/Sprite.h"
#include "game/core/ItemType.h"

class BattleAssets {
public:
    virtual ~BattleAssets() = default;

    virtual std::shared_ptr<const Sprite> GetSpriteForTheItemOfThisType(ItemType type) = 0;
    virtual std::shared_ptr<const Sprite> GetSpriteOfCharacterWithThisID(int32_t characterID) = 0;
    virtual std::shared_ptr<const Sprite> GetSpriteForThisPowerID(int32_t powerID) = 0;
    virtual std::shared_ptr<const Sprite> GetBackgroundTileSprite() = 0;
    virtual std::shared_ptr<const Sprite> GetUndiscoveredUnlockedTileSprite() = 0;
    virtual std::shared_ptr<const Sprite> GetUndiscoveredLockedTileSprite() = 0;
    virtual std::shared_ptr<const Sprite> GetUndiscoveredTileLockUpSprite() = 0;
    virtual const Template* GetitemObjectPrefab() = 0;
    virtual const Template* GetBattlePowerPrefab() = 0;

    using Finder = BattleAssets* (*)();
    static BattleAssets* Find();
    static void SetFinder(Finder finder);
};
