/*
 * Shows the version and opens the links of the credits screen. Each link handler hands one address
 * to a shared helper, which passes it to the platform and logs a failure. Only the mail link is
 * built at run time: its subject carries the same version string that the screen shows, escaped
 * for the URL.
 */
#include "game/screens/CreditsPanel.h"

#include <cctype>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "game/presentation/NamesHolder.h"
#include "game/localisation/ScreenElements.h"
#include "game/progression/GameDataPlatform.h"
#include "game/ui/MenuManager.h"

namespace {
// A missing platform and a refused address end in the same log line, and the caller is not told of
// either.
void Open(const std::string& address) {
    Platform* platform = Platform::Get();
    if (!platform || !platform->OpenURL(address)) Log::Write("WARNING! could not open " + address);
}
}  // namespace

std::string CreditsPanel::ShownVersion() { return "v." + GameDataPlatform::Current().versionText; }

// Works on bytes, not characters, so a UTF-8 letter of two bytes becomes two escapes: C3 A9 turns
// into %C3%A9.
std::string CreditsPanel::EscapeForUrl(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string escaped;
    // The unsigned type matters: std::isalnum must not be given a negative char value, and c >> 4
    // has to stay within 0 to 15 to index the digits.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            // High half first, then low half: a space is 0x20 and gives %20, a colon is 0x3A and
            // gives %3A.
            escaped += hex[c >> 4];
            escaped += hex[c & 15];
        }
    }
    return escaped;
}

std::string CreditsPanel::BugReportMailAddress() {
    // Only the subject's text is escaped, since the colon, question mark and equals sign before it
    // must stay plain to separate the parts of the link.
    return std::string("mailto:") + supportEmailAddress + "?subject=" + EscapeForUrl("Gloamvat bug report, game version: " + ShownVersion());
}

void CreditsPanel::RefreshCreditsScreen() { ScreenElements::SetText(versionText, ShownVersion()); }

// The button itself plays the menu click.
void CreditsPanel::BackButtonClicked() {
    MenuManager::GoTo(&NamesHolder::mainMenuScreen);
}

void CreditsPanel::EmailClicked() { Open(BugReportMailAddress()); }
void CreditsPanel::ClickOnPrivacyPolicy() { Open(privacyPolicyAddress); }
void CreditsPanel::ClickOnRateGame() { Open(storePageAddress); }
void CreditsPanel::ClickOnOtherGames() { Open(makerStorePageAddress); }
void CreditsPanel::ClickOnSoundEffectsCredit() { Open(soundEffectsCreditAddress); }
void CreditsPanel::ClickOnMusicCredit() { Open(musicCreditAddress); }
void CreditsPanel::ClickOnIconsCredit() { Open(iconsCreditAddress); }
