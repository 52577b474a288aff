/*
 * Turns the dragging of two knobs into sound and music levels from 0 to 1, and keeps knob,
 * percentage text and mixer in step with the values in GameData. A press sets a flag, Update
 * follows the pointer in each frame while a flag is set, and the release or OnDisable clears it.
 * RefreshPreferencesScreen goes the other way, from the stored levels to knobs and texts, and
 * leaves the mixers alone.
 */
#include "game/screens/PreferencesScreen.h"

#include <algorithm>
#include <string>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "game/presentation/NamesHolder.h"
#include "game/localisation/ScreenElements.h"
#include "game/presentation/SoundAndMusic.h"
#include "game/progression/GameData.h"
#include "game/ui/MenuManager.h"

namespace {
void PlayMenuClick() {
    if (SoundAndMusic* sounds = SoundAndMusic::Instance(); sounds && sounds->MenuClick) sounds->MenuClick->PlayAttachedSound(1, 1);
}
}  // namespace

// Level 0 gives -1.25, 0.5 gives 0 and 1 gives 1.25; LevelForKnobX is the inverse over that range.
float PreferencesScreen::KnobXForLevel(float level) { return level * 2 * sliderHalfWidth - sliderHalfWidth; }

// A pointer beyond the end of the track counts as the end: x = 2 is cut to 1.25 and gives level 1,
// while x = 0 gives 0.5.
float PreferencesScreen::LevelForKnobX(float x) {
    x = std::clamp(x, -sliderHalfWidth, sliderHalfWidth);
    return std::clamp((x + sliderHalfWidth) / (2 * sliderHalfWidth), 0.0f, 1.0f);
}

std::string PreferencesScreen::PercentText(float level) {
    // A small margin keeps 0.29 from reading 28% through the float's rounding.
    return std::to_string(static_cast<int>(level * 100 + 1e-4f)) + "%";
}

// Works in world coordinates, as the pointer's x does, and leaves y and z as they were laid out.
void PreferencesScreen::PlaceKnob(SceneObject* knob, float level) {
    if (!knob) return;
    Vector3 position = knob->position();
    position.x = KnobXForLevel(level);
    knob->SetPosition(position);
}

void PreferencesScreen::RefreshPreferencesScreen() {
    GameData* data = GameData::Instance();
    if (!data) return;
    PlaceKnob(soundSlider, data->soundLevelFromZeroToOne);
    PlaceKnob(musicSlider, data->musicLevelFromZeroToOne);
    ScreenElements::SetText(soundPercentTextObject, PercentText(data->soundLevelFromZeroToOne));
    ScreenElements::SetText(musicPercentTextObject, PercentText(data->musicLevelFromZeroToOne));
}

void PreferencesScreen::Update() {
    if (!soundIsChanging && !musicIsChanging) return;
    GameData* data = GameData::Instance();
    Camera* camera = Camera::main();
    if (!data || !camera) return;
    // The level depends on the pointer's x alone, so the knob's centre jumps to the pointer
    // wherever the knob was gripped.
    const float level = LevelForKnobX(camera->ScreenToWorldPoint(Input::mousePosition()).x);
    SoundAndMusic* sounds = SoundAndMusic::Instance();
    if (soundIsChanging) {
        // The level is stored before the mixer call, which gets no level as an argument and works
        // from the data.
        data->soundLevelFromZeroToOne = level;
        if (sounds) sounds->ChangeSoundMixerAccordingToData();
        PlaceKnob(soundSlider, level);
        ScreenElements::SetText(soundPercentTextObject, PercentText(level));
    }
    if (musicIsChanging) {
        data->musicLevelFromZeroToOne = level;
        if (sounds) sounds->ChangeMusicMixerAccordingToData();
        PlaceKnob(musicSlider, level);
        ScreenElements::SetText(musicPercentTextObject, PercentText(level));
    }
}

void PreferencesScreen::OnDisable() {
    soundIsChanging = false;
    musicIsChanging = false;
}

void PreferencesScreen::PreferencesSoundSliderUnClicked() {
    PlayMenuClick();
    soundIsChanging = false;
}

void PreferencesScreen::PreferencesMusicSliderUnClicked() {
    PlayMenuClick();
    musicIsChanging = false;
}

void PreferencesScreen::LanguageButtonPressed() {
    MenuManager::GoTo(&NamesHolder::languagesScreen);
}

// The button itself plays the menu click.
void PreferencesScreen::BackButtonPressed() {
    MenuManager::GoTo(&NamesHolder::mainMenuScreen);
}
