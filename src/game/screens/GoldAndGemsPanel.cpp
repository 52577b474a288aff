/*
 * Draws the gold total and announces rises since the last drawing. The paths all end in Redraw,
 * which compares the current gold with lastShownGold_ and then stores it: 120 drawn before and 150
 * now gives "+30". The stored amount starts at -1, meaning nothing drawn yet, so the first drawing
 * has no rise to announce.
 */
#include "game/screens/GoldAndGemsPanel.h"

#include <string>

#include "game/core/AnimationCalls.h"
#include "game/localisation/ScreenElements.h"
#include "game/progression/GameData.h"

// Gold earned while the menus were away (a battle's score) arrives with its coin-up number.
void GoldAndGemsPanel::OnEnable() {
    GameData* data = GameData::Instance();
    bool rose = data && lastShownGold_ >= 0 && data->goldInPosession > lastShownGold_;
    StartRoutine(RedrawAfter(rose, 0));
}

void GoldAndGemsPanel::ShowCorrectGoldTextValue(bool showAnimation, float delay) {
    if (delay <= 0 && gameObject()->activeInHierarchy()) {
        Redraw(showAnimation);
        return;
    }
    // An inactive panel draws nothing and keeps its old lastShownGold_, so the rise is still
    // noticed in OnEnable when the panel comes back.
    if (gameObject()->activeInHierarchy()) StartRoutine(RedrawAfter(showAnimation, delay));
}

Routine GoldAndGemsPanel::RedrawAfter(bool showAnimation, float delay) {
    co_await WaitForSeconds(delay);
    // The gold is read after the wait, so the amount drawn is the one held at the end of the
    // delay.
    Redraw(showAnimation);
}

void GoldAndGemsPanel::Redraw(bool showAnimation) {
    GameData* data = GameData::Instance();
    if (!data) return;
    int64_t gold = data->goldInPosession;
    if (showAnimation) {
        StopAndPlayAnimation(goldText, "TextPop130");
        // Spent gold pops the total without a number, since only a rise over a known amount
        // counts.
        if (lastShownGold_ >= 0 && gold > lastShownGold_ && coinUpText) {
            ScreenElements::SetText(coinUpText, "+" + std::to_string(gold - lastShownGold_));
            coinUpText->SetActive(true);
            StopAndPlayAnimation(coinUpText, "CoinUpForMenu");
        }
    }
    ScreenElements::SetText(goldText, std::to_string(gold));
    // Stored last, because the difference above needs the old amount. A drawing without animation
    // stores it too, so a later animated one does not announce the same rise again.
    lastShownGold_ = gold;
}
