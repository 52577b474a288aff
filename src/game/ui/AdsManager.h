#pragma once
// Counts the seconds since start-up; past the limit, a game over records that no advertisement
// was shown. No advertisement is ever requested.
#include "game/core/SingletonMono.h"

class AdsManager : public SingletonMono<AdsManager> {
public:
    float timeSinceLastAdInSeconds = 0;
    float timeInSecondsForAdsBeforeNewLevel = 1500;

    void ShowAdWithoutCheckingTimeCondition();
    // At game over: past the limit, records that no advertisement was shown.
    void GameOverPanelWasShown();

protected:
    void ListClocks(FrameClocks& clocks) override;
};
