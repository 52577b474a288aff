// The scene objects of the preferences, languages, credits and promotion screens.
#include <string>

#include "engine/Assets.h"
#include "engine/Input.h"
#include "game/localisation/LanguageFonts.h"
#include "game/localisation/Languages.h"
#include "game/presentation/NamesHolder.h"
#include "game/scene/MenuBuilding.h"
#include "game/scene/SceneBuilding.h"
#include "game/screens/CreditsPanel.h"
#include "game/screens/LanguageScreen.h"
#include "game/screens/PreferencesScreen.h"
#include "game/screens/PromotionScreen.h"
#include "game/screens/languageButton.h"
#include "game/ui/Button.h"

namespace menu_building {
namespace {
// A slider: its track, and a knob that is held while pressed (the screen moves it). The knob is
// named by its press; lifting the finger, wherever it is, is its action.
SceneObject* Slider(SceneObject* parent, const std::string& name, float y, const std::string& key,
                    ButtonBinding press, ButtonBinding release, SceneObject*& percentText) {
    // The parts are placed relative to this group, so y alone moves the whole slider. Two objects
    // go back to the caller: the knob as the return value, and the percent text through the
    // reference parameter, which writes straight into the screen's field.
    SceneObject* group = NewSceneObject(name, parent);
    group->localPosition = {0, y, 0};
    TranslatedLabel(group, "Label", key, {-0.6f, 0.38f, 0}, 0.2f, kParchment);
    percentText = Label(group, "Percent", {0.8f, 0.38f, 0}, 0.2f, kGold)->gameObject();
    Plate(group, "Track", {0, 0, 1}, {2.5f, 0.08f}, "Textures/UI/SliderTrack", Color::FromBytes(90, 80, 76), 20);
    SceneObject* knob = Picture(group, "Knob", {0, 0, 0}, 0.36f, Assets::LoadSprite("Textures/UI/SliderKnob"), 30);
    auto* area = knob->AddComponent<TouchArea>();
    area->size = {1.6f, 1.6f};  // in the knob's units: a finger's width around it
    area->sortingOrder = 20;
    auto* button = knob->AddComponent<Button>();
    // The release action is needed twice, here and for the touch area, so it is copied into the
    // binding before the moves below empty their sources. Moving it first would bind the button to
    // a moved-from action.
    button->Bind({press.operation, release.action});
    button->playsMenuClick = false;
    area->onPress = std::move(press.action);
    // The knob is let go wherever the finger is lifted.
    area->onRelease = std::move(release.action);
    return knob;
}

// The component is added before any control, because the bindings hold a pointer to it and Slider
// writes into its fields.
void BuildPreferences(NamesHolder& names) {
    SceneObject* screen = names.preferencesScreen;
    auto* preferences = screen->AddComponent<PreferencesScreen>();
    ScreenBackground(screen);
    Title(scene_building::Anchored(screen, "Top", ScreenAnchor::Edge::top, 0.4f), "preferences", 0);
    // The knob lands in soundSlider and the percent text in soundPercentTextObject, both from this
    // one call. The screen therefore has what it needs to move the knob and rewrite the number.
    preferences->soundSlider =
        Slider(screen, "Sound", 0.9f, "sound", GLOAMVAT_OPERATION(preferences, PreferencesSoundSliderClicked),
               GLOAMVAT_OPERATION(preferences, PreferencesSoundSliderUnClicked),
               preferences->soundPercentTextObject);
    // Built just like the sound slider, one unit lower. Keep each press paired with its own
    // release, since the knob is let go through the second binding.
    preferences->musicSlider = Slider(screen, "Music", -0.1f, "music",
                                      GLOAMVAT_OPERATION(preferences, PreferencesMusicSliderClicked),
                                      GLOAMVAT_OPERATION(preferences, PreferencesMusicSliderUnClicked),
                                      preferences->musicPercentTextObject);
    ActionButton(screen, "Language Button", GLOAMVAT_OPERATION(preferences, LanguageButtonPressed),
                 {0, -1.0f, 0}, {1.8f, 0.42f}, "language");
    // The back button hangs from the bottom anchor rather than the screen's middle, so its local
    // position stays zero and the anchor decides where it sits.
    ActionButton(scene_building::Anchored(screen, "Bottom", ScreenAnchor::Edge::bottom, 0.4f), "Back Button",
                 GLOAMVAT_OPERATION(preferences, BackButtonPressed), {0, 0, 0}, {1.4f, 0.38f}, "back");
}

void BuildLanguages(NamesHolder& names) {
    SceneObject* screen = names.languagesScreen;
    auto* languages = screen->AddComponent<LanguageScreen>();
    ScreenBackground(screen);
    Title(scene_building::Anchored(screen, "Top", ScreenAnchor::Edge::top, 0.4f), "language", 0);
    // Each language in its own words, by language ID from 10.
    SceneObject* list = NewSceneObject("Languages", screen);
    list->localPosition = {0, 1.75f, 0};
    // Two columns are filled row by row: even indices go left, odd ones right, and the integer
    // division i / 2 gives the row. Index 3 lands at x 0.78 and y -0.5, which is 1.25 on the
    // screen once the list's 1.75 is added.
    for (size_t i = 0; i < Languages::All().size(); ++i) {
        const Languages::Language& entry = Languages::All()[i];
        const float x = i % 2 == 0 ? -0.78f : 0.78f;
        const float y = -0.5f * static_cast<float>(i / 2);
        // The button starts with an empty binding because its operation belongs to a
        // languageButton, which can only be added once the button object exists. The real binding
        // follows below.
        SceneObject* button = TextButton(list, entry.ownName, {}, {x, y, 0}, {1.4f, 0.4f}, entry.ownName);
        auto* language = button->AddComponent<languageButton>();
        // The ID comes from the table entry rather than the loop index, so the order of the list
        // can change without a button choosing the wrong language.
        language->thisButtonLanguageID = entry.languageID;
        button->GetComponent<Button>()->Bind(GLOAMVAT_OPERATION(language, ClickOnThisButton));
        // Each name in its own script's face: the Han characters of Japanese and of the two
        // Chinese scripts are drawn differently, and Korean has a face of its own.
        TextMesh* name = button->GetComponentInChildren<TextMesh>();
        name->fontIndex = LanguageFonts::FontRoleOfLanguage(entry.languageID);
        // Texts are added in the order of Languages::All(), so a position in arrayOfTexts is also
        // a position in that table.
        languages->arrayOfTexts.push_back(name->gameObject());
    }
    // One highlight serves the whole list. At 1.52 x 0.5 it reaches 0.06 past a 1.4 x 0.4 button
    // at each side and 0.05 above and below, so resizing the buttons means resizing it as well.
    languages->selectionSprite = Face(list, "Highlight", {0, 0, 1}, {1.52f, 0.5f}, Color::FromBytes(255, 250, 230), 35);
    ActionButton(scene_building::Anchored(screen, "Bottom", ScreenAnchor::Edge::bottom, 0.4f), "Back Button",
                 GLOAMVAT_OPERATION(languages, BackButonClicked), {0, 0, 0}, {1.4f, 0.38f}, "back");
}

void BuildCredits(NamesHolder& names) {
    SceneObject* screen = names.creditsScreen;
    auto* credits = screen->AddComponent<CreditsPanel>();
    ScreenBackground(screen);
    SceneObject* top = scene_building::Anchored(screen, "Top", ScreenAnchor::Edge::top, 0.4f);
    Title(top, "credits", 0);
    // The version hangs from the same anchored group as the title, so the two keep their 0.35
    // spacing when the window changes shape.
    credits->versionText = Label(top, "Version", {0, -0.35f, 0}, 0.14f, kDim)->gameObject();
    TranslatedLabel(screen, "Thanks", "thanksForPlaying", {0, 1.7f, 0}, 0.2f, kParchment);
    struct Entry {
        const char* key;
        ButtonBinding binding;
    };
    // Each key does double duty as the button's object name and the key of its label, so renaming
    // one changes both.
    const Entry buttons[] = {
        {"reportBug", GLOAMVAT_OPERATION(credits, EmailClicked)},
        {"privacyPolicy", GLOAMVAT_OPERATION(credits, ClickOnPrivacyPolicy)},
        {"rateGame", GLOAMVAT_OPERATION(credits, ClickOnRateGame)},
        {"moreGames", GLOAMVAT_OPERATION(credits, ClickOnOtherGames)},
    };
    // Rows are 0.5 apart, at y 1.15, 0.65, 0.15 and -0.35. The limit is written by hand, so adding
    // an entry to the table means raising it, and a fifth row at -0.85 would run into the credit
    // buttons at -0.9.
    for (int i = 0; i < 4; ++i)
        ActionButton(screen, buttons[i].key, buttons[i].binding, {0, 1.15f - 0.5f * i, 0}, {2.0f, 0.4f},
                     buttons[i].key);
    const Entry creditButtons[] = {
        {"soundEffectsCredit", GLOAMVAT_OPERATION(credits, ClickOnSoundEffectsCredit)},
        {"musicCredit", GLOAMVAT_OPERATION(credits, ClickOnMusicCredit)},
    };
    // The pair sits side by side at x -0.78 and 0.78; with a width of 1.4 each, 0.16 stays free
    // between them.
    for (int i = 0; i < 2; ++i)
        ActionButton(screen, creditButtons[i].key, creditButtons[i].binding, {-0.78f + 1.56f * i, -0.9f, 0},
                     {1.4f, 0.38f}, creditButtons[i].key);
    TranslatedLabel(screen, "Icons Credit", "iconsCredit", {0, -1.4f, 0}, 0.12f, kDim, 50, 34);
    // The credit's text and its link are separate objects, the button 0.45 below the text, because
    // only the button carries an operation.
    ActionButton(screen, "Icons Credit Button", GLOAMVAT_OPERATION(credits, ClickOnIconsCredit),
                 {0, -1.85f, 0}, {1.4f, 0.38f}, "iconsCreditLink");
    ActionButton(scene_building::Anchored(screen, "Bottom", ScreenAnchor::Edge::bottom, 0.4f), "Back Button",
                 GLOAMVAT_OPERATION(credits, BackButtonClicked), {0, 0, 0}, {1.4f, 0.38f}, "back");
}

// Same pattern as the screens above: the component first, then the background, the anchored title
// and the buttons bound to that component.
void BuildPromotion(NamesHolder& names) {
    SceneObject* screen = names.theOrvaneGameScreen;
    auto* promotion = screen->AddComponent<PromotionScreen>();
    ScreenBackground(screen);
    Title(scene_building::Anchored(screen, "Top", ScreenAnchor::Edge::top, 0.4f), "moreGames", 0);
    TranslatedLabel(screen, "Text", "moreGamesText", {0, 0.6f, 0}, 0.17f, kParchment, 50, 30);
    ActionButton(screen, "Store Button", GLOAMVAT_OPERATION(promotion, OpenTheStorePage), {0, -0.4f, 0},
                 {2.0f, 0.44f}, "openStore");
    ActionButton(scene_building::Anchored(screen, "Bottom", ScreenAnchor::Edge::bottom, 0.4f), "Back Button",
                 GLOAMVAT_OPERATION(promotion, BackButtonPressed), {0, 0, 0}, {1.4f, 0.38f}, "back");
}
}  // namespace

// The four screen objects in names must exist before this call, since each builder adds components
// to its screen straight away. The builders share nothing but names and each fills only its own
// screen, so their order doesn't matter.
void BuildSettingsScreens(NamesHolder& names) {
    BuildPreferences(names);
    BuildLanguages(names);
    BuildCredits(names);
    BuildPromotion(names);
}

}  // namespace menu_building
