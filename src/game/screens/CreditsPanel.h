#pragma once
// The credits screen: the version, the bug-report mail, the privacy policy, the store pages and
// the pages of those whose work the game uses. Every address is opened through the platform's
// URL opener, which accepts only web and mail addresses and runs no shell.
#include <string>

#include "engine/SceneObject.h"
#include "game/core/SingletonMono.h"
#include "game/ui/RefreshableScreen.h"

class CreditsPanel : public SingletonMono<CreditsPanel>, public RefreshableScreen {
public:
    SceneObject* versionText = nullptr;

    static constexpr const char* supportEmailAddress = "support@gloamvat.example";
    static constexpr const char* privacyPolicyAddress = "https://gloamvat.example/privacy";
    static constexpr const char* storePageAddress = "https://gloamvat.example/store";
    static constexpr const char* makerStorePageAddress = "https://gloamvat.example/games";
    static constexpr const char* soundEffectsCreditAddress = "https://gloamvat.example/credits/sound";
    static constexpr const char* musicCreditAddress = "https://gloamvat.example/credits/music";
    static constexpr const char* iconsCreditAddress = "https://game-icons.net";

    void RefreshCreditsScreen();
    void RefreshScreen() override { RefreshCreditsScreen(); }
    void BackButtonClicked();
    void EmailClicked();
    void ClickOnPrivacyPolicy();
    void ClickOnRateGame();
    void ClickOnOtherGames();
    void ClickOnSoundEffectsCredit();
    void ClickOnMusicCredit();
    void ClickOnIconsCredit();

    // "v." and the application's version.
    static std::string ShownVersion();
    // The bug-report mail link, its subject escaped for a URL.
    static std::string BugReportMailAddress();
    // Percent-encodes every byte but letters, digits and "-._~".
    static std::string EscapeForUrl(const std::string& text);
};
