#include "game/ui/MenuManager.h"

#include "engine/Input.h"
#include "engine/Time.h"
#include "game/battle/BattleData.h"
#include "game/battle/LevelCreator.h"
#include "game/presentation/AnimationCalls.h"
#include "game/presentation/NamesHolder.h"
#include "game/presentation/ScreenParameters.h"
#include "game/presentation/SoundAndMusic.h"
#include "game/progression/AchievementLogic.h"
#include "game/progression/GameData.h"
#include "game/ui/RefreshableScreen.h"

namespace {
void SetActive(SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

// The arriving screen's own refresh, where the screen carries one.
void Refresh(SceneObject* screen) {
    if (auto* component = screen->GetComponent<RefreshableScreen>()) component->RefreshScreen();
}
}  // namespace

void MenuManager::Awake() {
    ScreenParameters::Initialize();
    startingAnimationWasShown = false;
    if (GameData* data = GameData::Instance()) data->Initiate();
    Time::SetTargetFrameRate(60);
    TurnOffAllScreens();
    chosenLevelID = 0;
    if (NamesHolder* names = NamesHolder::Instance()) SwitchScreenToThis(names->mainMenuScreen, false, Direction::NULL_);
}

void MenuManager::Start() {
    if (SoundAndMusic* sounds = SoundAndMusic::Instance()) {
        sounds->ChangeMusicMixerAccordingToData();
        sounds->ChangeSoundMixerAccordingToData();
    }
}

void MenuManager::Update() { BackOrEscapeButtonPress(); }

// Quiet while the back key is not pressed.
bool MenuManager::IsQuiet() const { return !Input::GetBackKeyDown(); }

void MenuManager::SwitchScreenToThis(SceneObject* screen, bool trueIfTransitionEffect, Direction direction) {
    if (GameData* data = GameData::Instance()) {
        data->SaveGameData1();
        data->SaveGameData2();
    }
    cameraMovementDirection = direction;
    Time::SetTimeScale(1);
    NamesHolder* names = NamesHolder::Instance();
    SceneObject* overlay = names ? names->cameraBlackObjectForTransitions : nullptr;
    SetActive(overlay, false);
    activeScreen = screen;
    if (trueIfTransitionEffect && overlay) {
        overlay->SetActive(true);
        transitionRunning_ = true;
        StopAndPlayAnimation(overlay, direction == Direction::NULL_ ? "BlackScreenTransition" : "BlackScreenTransitionLong");
    } else {
        SceneTransitionFinished();
    }
    if (direction != Direction::NULL_ && names) {
        const char* clip = direction == Direction::UP     ? "MoveCenterToUp"
                           : direction == Direction::DOWN ? "MoveCenterToDown"
                           : direction == Direction::LEFT ? "MoveCenterToLeft"
                                                          : "MoveCenterToRight";
        StopAndPlayAnimation(names->cameraHolderForAnimations, clip);
    }
}

void MenuManager::SceneTransitionFinished() {
    transitionRunning_ = false;
    NamesHolder* names = NamesHolder::Instance();
    if (!names) return;
    switch (cameraMovementDirection) {
        case Direction::DOWN: StopAndPlayAnimation(names->cameraHolderForAnimations, "MoveTopToCenter"); break;
        case Direction::UP: StopAndPlayAnimation(names->cameraHolderForAnimations, "MoveBottomToCenter"); break;
        case Direction::LEFT: StopAndPlayAnimation(names->cameraHolderForAnimations, "MoveRightToCenter"); break;
        case Direction::RIGHT: StopAndPlayAnimation(names->cameraHolderForAnimations, "MoveLeftToCenter"); break;
        default: break;
    }
    TurnOffAllScreens();
    SetActive(activeScreen, true);
    SetActive(names->goldAndEmeraldsMenuGroup, false);
    if (!activeScreen) return;
    if (activeScreen == names->mainMenuScreen) {
        ArriveAtTheMainMenu();
        return;
    }
    if (activeScreen == names->battleScreen) {
        ArriveAtTheBattle();
        return;
    }
    // The rest in the order of the screen table; the first match refreshes and ends the step.
    struct Row {
        SceneObject* screen;
        bool showsGold;
        bool savesAllCopies;
    };
    const Row rows[] = {
        {names->levelSelectionScreen, false, false},     {names->levelSelectionScreen2, false, false},
        {names->recipesScreen, false, false},            {names->achievementsScreen, false, false},
        {names->contractsScreen, true, false},           {names->powersScreen, true, false},
        {names->characterSelectionScreen, true, false},  {names->gameOverPanel, false, false},
        {names->preferencesScreen, false, true},         {names->languagesScreen, false, true},
        {names->creditsScreen, false, true},             {names->powersUpgradeInfoScreen, false, false},
        {names->characterUpgradeInfoScreen, false, false},
    };
    for (const Row& row : rows) {
        if (!row.screen || activeScreen != row.screen) continue;
        if (row.screen == names->gameOverPanel) return;
        if (row.showsGold) SetActive(names->goldAndEmeraldsMenuGroup, true);
        if (row.savesAllCopies)
            if (GameData* data = GameData::Instance()) {
                data->SaveGameData1();
                data->SaveGameData2();
                data->SaveGameData3();
            }
        Refresh(activeScreen);
        return;
    }
}

void MenuManager::ArriveAtTheMainMenu() {
    NamesHolder* names = NamesHolder::Instance();
    if (SoundAndMusic* sounds = SoundAndMusic::Instance())
        sounds->PlayThisMusicIfItIsNotPlayingAndStopOtherMusics(sounds->menuMusicObject);
    if (!startingAnimationWasShown && names->cameraBlackObjectForTransitions) {
        names->cameraBlackObjectForTransitions->SetActive(true);
        StopAndPlayAnimation(names->cameraBlackObjectForTransitions, "BlackScreenShowOnStart");
        startingAnimationWasShown = true;
    }
    SetActive(names->goldAndEmeraldsMenuGroup, true);
    if (names->cameraHolder) names->cameraHolder->SetPosition({0, 0, 0});
    SetActive(names->mainMenuScreen, true);
    Refresh(names->mainMenuScreen);
    if (AchievementLogic* achievements = AchievementLogic::Instance()) {
        achievements->CheckIfAllCharactersHaveBeenUnlocked();
        achievements->CheckIfAllPowersHaveBeenUnlocked();
    }
}

void MenuManager::ArriveAtTheBattle() {
    NamesHolder* names = NamesHolder::Instance();
    if (SoundAndMusic* sounds = SoundAndMusic::Instance())
        sounds->PlayThisMusicIfItIsNotPlayingAndStopOtherMusics(sounds->battleMusicObject);
    SetActive(names->battleScreen, true);
    if (LevelCreator* creator = LevelCreator::Instance()) creator->ClearLevelInstantlyAndCreateAndShowLevel(chosenLevelID);
    // The flag is cleared only once the tutorial could be shown, and written at once, so the
    // tutorial is seen exactly once even if the game is closed during that first battle.
    GameData* data = GameData::Instance();
    if (data && data->shouldShowTutorial && showTutorialOnTheFirstGameStart) {
        showTutorialOnTheFirstGameStart();
        data->shouldShowTutorial = false;
        data->SaveGameData1();
        data->SaveGameData2();
    }
}

void MenuManager::TurnOffAllScreens() {
    NamesHolder* names = NamesHolder::Instance();
    if (!names) return;
    for (SceneObject* object : {names->battleScreen, names->mainMenuScreen, names->levelSelectionScreen,
                                names->levelSelectionScreen2, names->battleScreenQuitToMenuPanel,
                                names->mainMenuScreenQuitGamePanel, names->gameOverPanel})
        SetActive(object, false);
    SetActive(names->gameOverPanelHolder, true);
    for (SceneObject* object : {names->itemInfoPanel, names->powersScreen, names->characterSelectionScreen,
                                names->preferencesScreen, names->languagesScreen, names->creditsScreen,
                                names->powersUpgradeInfoScreen, names->characterUpgradeInfoScreen,
                                names->battleScreenPowerInfoPanel, mainTutorialPanel, names->theOrvaneGameScreen,
                                names->recipesScreen, names->achievementsScreen, names->contractsScreen})
        SetActive(object, false);
}

void MenuManager::BackOrEscapeButtonPress() {
    if (!Input::GetBackKeyDown()) return;
    NamesHolder* names = NamesHolder::Instance();
    if (!names || !activeScreen) return;
    auto toggle = [](SceneObject* panel) {
        if (panel) panel->SetActive(!panel->activeSelf());
    };
    if (activeScreen == names->mainMenuScreen) {
        toggle(names->mainMenuScreenQuitGamePanel);
    } else if (activeScreen == names->characterSelectionScreen || activeScreen == names->powersScreen ||
               activeScreen == names->levelSelectionScreen) {
        SwitchScreenToThis(names->mainMenuScreen, true, Direction::NULL_);
    } else if (activeScreen == names->battleScreen) {
        if (mainTutorialPanel && mainTutorialPanel->activeSelf()) {
            if (hideMainTutorial) hideMainTutorial();
            else mainTutorialPanel->SetActive(false);
            return;
        }
        // Once the character has died the game-over panel settles the battle and offers the ways
        // out; a quit panel over it would pay the score twice or restart under it.
        BattleData* battle = BattleData::Instance();
        bool panelOpen = names->battleScreenQuitToMenuPanel && names->battleScreenQuitToMenuPanel->activeSelf();
        bool fallen = battle && (battle->battleState == BattleState::SHOWING_GAME_OVER_PANEL || battle->CurrentCharacterHealth() <= 0);
        if (!panelOpen && fallen) return;
        toggle(names->battleScreenQuitToMenuPanel);
    }
}

void BlackObjectForTransitions::TransitionAnimationIsInTheMiddle() {
    if (MenuManager* menus = MenuManager::Instance()) menus->SceneTransitionFinished();
}
