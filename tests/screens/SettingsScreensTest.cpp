// Preferences, languages and credits in the real scene: the sliders reach the mixers while the
// knob is still held, a language change redraws the translated texts, and the credits' buttons
// open their addresses through the platform's URL opener.
#include <cmath>

#include "engine/Audio.h"
#include "game/localisation/TextController111.h"
#include "game/presentation/SoundAndMusic.h"
#include "game/progression/GameDataPlatform.h"
#include "game/screens/CreditsPanel.h"
#include "game/screens/LanguageScreen.h"
#include "game/screens/PreferencesScreen.h"
#include "screens/MenuScreensFixture.h"
#include "support/TempFolder.h"

namespace {
// Reads the mixer's exposed volume parameter. Without a mixer or the parameter it returns NAN,
// which fails every EXPECT_NEAR, whereas a 0 would look like a real level of 0 dB.
float Decibels(const std::shared_ptr<AudioMixer>& mixer) {
    float value = 0;
    return mixer && mixer->GetFloat("MyExposedParam", value) ? value : NAN;
}

// Every check on the level, mixer, text and knob runs between Press and Release, so applying the
// level only when the finger lifts would fail here.
TEST_F(MenuScreens, ASliderIsHeardWhileTheKnobIsStillHeld) {
    Open(names->preferencesScreen);
    SoundAndMusic* sounds = SoundAndMusic::Instance();
    PreferencesScreen* preferences = PreferencesScreen::Instance();
    EXPECT_EQ(TextOf(preferences->musicPercentTextObject), "40%");
    Vector2 knob = PixelOf("PreferencesMusicSliderClicked");
    game.Press(knob);
    // To the slider's centre: level 0.5, about -6 dB, before the finger is lifted.
    Vector3 centre = Camera::main()->WorldToScreenPoint({0, 0, 0});
    // Keeps the knob's own height, so the drag is purely horizontal.
    game.Move({centre.x, knob.y});
    game.Frames(1);
    EXPECT_TRUE(preferences->musicIsChanging);
    EXPECT_NEAR(data->musicLevelFromZeroToOne, 0.5f, 0.01f);
    // The level is an amplitude: 20 * log10(0.5) is about -6.02 dB.
    EXPECT_NEAR(Decibels(sounds->musicAudioMixer), 20 * std::log10(0.5f), 0.1f);
    EXPECT_EQ(TextOf(preferences->musicPercentTextObject), "50%");
    EXPECT_NEAR(preferences->musicSlider->position().x, 0, 0.01f);
    game.Release({centre.x, knob.y});
    EXPECT_FALSE(preferences->musicIsChanging);
    // The sound slider was not touched.
    EXPECT_FLOAT_EQ(data->soundLevelFromZeroToOne, 0.7f);
}

// The knob travels 2.5 units centred on 0, so these places fit x = (level - 0.5) * 2.5; level 0
// gives -1.25 and level 1 gives 1.25.
TEST(PreferencesScale, KnobPlacesAndPercentages) {
    EXPECT_FLOAT_EQ(PreferencesScreen::KnobXForLevel(0.5f), 0);
    EXPECT_FLOAT_EQ(PreferencesScreen::KnobXForLevel(0), -1.25f);
    EXPECT_FLOAT_EQ(PreferencesScreen::KnobXForLevel(1), 1.25f);
    // A finger may go past the end of the track, so places outside it are clamped to levels 0 and
    // 1.
    EXPECT_FLOAT_EQ(PreferencesScreen::LevelForKnobX(-4), 0);
    EXPECT_FLOAT_EQ(PreferencesScreen::LevelForKnobX(4), 1);
    EXPECT_EQ(PreferencesScreen::PercentText(0.555f), "55%");  // truncated, not rounded
    // 0.29f is stored slightly below 0.29, and its exact product with 100 is about 28.9999992.
    // Cutting that off would show 28%, so the truncation must not lose a whole percent to the
    // float's error.
    EXPECT_EQ(PreferencesScreen::PercentText(0.29f), "29%");
    EXPECT_EQ(PreferencesScreen::PercentText(1), "100%");
}

TEST_F(MenuScreens, ChoosingALanguageRedrawsTheScreensTextsAndMovesTheHighlight) {
    Open(names->languagesScreen);
    auto* title = names->languagesScreen->GetComponentInChildren<TextController111>();
    ASSERT_NE(title, nullptr);
    // A marker that no translation yields, so any redraw shows as a change without the test
    // knowing the translated title.
    title->thisTextMesh->text = "stale";
    // The entry's index and the language ID differ by 10: index 3 stores 13, and the highlight
    // must land on text 3.
    Press("ClickOnThisButton", 3);  // German, language 13
    game.Frames(1);
    EXPECT_EQ(data->languageID, 13);
    EXPECT_NE(title->thisTextMesh->text, "stale");
    LanguageScreen* languages = LanguageScreen::Instance();
    SceneObject* highlight = languages->selectionSprite;
    EXPECT_NEAR(highlight->position().x, languages->arrayOfTexts[3]->position().x, 1e-4);
    EXPECT_NEAR(highlight->position().y, languages->arrayOfTexts[3]->position().y, 1e-4);
    // An ID below 10 puts the highlight on the first entry.
    data->languageID = 3;
    // The ID was written behind the screen's back, so the screen is opened again to place the
    // highlight from it.
    Open(names->languagesScreen);
    EXPECT_NEAR(highlight->position().x, languages->arrayOfTexts[0]->position().x, 1e-4);
    EXPECT_NEAR(highlight->position().y, languages->arrayOfTexts[0]->position().y, 1e-4);
}

// A Ukrainian system starts the game in Russian, as for Russian and Belarusian; the language list
// offers Ukrainian itself, and once chosen it is the player's language at every later start.
TEST(LanguageChoice, UkrainianIsOfferedAndStaysChosenOnAUkrainianSystem) {
    // Current() hands out shared state that outlives this test, so a copy is kept and put back at
    // the end; otherwise later tests would start on a Ukrainian system.
    const GameDataPlatform kept = GameDataPlatform::Current();
    GameDataPlatform::Current().environment = [](const char* name) -> const char* {
        return std::string(name) == "LANG" ? "uk_UA.UTF-8" : nullptr;
    };
    // Both games below use this one folder, which is how the second can find what the first
    // stored.
    TempFolder folder("gloamvat-language");
    auto playLabel = [] {
        std::vector<Button*> play = Button::FindAllVisible("PressPlayButton");
        // The placeholder text turns a missing button into a readable mismatch instead of an
        // access to an empty vector.
        return play.empty() ? std::string("<no play button>") : play[0]->gameObject()->GetComponentInChildren<TextMesh>()->text;
    };
    {
        // The inner scope destroys this game before the second one is created, as a real restart
        // would.
        SimGame game(std::filesystem::path(folder.path));
        game.Start();
        ASSERT_TRUE(game.Idle());
        GameData* data = GameData::Instance();
        EXPECT_EQ(data->languageID, 11);
        EXPECT_EQ(playLabel(), "Играть");
        MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Instance()->languagesScreen, true, Direction::NULL_);
        ASSERT_TRUE(game.Idle());
        std::vector<Button*> buttons = Button::FindAllVisible("ClickOnThisButton");
        Button* ukrainian = nullptr;
        // Found by its label rather than by index, so the test does not depend on the order of the
        // list.
        for (Button* button : buttons)
            if (button->gameObject()->GetComponentInChildren<TextMesh>()->text == "Українська") ukrainian = button;
        ASSERT_NE(ukrainian, nullptr) << "the language list offers Ukrainian";
        ukrainian->action();
        ASSERT_TRUE(game.Idle());
        EXPECT_EQ(data->languageID, 18);
        EXPECT_TRUE(data->languageWasChangedInMenuBefore);
        const Vector3 highlight = LanguageScreen::Instance()->selectionSprite->position();
        const Vector3 label = ukrainian->gameObject()->GetComponentInChildren<TextMesh>()->gameObject()->position();
        EXPECT_NEAR(highlight.x, label.x, 1e-4);
        EXPECT_NEAR(highlight.y, label.y, 1e-4);
        MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Instance()->mainMenuScreen, true, Direction::NULL_);
        ASSERT_TRUE(game.Idle());
        EXPECT_EQ(playLabel(), "Грати");
    }
    {
        // LANG still says Ukrainian, which alone led to 11 in the first run, so 18 can only come
        // from the stored choice.
        SimGame again(std::filesystem::path(folder.path));
        again.Start();
        ASSERT_TRUE(again.Idle());
        EXPECT_EQ(GameData::Instance()->languageID, 18) << "the choice outlives the system language";
        EXPECT_EQ(playLabel(), "Грати");
    }
    GameDataPlatform::Current() = kept;
}

TEST_F(MenuScreens, CreditButtonsOpenTheirAddresses) {
    Open(names->creditsScreen);
    EXPECT_EQ(TextOf(CreditsPanel::Instance()->versionText), "v." + GameDataPlatform::Current().versionText);
    struct Case {
        const char* operation;
        std::string address;
    };
    const std::string version = GameDataPlatform::Current().versionText;
    // The mail subject is expected already escaped: %20 is a space, %2C a comma and %3A a colon.
    // The version is appended as it stands, which holds while it contains only characters that
    // EscapeForUrl leaves alone.
    const Case cases[] = {
        {"EmailClicked", "mailto:support@gloamvat.example?subject=Gloamvat%20bug%20report%2C%20game%20version%3A%20v." + version},
        {"ClickOnPrivacyPolicy", CreditsPanel::privacyPolicyAddress},
        {"ClickOnRateGame", CreditsPanel::storePageAddress},
        {"ClickOnOtherGames", CreditsPanel::makerStorePageAddress},
        {"ClickOnSoundEffectsCredit", CreditsPanel::soundEffectsCreditAddress},
        {"ClickOnMusicCredit", CreditsPanel::musicCreditAddress},
        {"ClickOnIconsCredit", CreditsPanel::iconsCreditAddress},
    };
    for (const Case& c : cases) {
        Press(c.operation);
        // Must stop the test when nothing was opened, since back() on an empty list is undefined.
        ASSERT_FALSE(game.platform().openedUrls().empty()) << c.operation;
        EXPECT_EQ(game.platform().openedUrls().back(), c.address) << c.operation;
    }
    // Catches a press that opened two addresses, which comparing only the last one would miss.
    EXPECT_EQ(game.platform().openedUrls().size(), std::size(cases));
}

TEST(CreditsAddresses, SubjectIsEscapedForAUrl) {
    EXPECT_EQ(CreditsPanel::EscapeForUrl("a b,c:d&e?f=g/h.i-j_k~"), "a%20b%2Cc%3Ad%26e%3Ff%3Dg%2Fh.i-j_k~");
    // Escaping works on bytes, so one two-byte UTF-8 letter becomes two groups. Such bytes are
    // negative where char is signed, and must still come out as exactly two hex digits each.
    EXPECT_EQ(CreditsPanel::EscapeForUrl("\xC3\xA9"), "%C3%A9");
}
}  // namespace
