#pragma once
// The battle's visual effects, reached by the rest of the game through this one instance: each
// call copies its effect's template onto a board tile (or the character, or a menu point) and
// the copy removes itself when done; the hit flash, the lightning and the camera shake are
// played on objects that are already there.
#include "engine/Assets.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/core/BattleEffects.h"
#include "game/core/Direction.h"
#include "game/core/ItemType.h"
#include "game/core/SingletonMono.h"

class Graphics1 : public SingletonMono<Graphics1>, public BattleEffects {
public:
    // Makes this the effects the rules below find (BattleEffects);
    // done when the scene is built (InstallGameServices).
    static void InstallAsBattleEffects();

    void ShowCharacterHealingEffect();
    void ShowItemStandardColorExplosionAtThisCoordinate(int32_t column, int32_t row, Color color) override;
    void ShowFireImpactAtThisCoordinate(int32_t column, int32_t row) override;
    void ShowPoisonEffectAtThisCoordinate(int32_t column, int32_t row) override;
    void ShowUndiscoveredBreak1AtThisCoordinate(int32_t column, int32_t row) override;
    void ShowMonsterClawsSheetAndParticles(int32_t column, int32_t row) override;
    void ShowSwordSheetAndParticles(int32_t column, int32_t row) override;
    void ShowLightHitEffectOnThisItem(SceneObject* itemObject, bool trueIfBlueFalseIfGold) override;
    void ShowYellowLightningFromThisItemToThisItem(SceneObject* from, SceneObject* to) override;
    void ShowCoinUpPrefabWithThisTypeAndValue(int32_t column, int32_t row, ItemType type, int32_t value) override;
    void ShowCoinUpMenuPrefab(Vector3 position, int32_t value);
    void ShowRecipeButtonEffect(Vector3 position);
    void ShowSytheSheetAndParticles(int32_t column, int32_t row) override;
    void ShowFireWandShotAtThisCoordinate(int32_t column, int32_t row, Direction direction) override;
    void ShowFireImplosionAtThisCoordinate(int32_t column, int32_t row) override;
    void ShowBurningParticlesAtThisCoordinate(int32_t column, int32_t row);
    void ShowGenericItemExplosionAtThisCoordinate(int32_t column, int32_t row);
    void ShowPurpleOrbExplosion(int32_t column, int32_t row) override;
    void ShowPoisonExplosionAtThisCoordinate(int32_t column, int32_t row) override;
    void ShowBombExplosion(int32_t column, int32_t row) override;
    void ShowCameraShakeAnimation1() override;
    void ShowWoodExplosion(int32_t column, int32_t row) override;
    void ShowSkeletonExplosion(int32_t column, int32_t row) override;
    void ShowTreeExplosion(int32_t column, int32_t row) override;

    // What the player sees of a change of health, on top of the effects above: a number floating
    // up from the item (red "-3" for health lost, green "+2" for health gained) and, for a loss,
    // the hit flash on the item. A battle's dice are never touched.
    void ShowHealthChangeOnThisItem(SceneObject* itemObject, int32_t column, int32_t row, int32_t change) override;
    // The same number over the character, whose health is shown beside it.
    void ShowHealthChangeOnCharacter(int32_t change);

    // Copies the template under the board's items, on the tile's centre in front of the items.
    SceneObject* PlacePrefabOnThisColumnAndRow(const Template* prefab, int32_t column, int32_t row, float scale);

    // How many effects were asked for since start-up (the simulator and tests read it).
    int32_t effectsRequested = 0;
    // How many health numbers were shown since start-up; not counted among the effects above.
    int32_t healthNumbersShown = 0;

    // The player's "reduced motion" preference: no camera shake, fewer and shorter bursts.
    static constexpr const char* kReducedMotionKey = "ReducedMotion";
    static bool ReducedMotion();
    static void SetReducedMotion(bool reduced);

    static Color FlashBlue() { return Color::FromBytes(148, 245, 255); }
    static Color FlashGold() { return Color::FromBytes(255, 239, 215); }
    static Color FlashStruck() { return Color::FromBytes(255, 200, 190); }
    static Color HealthLost() { return Color::FromBytes(255, 92, 72); }
    static Color HealthGained() { return Color::FromBytes(120, 236, 130); }

private:
    SceneObject* OnTile(const Template* prefab, int32_t column, int32_t row, float scale = 1);
    SceneObject* AtWorld(const Template* prefab, Vector3 position);
    void Flash(SceneObject* itemObject, Color colour);
    SceneObject* FloatingNumber(SceneObject* parent, Vector3 worldPosition, int32_t change);
    Routine FlashStep(ObjectRef overlay, float delay, bool show, Color colour);
};
