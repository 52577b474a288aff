/*
 * Switches between the game's screens and answers the back key. SwitchScreenToThis saves, records
 * the target and direction, and either finishes at once or starts the overlay clip;
 * SceneTransitionFinished then swaps the screens, called by BlackObjectForTransitions when the
 * effect is used. A table row for each screen decides what happens on arrival, whether the gold is
 * shown and what the back key does. activeScreen and cameraMovementDirection carry the request
 * between the two halves, so both must be set before the second runs.
 */
#include "game/ui/MenuManager.h"

#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/Time.h"
#include "game/battle/BattleData.h"
#include "game/battle/LevelCreator.h"
#include "game/core/AnimationCalls.h"
#include "game/presentation/NamesHolder.h"
#include "game/presentation/ScreenParameters.h"
#include "game/presentation/SoundAndMusic.h"
#include "game/progression/AchievementLogic.h"
#include "game/progression/GameData.h"
#include "game/ui/BackKeyPanel.h"
#include "game/ui/RefreshableScreen.h"

namespace {
void SetActive(SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

// The meaning of the screen table's columns (NamesHolder.h).
enum class Arrival { MainMenu, Battle, Refresh, SaveAllAndRefresh, Nothing };
enum class GoldDisplay { Gold, NoGold };
enum class BackKey { QuitGameQuestion, QuitBattlePanel, ToMainMenu, Nothing };

// The field is a pointer to a NamesHolder member, so the table can be a compile-time constant
// while the object itself is read from the live instance.
struct ScreenRow {
    SceneObject* NamesHolder::*field;
    ScreenKind kind;
    Arrival arrival;
    bool showsGold;
    BackKey backKey;
};

// Each entry of GLOAMVAT_SCREENS becomes one row. The macro puts the enum's name before each
// value, so a misspelt one fails to compile.
constexpr ScreenRow kScreenTable[] = {
#define GLOAMVAT_SCREEN_ROW(field, kind, arrival, gold, back)                                         \
    {&NamesHolder::field, ScreenKind::kind, Arrival::arrival, GoldDisplay::gold == GoldDisplay::Gold, \
     BackKey::back},
    GLOAMVAT_SCREENS(GLOAMVAT_SCREEN_ROW)
#undef GLOAMVAT_SCREEN_ROW
};

// The row of the active screen, or null for a scene object that is no screen of the table.
const ScreenRow* RowOf(const NamesHolder& names, const SceneObject* screen) {
    // Without this, a null screen would match the first Screen row whose own object is not set.
    if (!screen) return nullptr;
    for (const ScreenRow& row : kScreenTable)
        if (row.kind == ScreenKind::Screen && names.*(row.field) == screen) return &row;
    return nullptr;
}

// The arriving screen's own refresh, where the screen carries one.
void Refresh(SceneObject* screen) {
    if (auto* component = screen->GetComponent<RefreshableScreen>()) component->RefreshScreen();
}
}  // namespace

void MenuManager::Awake() {
    ScreenParameters::Initialize();
    startingAnimationWasShown = false;
    // Must come before the switch below, which saves the record and, having no transition, arrives
    // at the main menu within this same call.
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

// First half of a switch. With the effect, the old screen stays up until the overlay clip calls
// the second half; without it, or with no overlay object, the second half runs at once.
void MenuManager::SwitchScreenToThis(SceneObject* screen, bool trueIfTransitionEffect, Direction direction) {
    if (GameData* data = GameData::Instance()) {
        data->SaveGameData1();
        data->SaveGameData2();
    }
    cameraMovementDirection = direction;
    Time::SetTimeScale(1);
    NamesHolder* names = NamesHolder::Instance();
    SceneObject* overlay = names ? names->cameraBlackObjectForTransitions : nullptr;
    // Without the effect this removes an overlay left on by an earlier switch; with it, the
    // overlay is switched on afresh below.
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

// Second half of a switch. It reads activeScreen when it runs, so if another switch was requested
// while the clip was playing, the latest target is the one shown.
void MenuManager::SceneTransitionFinished() {
    transitionRunning_ = false;
    NamesHolder* names = NamesHolder::Instance();
    if (!names) return;
    // The camera carries on in the direction it left: after MoveCenterToDown it comes in from the
    // top, so DOWN pairs with MoveTopToCenter.
    switch (cameraMovementDirection) {
        case Direction::DOWN: StopAndPlayAnimation(names->cameraHolderForAnimations, "MoveTopToCenter"); break;
        case Direction::UP: StopAndPlayAnimation(names->cameraHolderForAnimations, "MoveBottomToCenter"); break;
        case Direction::LEFT: StopAndPlayAnimation(names->cameraHolderForAnimations, "MoveRightToCenter"); break;
        case Direction::RIGHT: StopAndPlayAnimation(names->cameraHolderForAnimations, "MoveLeftToCenter"); break;
        default: break;
    }
    // Must come before the target is switched on; the other way round, a target listed in the
    // table would be hidden again.
    TurnOffAllScreens();
    SetActive(activeScreen, true);
    SetActive(names->goldAndEmeraldsMenuGroup, false);
    // A scene object that is no screen of the table (a panel, say) is only shown.
    const ScreenRow* row = RowOf(*names, activeScreen);
    if (!row) return;
    if (row->showsGold) SetActive(names->goldAndEmeraldsMenuGroup, true);
    switch (row->arrival) {
        case Arrival::MainMenu:
            ArriveAtTheMainMenu();
            break;
        case Arrival::Battle:
            ArriveAtTheBattle();
            break;
        case Arrival::SaveAllAndRefresh:
            // Adds the third copy, which SwitchScreenToThis leaves out, so this arrival writes all
            // three.
            if (GameData* data = GameData::Instance()) {
                data->SaveGameData1();
                data->SaveGameData2();
                data->SaveGameData3();
            }
            Refresh(activeScreen);
            break;
        case Arrival::Refresh:
            Refresh(activeScreen);
            break;
        case Arrival::Nothing:
            break;
    }
}

void MenuManager::ArriveAtTheMainMenu() {
    NamesHolder* names = NamesHolder::Instance();
    if (SoundAndMusic* sounds = SoundAndMusic::Instance())
        sounds->PlayThisMusicIfItIsNotPlayingAndStopOtherMusics(sounds->menuMusicObject);
    // The flag is set only when the overlay exists, so the opening fade plays once after Awake,
    // and a missing overlay leaves it due for a later arrival.
    if (!startingAnimationWasShown && names->cameraBlackObjectForTransitions) {
        names->cameraBlackObjectForTransitions->SetActive(true);
        StopAndPlayAnimation(names->cameraBlackObjectForTransitions, "BlackScreenShowOnStart");
        startingAnimationWasShown = true;
    }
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
    // A true result ends the arrival here: no new level is created and the tutorial check is
    // skipped. With no hook set, or on false, the level chosenLevelID is built.
    if (arriveAtASavedBattle && arriveAtASavedBattle()) return;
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
    for (const ScreenRow& row : kScreenTable) SetActive(names->*(row.field), false);
    // Only the panel inside it is hidden.
    SetActive(names->gameOverPanelHolder, true);
}

void MenuManager::BackOrEscapeButtonPress() {
    if (!Input::GetBackKeyDown()) return;
    NamesHolder* names = NamesHolder::Instance();
    if (!names || !activeScreen) return;
    // The return applies even when PressBack does nothing, so a panel without a close button keeps
    // the key from the screen under it.
    if (BackKeyPanel* panel = BackKeyPanel::TopmostOpen()) {
        panel->PressBack();
        return;
    }
    const ScreenRow* row = RowOf(*names, activeScreen);
    switch (row ? row->backKey : BackKey::Nothing) {
        case BackKey::QuitGameQuestion: {
            // Where the game cannot be ended from inside (a browser page), there is no quit panel.
            Platform* platform = Platform::Get();
            if (!platform || platform->canQuit()) SetActive(names->mainMenuScreenQuitGamePanel, true);
            break;
        }
        case BackKey::ToMainMenu:
            SwitchScreenToThis(names->mainMenuScreen, true, Direction::NULL_);
            break;
        case BackKey::QuitBattlePanel: {
            // Once the character has died the game-over panel settles the battle and offers the
            // ways out; a quit panel over it would pay the score twice or restart under it.
            BattleData* battle = BattleData::Instance();
            // The health test also catches a character at 0 health while battleState does not yet
            // say game over. With no battle data the quit panel opens.
            bool fallen = battle && (battle->battleState == BattleState::SHOWING_GAME_OVER_PANEL ||
                                     battle->CurrentCharacterHealth() <= 0);
            if (!fallen) SetActive(names->battleScreenQuitToMenuPanel, true);
            break;
        }
        case BackKey::Nothing:
            break;
    }
}

// Lets other classes switch by naming a member, such as &NamesHolder::languagesScreen, without
// holding either object; if one of the two instances is absent, nothing happens.
void MenuManager::GoTo(SceneObject* NamesHolder::*screen, bool trueIfTransitionEffect,
                       Direction cameraMovementDirection) {
    NamesHolder* names = NamesHolder::Instance();
    MenuManager* menus = MenuManager::Instance();
    if (names && menus)
        menus->SwitchScreenToThis(names->*screen, trueIfTransitionEffect, cameraMovementDirection);
}

// A switch with the effect depends on this call: SwitchScreenToThis only starts the clip, and the
// screens would otherwise never change.
void BlackObjectForTransitions::TransitionAnimationIsInTheMiddle() {
    if (MenuManager* menus = MenuManager::Instance()) menus->SceneTransitionFinished();
}
