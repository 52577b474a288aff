#include "game/ui/AdsManager.h"

#include "engine/Platform.h"
#include "engine/Time.h"

void AdsManager::Update() { timeSinceLastAdInSeconds += Time::deltaTime(); }

void AdsManager::ShowAdWithoutCheckingTimeCondition() {
    if (Platform* platform = Platform::Get()) platform->SendAnalyticsEvent("gameOverAdSkipped");
}
