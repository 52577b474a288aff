/*
 * Builds the powers screen and answers questions about a power's state from the player's record. A
 * full refresh clears the old tiles, makes a new one at each placeholder and then updates the
 * parts that describe the shown power. The shown power's ID lives in the record and is shared with
 * the tiles: a press on one changes it and calls RefreshPowerScreen, which updates those parts
 * without rebuilding the tiles. The static lookups check the ID against the list they read, so an
 * unknown power counts as locked, unselected and at level 0.
 */
#include "game/screens/PowersScreen.h"

#include "engine/Assets.h"
#include "engine/Log.h"
#include "game/core/AnimationCalls.h"
#include "game/presentation/NamesHolder.h"
#include "game/presentation/PrefabsAndTextures.h"
#include "game/localisation/ScreenElements.h"
#include "game/presentation/ScreenParameters.h"
#include "game/presentation/SoundAndMusic.h"
#include "game/presentation/TextLayout.h"
#include "game/progression/GameData.h"
#include "game/progression/PowerData.h"
#include "game/screens/NumberOfSelectedPowersText.h"
#include "game/screens/PowerPlaceholder.h"
#include "game/screens/PowerPrefab.h"
#include "game/screens/SelectPowerButton.h"
#include "game/screens/UnlockPowerGroup.h"
#include "game/screens/UpgradePowers.h"
#include "game/ui/MenuManager.h"

namespace {
using UI = ScreenElements;
// Characters in a line of the description.
constexpr int32_t kDescriptionLine = 44;
// The header's distance below the top of the safe area.
constexpr float kTopMargin = 0.32f;

template <class T>
T At(const std::vector<T>& values, int32_t index, T outside) {
    return index >= 0 && static_cast<size_t>(index) < values.size() ? values[static_cast<size_t>(index)] : outside;
}
}  // namespace

// Repairs as well as reads: an ID out of range is logged once and replaced by 0 in the record too,
// so later readers, the tiles among them, agree that power 0 is shown.
int32_t PowersScreen::ShownPowerID(GameData& data) {
    int32_t id = data.IDofPowerThatIsActiveInPowerMenu;
    if (id < 0 || id >= PowerData::numberOfPowersInTheGame) {
        Log::Write("ERROR! the power shown in the powers menu is out of range: " + std::to_string(id));
        id = 0;
        data.IDofPowerThatIsActiveInPowerMenu = 0;
    }
    return id;
}

bool PowersScreen::IsUnlocked(const GameData& data, int32_t powerID) {
    return powerID >= 0 && static_cast<size_t>(powerID) < data.powerUnlocked.size() && data.powerUnlocked[static_cast<size_t>(powerID)];
}

bool PowersScreen::IsSelected(const GameData& data, int32_t powerID) {
    return powerID >= 0 && static_cast<size_t>(powerID) < data.powerIsSelected.size() &&
           data.powerIsSelected[static_cast<size_t>(powerID)];
}

int32_t PowersScreen::LevelOf(const GameData& data, int32_t powerID) { return At(data.powerLevels, powerID, 0); }

// A missing entry gives 0. If the level is missing too, ValueLine sees 0 and 0 and treats the
// power as being at its maximum.
int32_t PowersScreen::MaxLevelOf(const GameData& data, int32_t powerID) { return At(data.powerMaxLevel, powerID, 0); }

int32_t PowersScreen::NumberOfSelectedPowers(const GameData& data) {
    int32_t count = 0;
    // Both limits are needed: the list may be shorter than the number of rows, and entries beyond
    // the rows are not counted.
    for (size_t id = 0; id < data.powerIsSelected.size() && id < PowerData::numberOfPowerRows; ++id) count += data.powerIsSelected[id] ? 1 : 0;
    return count;
}

std::string PowersScreen::ValueLine(const GameData& data, int32_t powerID, const std::string& key, bool strength) {
    const Array2D<int32_t>& table = strength ? data.powerStrengthBasedOnPowerLevel : data.powerReloadBasedOnPowerLevel;
    const int32_t l = LevelOf(data, powerID);
    const int32_t m = MaxLevelOf(data, powerID);
    std::string line = UI::Translate(key) + ": " + std::to_string(table.GetOr(powerID, l, 0));
    // At level 2 of 4, with 30 in the table for level 2 and 35 for level 3, the line ends in "30
    // -> 35". At level 4 there is no next value, so the translated note for the maximum follows
    // instead.
    if (l < m) return line + " -> " + std::to_string(table.GetOr(powerID, l + 1, 0));
    return line + " (" + UI::Translate("maxl") + ")";
}

void PowersScreen::ClearPowersScreen() {
    // The frame lives on the tile it marks; it goes back under the screen so it outlives the tiles.
    if (powerSelectionBrackets) powerSelectionBrackets->SetParent(gameObject());
    if (!powerPrefabsHolder) return;
    for (size_t i = 0; i < powerPrefabsHolder->childCount(); ++i) Destroy(powerPrefabsHolder->GetChild(i));
}

void PowersScreen::PlacePowerPrefabs() {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    if (!catalogue || !powerPrefabsHolder) return;
    for (SceneObject* placeholderObject : placeHoldersArray) {
        auto* placeholder = placeholderObject ? placeholderObject->GetComponent<PowerPlaceholder>() : nullptr;
        // An empty entry or an object without the component is passed over, and the remaining
        // tiles are still placed.
        if (!placeholder) continue;
        UI::Show(placeholder->placeHolderSprite, false);
        SceneObject* tile = Instantiate(catalogue->GetPowersMenuPowerPrefab());
        if (!tile) continue;
        tile->SetParent(powerPrefabsHolder);
        // Set once the tile is under its holder, so it ends up at the placeholder's place wherever
        // the holder stands.
        tile->SetPosition(placeholderObject->position());
        // Comes last because SetPower draws at once and, for the shown power, hangs the selection
        // brackets on the tile.
        if (auto* prefab = tile->GetComponent<PowerPrefab>()) prefab->SetPower(placeholder->powerID);
    }
}

void PowersScreen::RefreshPowerScreen() {
    GameData* data = GameData::Instance();
    if (!data) return;
    // Comes first because it may correct the ID in the record; the steps after it then find a
    // valid one there.
    const int32_t p = ShownPowerID(*data);
    if (SelectPowerButton* select = SelectPowerButton::Instance()) select->SetButton();
    if (NumberOfSelectedPowersText* count = NumberOfSelectedPowersText::Instance()) count->Refresh();
    if (UnlockPowerGroup* unlock = UnlockPowerGroup::Instance()) unlock->Refresh();
    if (UpgradePowers* upgrade = UpgradePowers::Instance()) upgrade->Refresh();
    UI::Show(powerNameText, false);
    // The text key is the power's name with a suffix: a name of FIRE would look up
    // FIRE_DESCRIPTION.
    const std::string description = UI::Translate(PowerData::GetPowerNameBasedOnPowerID(p) + "_DESCRIPTION");
    UI::SetText(powerDescriptionText, Wrapping::WrapForCurrentLanguage(description, kDescriptionLine));
    UI::Restart(powerDescriptionText);
}

void PowersScreen::RefreshScreen() {
    // Measured from the screen's centre: with the safe area's top 5 units above it, the group sits
    // at 5 - 0.32 = 4.68.
    if (topGroup)
        topGroup->localPosition = {0, ScreenParameters::distanceFromTheCenterOfTheScreenToTheTopOfSafeAreaInWorldPoints - kTopMargin, 0};
    // The order matters. Clearing first brings the brackets back from the old tiles before these
    // are destroyed, and clearing after placing would remove the new tiles as well.
    ClearPowersScreen();
    PlacePowerPrefabs();
    RefreshPowerScreen();
}

void PowersScreen::PressOnInfoButton() {
    MenuManager::GoTo(&NamesHolder::powersUpgradeInfoScreen, false);
}

void PowersScreen::BackButtonClick() {
    MenuManager::GoTo(&NamesHolder::mainMenuScreen);
    StopAndPlayAnimation(backMenuButtonHolder, "ReactToPress1");
}
