/*
 * Draws the main menu and runs its idle animations. A refresh redraws the texts, the power slots
 * and the contracts marker from the player's record, restarts the idle clock and replaces
 * contracts whose monster can't be asked for. Between refreshes two clocks drive Update: one
 * animates a menu element about every five seconds while the menu is shown, the other changes the
 * promotion picture about every ten. Steps that come a moment later run as routines. The button
 * handlers ask the menu manager for another screen, some after preparing the state it starts from.
 */
#include "game/screens/MainMenu.h"

#include <random>
#include <string>

#include "engine/Assets.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "game/alchemy/AlchemySaveData.h"
#include "game/core/AnimationCalls.h"
#include "game/core/EntryOr.h"
#include "game/powers/PowerData.h"
#include "game/presentation/NamesHolder.h"
#include "game/presentation/PrefabsAndTextures.h"
#include "game/localisation/ScreenElements.h"
#include "game/progression/ContractsLogic.h"
#include "game/progression/GameData.h"
#include "game/progression/GameDataPlatform.h"
#include "game/ui/MenuManager.h"

namespace {
constexpr int32_t kLevelsWithContracts = 5;  // dungeons 1 to 5

std::string VersionLine() { return "v." + GameDataPlatform::Current().versionText; }

}  // namespace

const char* MainMenu::PromotionPicturePath(int32_t number) {
    switch (number) {
        case 0: return "Textures/UI/PromotionIcon0";
        case 1: return "Textures/UI/PromotionIcon1";
        case 2: return "Textures/UI/PromotionIcon2";
        default: return "Textures/UI/PromotionIcon3";
    }
}

void MainMenu::ShowMainMenuElements() {
    ScreenElements::SetText(versionText, VersionLine());
    GameData* data = GameData::Instance();
    PrefabsAndTextures* pictures = PrefabsAndTextures::Instance();
    if (data && pictures) ScreenElements::SetSprite(characterIcon, pictures->GetSpriteOfCharacterWithThisID(data->characterSelected));
}

void MainMenu::RefreshScreen() {
    ShowMainMenuElements();
    // Starting from 0 gives a full interval of quiet after an arrival before the first element
    // moves.
    menuElementAnimationTimer = 0;
    if (NamesHolder* names = NamesHolder::Instance()) ScreenElements::SetText(names->versionText, VersionLine());
    // A question left open on an earlier visit is closed again.
    ScreenElements::Show(resetDataPanel, false);
    ShowPowerSlots();
    // The delays make the slots move one after another: slot 0 with no delay, slot 1 after 0.4
    // seconds, slot 2 after 0.8.
    for (int32_t slot = 0; slot < numberOfPowerSlots; ++slot) StartRoutine(PlayPowerSlotAnimationAfter(slot, 0.4f * static_cast<float>(slot)));
    RefreshContractsMarker();
    CheckContracts();
}

std::array<int32_t, MainMenu::numberOfPowerSlots> MainMenu::PowersInSlots() {
    std::array<int32_t, numberOfPowerSlots> slots;
    // Filled first, so a missing record or too few selected powers leaves the remaining slots
    // marked as empty.
    slots.fill(emptySlot);
    GameData* data = GameData::Instance();
    if (!data) return slots;
    size_t next = 0;
    // Selected powers are packed to the left in ID order: with powers 1 and 4 selected the slots
    // hold 1, 4 and 99. The loop stops once the slots are full, so a further selected power would
    // not be shown.
    for (int32_t id = 0; id < PowerData::numberOfPowerRows && next < slots.size(); ++id)
        if (EntryOr(data->powerIsSelected, id)) slots[next++] = id;
    return slots;
}

void MainMenu::ShowPowerSlots() {
    GameData* data = GameData::Instance();
    int32_t unlocked = 0;
    if (data)
        for (int32_t id = 0; id < PowerData::numberOfPowerRows; ++id)
            unlocked += EntryOr(data->powerUnlocked, id) ? 1 : 0;
    auto slots = PowersInSlots();
    PrefabsAndTextures* pictures = PrefabsAndTextures::Instance();
    for (int32_t slot = 0; slot < numberOfPowerSlots; ++slot) {
        size_t i = static_cast<size_t>(slot);
        bool empty = slots[i] == emptySlot;
        ScreenElements::Show(powerSprite[i], !empty);
        ScreenElements::Show(powerForegroundLight[i], !empty);
        ScreenElements::Show(powerForegroundDark[i], empty);
        // The plus marks an empty slot that an unlocked power could still fill. With two powers
        // unlocked and one selected, slot 0 shows its picture, slot 1 the plus and slot 2 only the
        // dark foreground.
        ScreenElements::Show(plusSign[i], empty && slot < unlocked);
        if (!empty && pictures) ScreenElements::SetSprite(powerSprite[i], pictures->GetSpriteForThisPowerID(slots[i]));
    }
}

Routine MainMenu::PlayPowerSlotAnimationAfter(int32_t slot, float delay) {
    co_await WaitForSeconds(delay);
    StopAndPlayAnimation(powerAnimationHolder[static_cast<size_t>(slot)], "PowerUpAndDown");
}

void MainMenu::RefreshContractsMarker() {
    // Hidden first, so every way out of this method without a finished contract leaves the marker
    // off.
    ScreenElements::Show(contractRewardPulsingSprite, false);
    GameData* data = GameData::Instance();
    if (!data) return;
    for (int32_t level = 0; level < kLevelsWithContracts; ++level) {
        if (!EntryOr(data->levelIsUnlocked, level)) continue;
        int32_t maximum = EntryOr(data->arrayOfContractMaxNumberOfMonstersForEachLevel, level);
        // The test for at least 1 comes first because a level with progress 0 and maximum 0 would
        // otherwise count as finished.
        if (maximum >= 1 && EntryOr(data->arrayOfContractMonsterKillProgressForEachLevel, level) >= maximum) {
            ScreenElements::Show(contractRewardPulsingSprite, true);
            return;
        }
    }
}

// A contract never asks for a monster whose recipe the player has not discovered.
void MainMenu::CheckContracts() {
    GameData* data = GameData::Instance();
    ContractsLogic* contracts = ContractsLogic::Instance();
    AlchemySaveData* recipes = AlchemySaveData::Instance();
    if (!data || !contracts || !recipes) return;
    for (int32_t level = 0; level < kLevelsWithContracts; ++level) {
        // Contracts of locked levels are left as they are.
        if (!EntryOr(data->levelIsUnlocked, level)) continue;
        ItemType monster = contracts->GetCurrentContractMonsterTypeForThisLevelID(level);
        // Null is tested first, so the recipe lookup is asked only about an actual monster type. A
        // contract whose recipe is already unlocked is kept, which lets its progress survive each
        // refresh.
        if (monster == ItemType::Null || !recipes->TrueIfThisRecipeIsUnlocked(monster)) contracts->SetNewContractDataForThisLevel(level);
    }
}

// The promotion icon's clock always runs; the menu elements' only while the menu is shown.
void MainMenu::ListClocks(FrameClocks& clocks) {
    clocks.CountUp(promotionIconTimer);
    // The clock stands still on other screens, so time spent there doesn't bring the next element
    // closer.
    if (MenuIsShown()) clocks.CountUp(menuElementAnimationTimer);
}

bool MainMenu::MenuIsShown() {
    NamesHolder* names = NamesHolder::Instance();
    return names && names->mainMenuScreen && names->mainMenuScreen->activeInHierarchy();
}

// Update and IsQuiet share this test, so the menu stops being quiet exactly when an element has to
// be animated. The comparison is strict: at exactly five seconds nothing is due yet.
bool MainMenu::MenuElementIsDue() const { return MenuIsShown() && menuElementAnimationTimer > menuElementAnimationInterval; }

// Quiet between one animated element or promotion picture and the next.
bool MainMenu::IsQuiet() const { return !MenuElementIsDue() && !(promotionIconTimer > promotionIconInterval); }

void MainMenu::Update() {
    NamesHolder* names = NamesHolder::Instance();
    if (MenuElementIsDue()) {
        AnimateNextMenuElement();
        // Without this reset the next frame would animate another element.
        menuElementAnimationTimer = 0;
    }
    if (promotionIconTimer > promotionIconInterval) {
        // Runs 1, 2, 0, 1 from the starting value 0, so the fourth picture is never reached from
        // here.
        promotionPictureNumber = (promotionPictureNumber + 1) % 3;
        if (names) StopAndPlayAnimation(names->TheOrvaneMainScreenIconHolder, "theOrvaneGamesiconChange");
        // The picture changes 0.15 seconds into the holder's animation. The number is passed by
        // value, so the routine shows the picture chosen now.
        StartRoutine(ChangePromotionPictureAfter(0.15f, promotionPictureNumber));
        promotionIconTimer = 0;
    }
}

Routine MainMenu::ChangePromotionPictureAfter(float delay, int32_t number) {
    co_await WaitForSeconds(delay);
    // Looked up after the wait, so no pointer fetched before it is used here.
    NamesHolder* names = NamesHolder::Instance();
    SceneObject* icon = names ? names->TheOrvaneMainScreenIcon : nullptr;
    if (!icon) co_return;
    ScreenElements::SetSprite(icon, Assets::LoadSprite(PromotionPicturePath(number)));
    // Picture 2 needs its own scale. It is set on every change, since the picture that follows
    // would otherwise stay at 0.07.
    float s = number == 2 ? 0.07f : 0.25f;
    icon->localScale = {s, s, 1};
}

void MainMenu::AnimateNextMenuElement() {
    // Works like a shuffled bag: 1, 2 and 3 each get one turn before a new order is drawn. An
    // element can play twice in a row only across two rounds, as in 3, 1, 2 followed by 2, 3, 1.
    if (listOfmenuElementIndexes.empty()) {
        std::vector<int32_t> remaining{1, 2, 3};
        while (!remaining.empty()) {
            // Both bounds are inclusive, hence the minus 1: with three elements left the pick is
            // 0, 1 or 2.
            std::uniform_int_distribution<int32_t> position(0, static_cast<int32_t>(remaining.size()) - 1);
            int32_t pick = position(menuAnimationRandom_);
            listOfmenuElementIndexes.push_back(remaining[static_cast<size_t>(pick)]);
            remaining.erase(remaining.begin() + pick);
        }
    }
    int32_t element = listOfmenuElementIndexes.front();
    listOfmenuElementIndexes.erase(listOfmenuElementIndexes.begin());
    if (element == 2) {
        StopAndPlayAnimation(achievementsAnimationHolder, "AchievementsAnimation");
    } else if (element == 3) {
        StopAndPlayAnimation(recipeAnimationHolder, "AchievementsAnimation");
    } else if (PrefabsAndTextures* pictures = PrefabsAndTextures::Instance()) {
        // Element 1 is a blink: the contracts picture switches to its off version and the routine
        // puts the on version back 0.1 seconds later.
        ScreenElements::SetSprite(contractSprite, pictures->GetContractsSpriteOff());
        StartRoutine(LightContractsSpriteAfter(0.1f));
    }
}

Routine MainMenu::LightContractsSpriteAfter(float delay) {
    co_await WaitForSeconds(delay);
    if (PrefabsAndTextures* pictures = PrefabsAndTextures::Instance()) ScreenElements::SetSprite(contractSprite, pictures->GetContractsSpriteOn());
}

void MainMenu::PressPlayButton() {
    if (!NamesHolder::Instance()) return;
    // Holds which member of NamesHolder to open, not the screen itself. The first page is the
    // default and only a stored 1 changes it.
    SceneObject* NamesHolder::*page = &NamesHolder::levelSelectionScreen;
    if (Preferences::HasKey("lastDungeonScreen")) {
        if (Preferences::GetInt("lastDungeonScreen") == 1) page = &NamesHolder::levelSelectionScreen2;
    } else {
        // The first press ever stores the page it is about to open, so later presses find the key.
        Preferences::SetInt("lastDungeonScreen", 0);
        Preferences::Save();
    }
    MenuManager::GoTo(page, true, Direction::DOWN);
    StopAndPlayAnimation(playSpriteHolder, "ReactToPress1");
}

void MainMenu::PressPowersButton() {
    MenuManager::GoTo(&NamesHolder::powersScreen);
    StopAndPlayAnimation(powersSpriteHolder, "ReactToPress1");
}

void MainMenu::PressRecipesButton() {
    MenuManager::GoTo(&NamesHolder::recipesScreen);
}

void MainMenu::PressAchievementsButton() {
    MenuManager::GoTo(&NamesHolder::achievementsScreen);
}

void MainMenu::PressContractsButton() {
    MenuManager::GoTo(&NamesHolder::contractsScreen);
}

void MainMenu::PressCharacterButton() {
    // Set before the switch, so the character menu starts from the selected character and not from
    // the one last viewed there.
    if (GameData* data = GameData::Instance()) data->IDofCharacterThatIsActiveInCharacterMenu = data->characterSelected;
    MenuManager::GoTo(&NamesHolder::characterSelectionScreen);
    StopAndPlayAnimation(characterSpriteHolder, "ReactToPress1");
}

void MainMenu::PreferencesButtonClicked() {
    MenuManager::GoTo(&NamesHolder::preferencesScreen);
}

void MainMenu::CreditsButtonClicked() {
    MenuManager::GoTo(&NamesHolder::creditsScreen);
}

void MainMenu::TheOrvaneGamesButtonClicked() {
    MenuManager::GoTo(&NamesHolder::theOrvaneGameScreen);
}

void MainMenu::AskToResetData() { ScreenElements::Show(resetDataPanel, true); }

void MainMenu::CancelResetData() { ScreenElements::Show(resetDataPanel, false); }

void MainMenu::ResetDataButtonClicked() {
    ScreenElements::Show(resetDataPanel, false);
    if (GameData* data = GameData::Instance()) data->SetDefaultValues();
    // Comes after the reset, so what the arrival draws is already taken from the default values.
    MenuManager::GoTo(&NamesHolder::mainMenuScreen, false);
}
