/*
 * Carries out the three answers to a running battle's quit question and decides whether that
 * question may open. Both ways out settle the battle first, then go to the menu or build the level
 * again, and hide the panel last. The No answer just hides the panel.
 */
#include "game/screens/QuitBattlePanel.h"

#include "engine/SceneObject.h"
#include "game/battle/BattleData.h"
#include "game/battle/LevelCreator.h"
#include "game/presentation/NamesHolder.h"
#include "game/localisation/ScreenElements.h"
#include "game/screens/BattleSettlement.h"
#include "game/ui/MenuManager.h"

namespace {
SceneObject* Panel() {
    NamesHolder* names = NamesHolder::Instance();
    return names ? names->battleScreenQuitToMenuPanel : nullptr;
}
}  // namespace

void QuitBattlePanel::GoToMenuClicked() {
    BattleSettlement::SettleTheBattle();
    MenuManager::GoTo(&NamesHolder::mainMenuScreen, true, Direction::UP);
    ScreenElements::Show(Panel(), false);
}

void QuitBattlePanel::RestartClicked() {
    BattleSettlement::SettleTheBattle();
    BattleData* battle = BattleData::Instance();
    if (LevelCreator* creator = LevelCreator::Instance(); creator && battle)
        creator->ClearLevelInstantlyAndCreateAndShowLevel(battle->currentLevelID);
    ScreenElements::Show(Panel(), false);
}

void QuitBattlePanel::NoButtonClicked() { ScreenElements::Show(Panel(), false); }

bool QuitBattleButton::QuitPanelMayOpen() {
    BattleData* battle = BattleData::Instance();
    // Health is tested beside the state because it can reach 0 before the state changes. Without
    // battle data the panel may open.
    return !battle || (battle->battleState != BattleState::SHOWING_GAME_OVER_PANEL && battle->CurrentCharacterHealth() > 0);
}

void QuitBattleButton::PressButton() {
    if (QuitPanelMayOpen()) ScreenElements::Show(Panel(), true);
}
