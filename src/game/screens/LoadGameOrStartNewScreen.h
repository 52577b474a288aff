#pragma once
// A screen that offers to go on with the saved game or to start a new one. The game loads the
// player's record at start-up by itself, so nothing opens this screen yet; its back button leads
// to the main menu, and loading and starting anew are left for a later version.
#include "engine/Component.h"

class LoadGameOrStartNewScreen : public Component {
public:
    // Plays the menu click and goes to the main menu with the fade, no slide.
    void BackButtonPressed();
    void LoadButtonPressed() {}
    void NewButtonPressed() {}

protected:
    // Navigation switches off only the screens it knows; this one leaves once another screen has
    // arrived, so it never stays over the main menu.
    void Update() override;
};
