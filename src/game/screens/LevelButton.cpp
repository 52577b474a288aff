/*
 * Draws one dungeon's button from the player's record and starts its battle. The drawing and the
 * press ask the same unlock check, so a press on a locked dungeon does nothing. If a saved battle
 * is at stake, the start is handed to the keeper as a callback; otherwise it happens at once. The
 * chosen level reaches the battle through a field of the menu manager.
 */
#include "game/screens/LevelButton.h"

#include <string>

#include "game/presentation/NamesHolder.h"
#include "game/localisation/ScreenElements.h"
#include "game/presentation/TextLayout.h"
#include "game/progression/GameData.h"
#include "game/screens/BattleKeeper.h"
#include "game/ui/MenuManager.h"

bool LevelButton::LevelIsUnlocked() const {
    GameData* data = GameData::Instance();
    // An ID outside the list counts as locked.
    return data && levelID >= 0 && levelID < static_cast<int32_t>(data->levelIsUnlocked.size()) &&
           data->levelIsUnlocked[static_cast<size_t>(levelID)];
}

namespace {
// Symbols that fit across the plate beside its sign at the requirement's height.
constexpr int32_t kRequirementLineLength = 30;
}  // namespace

void LevelButton::ShowNameAndTexts() {
    GameData* data = GameData::Instance();
    // Gives 0 for a level the list has no entry for, so a short list is not read past its end.
    auto entry = [&](const std::vector<int32_t>& values) {
        return levelID >= 0 && levelID < static_cast<int32_t>(values.size()) ? values[static_cast<size_t>(levelID)] : 0;
    };
    // IDs count from 0 and names from 1: levelID 3 is shown as dungeon 4.
    ScreenElements::SetText(dungeonNameText, ScreenElements::Translate("dungeon") + " " + std::to_string(levelID + 1));
    // One text object serves both cases below: the high score when unlocked, the requirement when
    // locked.
    ScreenElements::Show(unlockRequirementText, false);
    if (LevelIsUnlocked()) {
        ScreenElements::Show(lockSign, false);
        ScreenElements::Show(playSign, true);
        ScreenElements::SetText(unlockRequirementText, ScreenElements::Translate("highscore") + " " +
                                                           std::to_string(data ? entry(data->levelHighScore) : 0));
        ScreenElements::SetColour(backgroundSprite, Color(1, 1, 1, 1));
    } else {
        ScreenElements::Show(lockSign, true);
        ScreenElements::Show(playSign, false);
        // The previous dungeon's display number is this one's ID.
        // Two short lines: in most languages the condition is longer than the plate is wide.
        ScreenElements::SetText(unlockRequirementText,
                                Wrapping::WrapForCurrentLanguage(ScreenElements::Translate("toUnlockGet") + " " +
                                                                     std::to_string(data ? entry(data->scoreToUnlockLevel) : 0) +
                                                                     " " + ScreenElements::Translate("inTheLevel") + " " +
                                                                     std::to_string(levelID),
                                                                 kRequirementLineLength));
        ScreenElements::SetColour(backgroundSprite, Color::FromBytes(186, 186, 186));
    }
    ScreenElements::Show(unlockRequirementText, true);
}

void LevelButton::ClickOnTheButton() {
    if (!LevelIsUnlocked()) return;
    // A battle saved by an earlier launch is given up only once the player says so.
    if (BattleKeeper* keeper = BattleKeeper::Instance(); keeper && keeper->AsksBeforeGivingUpTheSavedBattle([this] { PlayThisLevel(); }))
        return;
    // Reached when there is no keeper or it has nothing to ask. When it does ask, the start is
    // left to the callback.
    PlayThisLevel();
}

void LevelButton::PlayThisLevel() {
    MenuManager* menus = MenuManager::Instance();
    if (!menus) return;
    // Set before the screen change, so the choice is in place when the battle screen arrives.
    menus->chosenLevelID = levelID;
    MenuManager::GoTo(&NamesHolder::battleScreen, true, Direction::DOWN);
}
