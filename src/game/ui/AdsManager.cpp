#include "game/ui/AdsManager.h"

#include "engine/Platform.h"

// Counts from start-up; it has nothing else to do each frame.
void AdsManager::ListClocks(FrameClocks& clocks) { clocks.CountUp(timeSinceLastAdInSeconds); }

void AdsManager::ShowAdWithoutCheckingTimeCondition() {
    if (Platform* platform = Platform::Get()) platform->SendAnalyticsEvent("gameOverAdSkipped");
}

void AdsManager::GameOverPanelWasShown() {
    if (timeSinceLastAdInSeconds > timeInSecondsForAdsBeforeNewLevel) ShowAdWithoutCheckingTimeCondition();
}
