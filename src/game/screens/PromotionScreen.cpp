/*
 * Opens the maker's store page through the platform and returns to the main menu; a missing
 * platform or a false from OpenURL ends in a logged warning.
 */
#include "game/screens/PromotionScreen.h"

#include "engine/Log.h"
#include "engine/Platform.h"
#include "game/presentation/NamesHolder.h"
#include "game/screens/CreditsPanel.h"
#include "game/ui/MenuManager.h"

void PromotionScreen::OpenTheStorePage() {
    Platform* platform = Platform::Get();
    if (!platform || !platform->OpenURL(CreditsPanel::makerStorePageAddress))
        Log::Write(std::string("WARNING! could not open ") + CreditsPanel::makerStorePageAddress);
}

// The button itself plays the menu click.
void PromotionScreen::BackButtonPressed() {
    MenuManager::GoTo(&NamesHolder::mainMenuScreen);
}
