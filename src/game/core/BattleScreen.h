#pragma once
// The battle screen's own scene objects, for the battle, the items and the powers. No behaviour
// of its own.
#include "engine/Renderers.h"
#include "engine/SceneObject.h"
#include "game/core/SingletonMono.h"

class BattleScreen : public SingletonMono<BattleScreen> {
public:
    TextMesh* scoreText = nullptr;
    SceneObject* itemsHolder = nullptr;
    SceneObject* backgroundTilesHolder = nullptr;
    SceneObject* characterHolder = nullptr;
    SpriteRenderer* characterSprite = nullptr;
    TextMesh* characterHealthText = nullptr;
    SceneObject* characterHealthAnimationHolder = nullptr;
    SceneObject* characterWeaponHolder = nullptr;
    SceneObject* characterEffectsHolder = nullptr;
    SceneObject* characterFireEffectSprite = nullptr;
    SceneObject* characterPoisonedEffectSprite = nullptr;
    SceneObject* characterHealingEffectSprite = nullptr;
    TextMesh* levelText = nullptr;
    SceneObject* topPowerTextGroup = nullptr;
    TextMesh* topPowerActionText = nullptr;
};
