/*
 * Runs one power button, from the press to its counter and charged look. A press sets a flag and a
 * timer; releasing it in time goes through ClickOnThisPower to BattlePowerLogic, while Update
 * turns a press held too long into a request for information and drops the flag. Both paths share
 * that flag, so one press leads to a use or to information, not both. Every change of the counter
 * is followed by RefreshTexts, which redraws the texts and the highlight from it.
 */
#include "game/powers/BattlePower.h"

#include <string>

#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/core/AnimationCalls.h"
#include "game/core/BattleAssets.h"
#include "game/core/GameSound.h"
#include "game/localisation/ScreenElements.h"
#include "game/powers/BattlePowerLogic.h"

namespace {
using UI = ScreenElements;
}

void BattlePower::ShowThisPowerAtStart() { ShowPowerSpriteAndRefreshTexts(); }

void BattlePower::ShowPowerSpriteAndRefreshTexts() {
    if (BattleAssets* pictures = BattleAssets::Find()) UI::SetSprite(powerSprite, pictures->GetSpriteForThisPowerID(powerID));
    RefreshTexts();
}

void BattlePower::RefreshTexts() {
    const std::string counter = std::to_string(currentCounter);
    UI::SetText(powerTextCounter, counter);
    UI::SetText(powerTextCounterShadow, counter);
    if (currentCounter <= 0) {
        UI::Show(powerTextCounter, false);
        UI::Show(powerTextCounterShadow, false);
        // The highlight's own active state remembers whether the button already pulses, so
        // repeated refreshes at 0 neither replay the sound nor restart the animation.
        if (powerPulsingBackground && !powerPulsingBackground->activeSelf()) {
            PlayGameSound(GameSound::PowerIsCharged);
            powerPulsingBackground->SetActive(true);
            StopAndPlayAnimation(powerPulsingBackground, "PowerPulsing");
        }
    } else {
        UI::Show(powerTextCounter, true);
        UI::Show(powerTextCounterShadow, true);
        if (powerPulsingBackground && powerPulsingBackground->activeSelf()) powerPulsingBackground->SetActive(false);
    }
}

void BattlePower::MouseDownOnThisPower() {
    pressTimer = 0;
    thisButtonIsPressedRightNow = true;
}

void BattlePower::MouseUpOnThisPower() {
    pressTimer = 0;
    if (thisButtonIsPressedRightNow) ClickOnThisPower();
    thisButtonIsPressedRightNow = false;
}

// The press is timed only while the button is held.
void BattlePower::ListClocks(FrameClocks& clocks) {
    if (thisButtonIsPressedRightNow) clocks.CountUp(pressTimer);
}

void BattlePower::Update() {
    if (!LongPressIsDue()) return;
    Log::Write("showing info about this power:" + std::to_string(powerID));
    // Clearing the flag makes the later release skip ClickOnThisPower, and stops the request from
    // repeating in the next frame.
    thisButtonIsPressedRightNow = false;
    if (BattlePowerLogic* logic = BattlePowerLogic::Instance()) logic->ShowInfoAboutThisPower(powerID);
}

bool BattlePower::LongPressIsDue() const { return thisButtonIsPressedRightNow && pressTimer > longPressSeconds; }

// Quiet unless held, and then up to the frame in which the long press shows the power's information.
bool BattlePower::IsQuiet() const { return !LongPressIsDue(); }

void BattlePower::ClickOnThisPower() {
    if (currentCounter != 0) return;
    BattlePowerLogic* logic = BattlePowerLogic::Instance();
    // A refused activation leaves the counter at 0, so the power stays charged.
    if (!logic || !logic->ThisPowerWasActivatedByClickingOnIt(powerID)) return;
    currentCounter = maxCounter;
    RefreshTexts();
}

void BattlePower::DecreaseThisPowerValue(int32_t amount) {
    // Stops at 0, the exact value ClickOnThisPower tests for: a counter of 2 lowered by 5 becomes
    // 0, not -3.
    currentCounter = currentCounter - amount < 0 ? 0 : currentCounter - amount;
    RefreshTexts();
}
