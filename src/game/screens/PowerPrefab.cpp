/*
 * Draws one power tile and keeps it current by polling the player's record. SetPower gives the
 * tile its ID and draws it at once; after that a clock triggers a redraw whenever it passes a
 * tenth of a second. Redraw remembers the selected and shown states it drew last and touches the
 * frames only when they change. A press writes the tile's ID into the record, where the other
 * tiles find it at their own next redraw.
 */
#include "game/screens/PowerPrefab.h"

#include <string>

#include "engine/Random.h"
#include "engine/Time.h"
#include "game/core/AnimationCalls.h"
#include "game/presentation/PrefabsAndTextures.h"
#include "game/localisation/ScreenElements.h"
#include "game/progression/GameData.h"
#include "game/screens/PowersScreen.h"

namespace {
using UI = ScreenElements;
}

void PowerPrefab::SetPower(int32_t id) {
    powerID = id;
    timer = 0;
    // The remembered states must match the frames set just below, light off and dark on, because
    // Redraw changes the frames only when the state differs from the remembered one.
    powerIsSelected = false;
    powerIsActiveInMenu = false;
    UI::Show(frameLight, false);
    UI::Show(frameDark, true);
    if (PrefabsAndTextures* pictures = PrefabsAndTextures::Instance()) UI::SetSprite(powerSpriteObject, pictures->GetSpriteForThisPowerID(id));
    Redraw();
}

void PowerPrefab::Start() {
    // Up to five seconds, so the tiles bob out of step.
    StartRoutine(StartBobbingAfterDelay(Random::value() / 0.2f));
}

Routine PowerPrefab::StartBobbingAfterDelay(float delay) {
    co_await WaitForSeconds(delay);
    StopAndPlayAnimation(animationHolder, "PowerGoingUpAndDown");
}

void PowerPrefab::ListClocks(FrameClocks& clocks) { clocks.CountUp(timer); }

// Quiet between one redraw and the next.
bool PowerPrefab::IsQuiet() const { return timer <= redrawSeconds; }

void PowerPrefab::Update() {
    // The same limit as in IsQuiet, so the tile is not quiet exactly when a redraw is due.
    if (timer <= redrawSeconds) return;
    timer = 0;
    Redraw();
}

void PowerPrefab::Redraw() {
    GameData* data = GameData::Instance();
    if (!data) return;
    const bool unlocked = PowersScreen::IsUnlocked(*data, powerID);
    UI::Show(powerSpriteObject, unlocked);
    UI::Show(lockSpriteObject, !unlocked);
    UI::Show(levelTextObject, unlocked);
    if (unlocked) {
        // Levels are kept from 0 and shown from 1.
        const std::string level = UI::Translate("level") + " " + std::to_string(PowersScreen::LevelOf(*data, powerID) + 1);
        // Compared first, so that an unchanged text is not set again at every redraw.
        if (UI::GetText(levelTextObject) != level) UI::SetText(levelTextObject, level);
    }

    const bool selected = PowersScreen::IsSelected(*data, powerID);
    if (selected != powerIsSelected) {
        powerIsSelected = selected;
        UI::Show(frameLight, selected);
        UI::Show(frameDark, !selected);
    }

    const bool shown = data->IDofPowerThatIsActiveInPowerMenu == powerID;
    // Only the tile that becomes the shown one acts. The tile that loses the mark does nothing, as
    // there is a single frame and it simply moves to its new parent.
    if (shown && !powerIsActiveInMenu) {
        PowersScreen* screen = PowersScreen::Instance();
        if (SceneObject* frame = screen ? screen->powerSelectionBrackets : nullptr) {
            // Under the animation holder the frame moves along with the bobbing picture; without a
            // holder it hangs on the tile itself.
            SceneObject* holder = animationHolder ? animationHolder : gameObject();
            frame->SetParent(holder);
            frame->localPosition = {0, 0, -1};
        }
    }
    powerIsActiveInMenu = shown;
}

void PowerPrefab::ClickOnPrefab() {
    GameData* data = GameData::Instance();
    if (!data) return;
    data->IDofPowerThatIsActiveInPowerMenu = powerID;
    // Done at once, so the frame moves here without waiting for the clock.
    Redraw();
    if (PowersScreen* screen = PowersScreen::Instance()) screen->RefreshPowerScreen();
}
