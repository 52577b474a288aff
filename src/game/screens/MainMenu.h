#pragma once
// The hub screen: the selected character, the three power slots, the contracts button's reward
// marker, small idle animations that keep the screen alive, the promotion icon, and the handlers
// of the menu's buttons.
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "game/core/Direction.h"
#include "game/core/SingletonMono.h"
#include "game/ui/RefreshableScreen.h"

class MainMenu : public SingletonMono<MainMenu>, public RefreshableScreen {
public:
    static constexpr int32_t numberOfPowerSlots = 3;
    static constexpr int32_t emptySlot = 99;
    static constexpr float menuElementAnimationInterval = 5.0f;
    static constexpr float promotionIconInterval = 10.0f;

    SceneObject* versionText = nullptr;
    SceneObject* characterIcon = nullptr;
    SceneObject* playSpriteHolder = nullptr;
    SceneObject* powersSpriteHolder = nullptr;
    SceneObject* characterSpriteHolder = nullptr;
    std::array<SceneObject*, numberOfPowerSlots> powerSprite{};
    std::array<SceneObject*, numberOfPowerSlots> powerForegroundLight{};
    std::array<SceneObject*, numberOfPowerSlots> powerForegroundDark{};
    std::array<SceneObject*, numberOfPowerSlots> plusSign{};
    std::array<SceneObject*, numberOfPowerSlots> powerAnimationHolder{};
    SceneObject* achievementsAnimationHolder = nullptr;
    SceneObject* recipeAnimationHolder = nullptr;
    SceneObject* contractSprite = nullptr;
    SceneObject* contractRewardPulsingSprite = nullptr;
    // The confirmation asked before the player data is reset.
    SceneObject* resetDataPanel = nullptr;
    float menuElementAnimationTimer = 0;
    std::vector<int32_t> listOfmenuElementIndexes;
    float promotionIconTimer = 0;
    int32_t promotionPictureNumber = 0;

    // Every arrival: the version and the character, then the slots, the idle animations and the
    // contracts' marker.
    void RefreshScreen() override;
    void ShowMainMenuElements();
    // The power IDs in the three slots, ascending, 99 for an empty slot.
    static std::array<int32_t, numberOfPowerSlots> PowersInSlots();

    void PressPlayButton();
    void PressPowersButton();
    void PressRecipesButton();
    void PressAchievementsButton();
    void PressContractsButton();
    void PressCharacterButton();
    void PreferencesButtonClicked();
    void CreditsButtonClicked();
    void TheOrvaneGamesButtonClicked();
    // Opens the question; only its yes button resets.
    void AskToResetData();
    void ResetDataButtonClicked();
    void CancelResetData();

    // The promotion picture for a number (0 to 2; any other number gives a fourth picture).
    static const char* PromotionPicturePath(int32_t number);

    bool IsQuiet() const override;

protected:
    void ListClocks(FrameClocks& clocks) override;
    void Update() override;

private:
    static bool MenuIsShown();
    bool MenuElementIsDue() const;
    void ShowPowerSlots();
    void RefreshContractsMarker();
    void CheckContracts();
    void AnimateNextMenuElement();
    Routine PlayPowerSlotAnimationAfter(int32_t slot, float delay);
    Routine LightContractsSpriteAfter(float delay);
    Routine ChangePromotionPictureAfter(float delay, int32_t number);
    // The menu's idle order has its own source, so time spent on the menu leaves the battles
    // that a seed replays unchanged.
    std::minstd_rand menuAnimationRandom_{20240601u};
};
