#pragma once
// What the game does when the phone takes it away from the player (another app comes to the
// front, the screen locks, the tab is hidden, the app is closed): everything the player has is
// written down at once, because a phone may end a background app without another word.
#include <functional>

class ApplicationPause {
public:
    // `pauseStatus` true: the game is leaving the screen; it saves all three copies of the player
    // record and the preferences file. false: it is back; nothing needs doing, since the frame
    // clock that the back end stopped simply goes on.
    static void OnApplicationPause(bool pauseStatus);
    // Runs first when the app goes to the background (the battle in progress is written then).
    static inline std::function<void()> beforeSaving;
};
