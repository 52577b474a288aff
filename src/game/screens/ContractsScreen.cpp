/*
 * Shows the contract of one selected level and pays out its reward. The level buttons change
 * selectedLevelID, and a refresh then redraws the lock row and the contract, having ContractsLogic
 * draw a monster first when the level has none. Kill progress, required kills and reward are read
 * from GameData arrays indexed by that level, while ContractsLogic supplies the monster.
 * Collecting a reward pays the gold, replaces the contract at once and redraws the screen a second
 * later.
 */
#include "game/screens/ContractsScreen.h"

#include <string>

#include "engine/Log.h"
#include "game/alchemy/AlchemySaveData.h"
#include "game/core/EntryOr.h"
#include "game/presentation/Graphics1.h"
#include "game/presentation/NamesHolder.h"
#include "game/presentation/PrefabsAndTextures.h"
#include "game/localisation/ScreenElements.h"
#include "game/progression/ContractsLogic.h"
#include "game/progression/GameData.h"
#include "game/screens/GoldAndGemsPanel.h"
#include "game/screens/ItemInfoPanel.h"
#include "game/ui/MenuManager.h"

namespace {
using UI = ScreenElements;

const Color kRewardReady = Color::FromBytes(244, 180, 27);
const Color kRewardNotReady = Color::FromBytes(160, 147, 142);

// An ID outside the array counts as locked, which also keeps PressOnLevel from selecting it.
bool LevelIsUnlocked(const GameData& data, int32_t level) {
    return level >= 0 && static_cast<size_t>(level) < data.levelIsUnlocked.size() && data.levelIsUnlocked[static_cast<size_t>(level)];
}

// The Null type and a missing save instance both count as undiscovered, so callers need no checks
// of their own.
bool RecipeIsDiscovered(ItemType type) {
    AlchemySaveData* discoveries = AlchemySaveData::Instance();
    return type != ItemType::Null && discoveries && discoveries->TrueIfThisRecipeIsUnlocked(type);
}
}  // namespace

void ContractsScreen::RefreshScreen() {
    RefreshLevelRow();
    RefreshContract();
}

void ContractsScreen::RefreshLevelRow() {
    GameData* data = GameData::Instance();
    if (!data) return;
    // The marker takes the world position of the level's number, moved by -1 in z so that the two
    // do not lie at the same depth.
    if (levelSelectionSprite && static_cast<size_t>(selectedLevelID) < levelNumberArray.size())
        if (SceneObject* number = levelNumberArray[static_cast<size_t>(selectedLevelID)])
            levelSelectionSprite->SetPosition(number->position() + Vector3{0, 0, -1});
    // The loop follows the number of lock objects, so a lock without an entry in the level data
    // stays visible.
    for (size_t level = 0; level < levelLockArray.size(); ++level)
        UI::Show(levelLockArray[level], !LevelIsUnlocked(*data, static_cast<int32_t>(level)));
}

void ContractsScreen::RefreshContract() {
    ContractsLogic* contracts = ContractsLogic::Instance();
    PrefabsAndTextures* pictures = PrefabsAndTextures::Instance();
    if (!contracts) return;
    // Drawing only when there is no monster keeps a running contract through repeated refreshes.
    // The type is read again afterwards because the draw may have changed it; if it is still Null,
    // the level is treated like an undiscovered monster.
    if (contracts->GetCurrentContractMonsterTypeForThisLevelID(selectedLevelID) == ItemType::Null)
        contracts->SetNewContractDataForThisLevel(selectedLevelID);
    const ItemType monster = contracts->GetCurrentContractMonsterTypeForThisLevelID(selectedLevelID);
    const bool discovered = RecipeIsDiscovered(monster);
    // An undiscovered monster is not given away: the picture of Null stands in for it.
    std::shared_ptr<const Sprite> picture = pictures ? pictures->GetSpriteForTheItemOfThisType(discovered ? monster : ItemType::Null) : nullptr;
    UI::SetSprite(itemSpriteObject, picture);
    UI::SetSprite(itemShadowSpriteObject, picture);
    UI::Show(rewardGroup, discovered);
    UI::Show(discoverRecipeText, !discovered);
    // The texts are filled only when their group is on view. An undiscovered monster's progress is
    // therefore left as it was until its recipe is found and the screen is refreshed.
    if (discovered) RefreshRewardTexts();
}

void ContractsScreen::RefreshRewardTexts() {
    GameData* data = GameData::Instance();
    if (!data) return;
    const int32_t progress = EntryOr(data->arrayOfContractMonsterKillProgressForEachLevel, selectedLevelID);
    const int32_t required = EntryOr(data->arrayOfContractMaxNumberOfMonstersForEachLevel, selectedLevelID);
    // Brings back the button that PressGetRewardButton hides after a payment.
    UI::Show(rewardButton, true);
    UI::SetText(rewardProgressTextObject, std::to_string(progress) + "/" + std::to_string(required));
    UI::SetText(rewardPriceText, std::to_string(EntryOr(data->rewardForCurrentContract, selectedLevelID)));
    // The colour is only a hint: at 9 of 10 kills the button is still shown, and
    // PressGetRewardButton makes its own check before paying.
    UI::SetColour(getRewardButtonColorBackground, progress >= required ? kRewardReady : kRewardNotReady);
}

void ContractsScreen::PressGetRewardButton() {
    GameData* data = GameData::Instance();
    ContractsLogic* contracts = ContractsLogic::Instance();
    if (!data || !contracts) return;
    const int32_t progress = EntryOr(data->arrayOfContractMonsterKillProgressForEachLevel, selectedLevelID);
    const int32_t required = EntryOr(data->arrayOfContractMaxNumberOfMonstersForEachLevel, selectedLevelID);
    // A level without a drawn contract requires nothing and has nothing to pay.
    if (required <= 0 || progress < required) return;
    // The amount is copied before the next contract is drawn for the same level, so the payment
    // and the coin number both use the finished contract's reward.
    const int32_t reward = EntryOr(data->rewardForCurrentContract, selectedLevelID);
    // The gold has to be added before the gold panel is redrawn below, or that panel would show
    // the old total.
    data->EarnGold(reward);
    if (Graphics1* graphics = Graphics1::Instance(); graphics && rewardButton)
        graphics->ShowCoinUpMenuPrefab(rewardButton->position(), reward);
    // The button stays hidden until RefreshRewardTexts runs again.
    UI::Show(rewardButton, false);
    contracts->SetNewContractDataForThisLevel(selectedLevelID);
    // The coin-up number at the button tells of the rise, so the amount changes without its pop.
    if (GoldAndGemsPanel* gold = GoldAndGemsPanel::Instance()) gold->ShowCorrectGoldTextValue(false, 0);
    // The contract data has already been replaced at this point. The finished contract's picture
    // and progress stay on view during the wait unless another refresh comes first.
    StartRoutine(RefreshScreenAfterDelay(1.0f));
}

// The wait may outlast the screen, so the routine takes a Ref before waiting and tests it
// afterwards instead of going through this.
Routine ContractsScreen::RefreshScreenAfterDelay(float delay) {
    Ref<ContractsScreen> self(this);
    co_await WaitForSeconds(delay);
    if (ContractsScreen* screen = self.get()) screen->RefreshScreen();
}

void ContractsScreen::ClickOntheItem() {
    ContractsLogic* contracts = ContractsLogic::Instance();
    NamesHolder* names = NamesHolder::Instance();
    if (!contracts || !names || !names->itemInfoPanel) return;
    const ItemType monster = contracts->GetCurrentContractMonsterTypeForThisLevelID(selectedLevelID);
    if (!RecipeIsDiscovered(monster)) return;
    names->itemInfoPanel->SetActive(true);
    if (auto* panel = names->itemInfoPanel->GetComponent<ItemInfoPanel>()) panel->ShowInfoAboutThisItemType(monster);
}

// Pressing a locked level leaves the selection as it was, yet the screen is still redrawn.
void ContractsScreen::PressOnLevel(int32_t levelID) {
    GameData* data = GameData::Instance();
    if (data && LevelIsUnlocked(*data, levelID)) selectedLevelID = levelID;
    RefreshScreen();
}

// The handlers pass fixed IDs starting at 0, matching the zero-based index of the level arrays.
void ContractsScreen::ContractsScreenLevelId0Press() { PressOnLevel(0); }
void ContractsScreen::ContractsScreenLevelId1Press() { PressOnLevel(1); }
void ContractsScreen::ContractsScreenLevelId2Press() { PressOnLevel(2); }
void ContractsScreen::ContractsScreenLevelId3Press() { PressOnLevel(3); }
void ContractsScreen::ContractsScreenLevelId4Press() { PressOnLevel(4); }

// The button itself plays the menu click.
void ContractsScreen::BackButtonPressed() {
    MenuManager::GoTo(&NamesHolder::mainMenuScreen);
}
