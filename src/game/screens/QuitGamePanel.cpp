/*
 * Asks before the game ends: the button shows the panel, Cancel hides it, and confirming saves the
 * player data and then asks the platform to quit.
 */
#include "game/screens/QuitGamePanel.h"

#include "engine/Platform.h"
#include "game/presentation/NamesHolder.h"
#include "game/localisation/ScreenElements.h"
#include "game/progression/GameData.h"

void QuitGamePanel::QuitGameClicked() {
    // Everything the player did since the last screen switch is kept.
    if (GameData* data = GameData::Instance()) {
        // Both saves come before Quit, since nothing after that call can be relied on to run.
        data->SaveGameData1();
        data->SaveGameData2();
    }
    if (Platform* platform = Platform::Get()) platform->Quit();
}

bool QuitGamePanel::QuittingIsOffered() {
    Platform* platform = Platform::Get();
    // A missing platform counts as one that can quit.
    return !platform || platform->canQuit();
}

void QuitGamePanel::CancelClicked() {
    if (NamesHolder* names = NamesHolder::Instance()) ScreenElements::Show(names->mainMenuScreenQuitGamePanel, false);
}

void QuitGameButton::Click() {
    if (!QuitGamePanel::QuittingIsOffered()) return;
    if (NamesHolder* names = NamesHolder::Instance()) ScreenElements::Show(names->mainMenuScreenQuitGamePanel, true);
}
