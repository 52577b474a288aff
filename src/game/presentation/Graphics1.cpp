#include "game/presentation/Graphics1.h"

void Graphics1::ShowCharacterHealingEffect() { ++effectsRequested; }
void Graphics1::ShowItemStandardColorExplosionAtThisCoordinate(int32_t, int32_t, Color) { ++effectsRequested; }
void Graphics1::ShowFireImpactAtThisCoordinate(int32_t, int32_t) { ++effectsRequested; }
void Graphics1::ShowPoisonEffectAtThisCoordinate(int32_t, int32_t) { ++effectsRequested; }
void Graphics1::ShowCoinUpPrefabWithThisTypeAndValue(int32_t, int32_t, ItemType, int32_t) { ++effectsRequested; }
void Graphics1::ShowUndiscoveredBreak1AtThisCoordinate(int32_t, int32_t) { ++effectsRequested; }
void Graphics1::ShowMonsterClawsSheetAndParticles(int32_t, int32_t) { ++effectsRequested; }
void Graphics1::ShowSwordSheetAndParticles(int32_t, int32_t) { ++effectsRequested; }
void Graphics1::ShowLightHitEffectOnThisItem(SceneObject*, bool) { ++effectsRequested; }
void Graphics1::ShowYellowLightningFromThisItemToThisItem(SceneObject*, SceneObject*) { ++effectsRequested; }
void Graphics1::ShowSytheSheetAndParticles(int32_t, int32_t) { ++effectsRequested; }
void Graphics1::ShowFireWandShotAtThisCoordinate(int32_t, int32_t, Direction) { ++effectsRequested; }
void Graphics1::ShowPoisonExplosionAtThisCoordinate(int32_t, int32_t) { ++effectsRequested; }
void Graphics1::ShowBombExplosion(int32_t, int32_t) { ++effectsRequested; }
void Graphics1::ShowCameraShakeAnimation1() { ++effectsRequested; }
void Graphics1::ShowWoodExplosion(int32_t, int32_t) { ++effectsRequested; }
void Graphics1::ShowSkeletonExplosion(int32_t, int32_t) { ++effectsRequested; }
void Graphics1::ShowTreeExplosion(int32_t, int32_t) { ++effectsRequested; }
void Graphics1::ShowFireImplosionAtThisCoordinate(int32_t, int32_t) { ++effectsRequested; }
void Graphics1::ShowPurpleOrbExplosion(int32_t, int32_t) { ++effectsRequested; }
