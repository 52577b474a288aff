/*
 * Passes the battle's values on to whatever battle screen exists at the moment of the call. The
 * Shown methods write a number as text or switch a picture, while the Changed methods only
 * animate, so a new value needs both to be seen in full. Nothing is remembered between calls, and
 * a missing screen or text is skipped.
 */
#include "game/presentation/BattleScreenView.h"

#include <string>

#include "game/core/BattleScreen.h"
#include "game/core/AnimationCalls.h"
#include "game/presentation/Graphics1.h"

BattleScreenView& BattleScreenView::Shared() {
    static BattleScreenView view;
    return view;
}

void BattleScreenView::CharacterHealthShown(int32_t health) {
    BattleScreen* screen = BattleScreen::Instance();
    if (screen && screen->characterHealthText) screen->characterHealthText->text = std::to_string(health);
}

// Going from 10 to 7 shows -3 and plays the hit clips; going from 7 to 9 shows +2 with the healing
// effect and the growing clips. Equal values do nothing.
void BattleScreenView::CharacterHealthChanged(int32_t oldHealth, int32_t newHealth) {
    BattleScreen* screen = BattleScreen::Instance();
    if (newHealth != oldHealth)
        if (Graphics1* graphics = Graphics1::Instance())
            graphics->ShowHealthChangeOnCharacter(newHealth - oldHealth);
    if (newHealth > oldHealth) {
        if (Graphics1* graphics = Graphics1::Instance()) graphics->ShowCharacterHealingEffect();
        if (screen) {
            StopAndPlayAnimation(screen->characterHolder, "CharacterGrowsAfterHealing");
            StopAndPlayAnimation(screen->characterHealthAnimationHolder, "TextPop130");
        }
    } else if (newHealth < oldHealth) {
        if (screen) {
            StopAndPlayAnimation(screen->characterHolder, "CharacterGetsHit");
            StopAndPlayAnimation(screen->characterHealthAnimationHolder, "TextPop80");
        }
    }
}

void BattleScreenView::GameScoreShown(int32_t score) {
    BattleScreen* screen = BattleScreen::Instance();
    if (screen && screen->scoreText) screen->scoreText->text = std::to_string(score);
}

// The two scores are ignored: a loss pops the text just as a gain does.
void BattleScreenView::GameScoreChanged(int32_t, int32_t) {
    BattleScreen* screen = BattleScreen::Instance();
    if (screen && screen->scoreText) StopAndPlayAnimation(screen->scoreText->gameObject(), "TextPop130");
}

void BattleScreenView::CharacterEffectShown(ItemCurrentEffect effect) {
    BattleScreen* screen = BattleScreen::Instance();
    if (!screen) return;
    // Missing pictures are tolerated here: the effect itself is what matters.
    if (screen->characterEffectsHolder) screen->characterEffectsHolder->SetActive(true);
    // All three go off first, so at most one picture is left showing when one effect replaces
    // another.
    for (SceneObject* picture : {screen->characterFireEffectSprite, screen->characterPoisonedEffectSprite,
                                 screen->characterHealingEffectSprite})
        if (picture) picture->SetActive(false);
    SceneObject* shown = nullptr;
    switch (effect) {
        case ItemCurrentEffect::ItemIsBurning: shown = screen->characterFireEffectSprite; break;
        case ItemCurrentEffect::ItemIsPoisoned: shown = screen->characterPoisonedEffectSprite; break;
        case ItemCurrentEffect::HealingOverTime: shown = screen->characterHealingEffectSprite; break;
        // Leaves shown null, so the three pictures stay hidden although their holder is on.
        case ItemCurrentEffect::NoEffect: break;
    }
    if (shown) shown->SetActive(true);
}
