#include "game/presentation/BattleScreenView.h"

#include "game/core/BattleScreen.h"
#include "game/core/AnimationCalls.h"
#include "game/presentation/Graphics1.h"

BattleScreenView& BattleScreenView::Shared() {
    static BattleScreenView view;
    return view;
}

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

void BattleScreenView::GameScoreChanged(int32_t, int32_t) {
    BattleScreen* screen = BattleScreen::Instance();
    if (screen && screen->scoreText) StopAndPlayAnimation(screen->scoreText->gameObject(), "TextPop130");
}
