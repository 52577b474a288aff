#pragma once
// The visual effects that items, the battle and the powers ask for, on board tiles and items.
// Graphics1 (presentation) is the one implementation, installed by InstallGameServices; Find()
// answers as a lookup of Graphics1 would, null included. Each effect starts at once, in the same
// call.
#include <cstdint>

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/core/Direction.h"
#include "game/core/ItemType.h"

class BattleEffects {
public:
    virtual ~BattleEffects() = default;

    virtual void ShowBombExplosion(int32_t column, int32_t row) = 0;
    virtual void ShowCameraShakeAnimation1() = 0;
    virtual void ShowCoinUpPrefabWithThisTypeAndValue(int32_t column, int32_t row, ItemType type,
                                                      int32_t value) = 0;
    virtual void ShowFireImpactAtThisCoordinate(int32_t column, int32_t row) = 0;
    virtual void ShowFireImplosionAtThisCoordinate(int32_t column, int32_t row) = 0;
    virtual void ShowFireWandShotAtThisCoordinate(int32_t column, int32_t row, Direction direction) = 0;
    virtual void ShowHealthChangeOnThisItem(SceneObject* itemObject, int32_t column, int32_t row,
                                            int32_t change) = 0;
    virtual void ShowItemStandardColorExplosionAtThisCoordinate(int32_t column, int32_t row, Color color) = 0;
    virtual void ShowLightHitEffectOnThisItem(SceneObject* itemObject, bool trueIfBlueFalseIfGold) = 0;
    virtual void ShowMonsterClawsSheetAndParticles(int32_t column, int32_t row) = 0;
    virtual void ShowPoisonEffectAtThisCoordinate(int32_t column, int32_t row) = 0;
    virtual void ShowPoisonExplosionAtThisCoordinate(int32_t column, int32_t row) = 0;
    virtual void ShowPurpleOrbExplosion(int32_t column, int32_t row) = 0;
    virtual void ShowSkeletonExplosion(int32_t column, int32_t row) = 0;
    virtual void ShowSwordSheetAndParticles(int32_t column, int32_t row) = 0;
    virtual void ShowSytheSheetAndParticles(int32_t column, int32_t row) = 0;
    virtual void ShowTreeExplosion(int32_t column, int32_t row) = 0;
    virtual void ShowUndiscoveredBreak1AtThisCoordinate(int32_t column, int32_t row) = 0;
    virtual void ShowWoodExplosion(int32_t column, int32_t row) = 0;
    virtual void ShowYellowLightningFromThisItemToThisItem(SceneObject* from, SceneObject* to) = 0;

    using Finder = BattleEffects* (*)();
    static BattleEffects* Find();
    static void SetFinder(Finder finder);
};
