#pragma once
// The preferences screen: two sliders for the sound-effect and music levels, applied to the
// mixers while the knob is dragged so the player hears the change at once, and the way to the
// language list. The levels are saved with the next screen switch.
#include <string>

#include "engine/SceneObject.h"
#include "game/core/SingletonMono.h"
#include "game/ui/RefreshableScreen.h"

class PreferencesScreen : public SingletonMono<PreferencesScreen>, public RefreshableScreen {
public:
    // The knobs, moved along x between -1.25 and 1.25.
    SceneObject* soundSlider = nullptr;
    SceneObject* musicSlider = nullptr;
    SceneObject* soundPercentTextObject = nullptr;
    SceneObject* musicPercentTextObject = nullptr;
    bool soundIsChanging = false;
    bool musicIsChanging = false;

    static constexpr float sliderHalfWidth = 1.25f;

    void RefreshPreferencesScreen();
    void RefreshScreen() override { RefreshPreferencesScreen(); }
    void PreferencesSoundSliderClicked() { soundIsChanging = true; }
    void PreferencesSoundSliderUnClicked();
    void PreferencesMusicSliderClicked() { musicIsChanging = true; }
    void PreferencesMusicSliderUnClicked();
    void LanguageButtonPressed();
    void BackButtonPressed();

    // The knob's world x for a level, and the level for a pointer's world x (clamped to 0..1).
    static float KnobXForLevel(float level);
    static float LevelForKnobX(float x);
    // The level as a percentage text, truncated ("55%" for 0.555).
    static std::string PercentText(float level);

protected:
    void Update() override;
    // A knob held when the screen is left is let go.
    void OnDisable() override;

private:
    static void PlaceKnob(SceneObject* knob, float level);
};
