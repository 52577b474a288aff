#pragma once
// The battle's visual effects, reached by the rest of the game through this one instance.
// The effects themselves arrive with the visual-effects work; each call names its effect.
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/core/Direction.h"
#include "game/core/SingletonMono.h"
#include "game/items/ItemType.h"

class Graphics1 : public SingletonMono<Graphics1> {
public:
    void ShowCharacterHealingEffect();
    void ShowItemStandardColorExplosionAtThisCoordinate(int32_t column, int32_t row, Color color);
    void ShowFireImpactAtThisCoordinate(int32_t column, int32_t row);
    void ShowPoisonEffectAtThisCoordinate(int32_t column, int32_t row);
    void ShowUndiscoveredBreak1AtThisCoordinate(int32_t column, int32_t row);
    void ShowMonsterClawsSheetAndParticles(int32_t column, int32_t row);
    void ShowSwordSheetAndParticles(int32_t column, int32_t row);
    void ShowLightHitEffectOnThisItem(SceneObject* itemObject, bool trueIfBlueFalseIfGold);
    void ShowYellowLightningFromThisItemToThisItem(SceneObject* from, SceneObject* to);
    void ShowCoinUpPrefabWithThisTypeAndValue(int32_t column, int32_t row, ItemType type, int32_t value);

    // How many effects were asked for since start-up (the simulator and tests read it).
    int32_t effectsRequested = 0;
    void ShowSytheSheetAndParticles(int32_t column, int32_t row);
    void ShowFireWandShotAtThisCoordinate(int32_t column, int32_t row, Direction direction);
    void ShowPoisonExplosionAtThisCoordinate(int32_t column, int32_t row);
    void ShowBombExplosion(int32_t column, int32_t row);
    void ShowCameraShakeAnimation1();
    void ShowWoodExplosion(int32_t column, int32_t row);
    void ShowSkeletonExplosion(int32_t column, int32_t row);
    void ShowTreeExplosion(int32_t column, int32_t row);
    void ShowFireImplosionAtThisCoordinate(int32_t column, int32_t row);
    void ShowPurpleOrbExplosion(int32_t column, int32_t row);
};
