#include "game/ui/AdsManager.h"

#include "engine/Platform.h"
#include "engine/Time.h"

void AdsManager::Update() { timeSinceLastAdInSeconds += Time::deltaTime(); }

long AdsManager::QuietFrames(float, long most) const { return most; }

void AdsManager::SkipFrames(long frames, float deltaTime) {
    for (long i = 0; i < frames; ++i) timeSinceLastAdInSeconds += deltaTime;
}

void AdsManager::ShowAdWithoutCheckingTimeCondition() {
    if (Platform* platform = Platform::Get()) platform->SendAnalyticsEvent("gameOverAdSkipped");
}

void AdsManager::GameOverPanelWasShown() {
    if (timeSinceLastAdInSeconds > timeInSecondsForAdsBeforeNewLevel) ShowAdWithoutCheckingTimeCondition();
}
