/*
 * Returns to the main menu with a click sound, and switches its own object off once another screen
 * is active.
 */
#include "game/screens/LoadGameOrStartNewScreen.h"

#include "game/presentation/NamesHolder.h"
#include "game/presentation/SoundAndMusic.h"
#include "game/ui/MenuManager.h"

void LoadGameOrStartNewScreen::BackButtonPressed() {
    if (SoundAndMusic* sounds = SoundAndMusic::Instance(); sounds && sounds->MenuClick) sounds->MenuClick->PlayAttachedSound(1, 1);
    MenuManager::GoTo(&NamesHolder::mainMenuScreen);
}

void LoadGameOrStartNewScreen::Update() {
    MenuManager* menus = MenuManager::Instance();
    // Waits for the transition to end, as switching off earlier would make the screen vanish in
    // the middle of it.
    if (menus && !menus->transitionRunning() && menus->activeScreen && menus->activeScreen != gameObject())
        gameObject()->SetActive(false);
}
