/*
 * Turns battle states into text and back through one table, in which a name's position is the
 * number of its state. Reading back tries the names first and then a short decimal number, so text
 * holding either form is understood. Anything else gives no state.
 */
#include "game/core/BattleState.h"

#include <cstdlib>

namespace {
// The order must follow the enum. Text is compared letter for letter, so respelling a name stops
// older text from being read.
const char* const kNames[kBattleStateCount] = {
    "CREATING_LEVEL",
    "ACTIVATING_DELAYED_COORDINATE_THAT_WAS_PRESSED_WHILE_THERE_WAS_SOME_OTHER_STATE",
    "WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_NOT_PENDING",
    "MEGRING_ITEMS",
    "ACTIVATING_POWER",
    "WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_PENDING",
    "INTERACTING_WITH_ITEM_AFTER_CLICK",
    "CKECKING_ITEMS_IN_A_ROW_AFTER_INTERACTION",
    "CHEKING_IF_THE_CHARACTER_HAS_DIED_AFTER_INTERACTION",
    "SHOWING_GAME_OVER_PANEL",
    "MOVING_ITEMS_DOWN_AND_CREATING_NEW_ONES_IF_THERE_ARE_EMPTY_SLOTS",
    "SWAPPING_PENDING_ITEMS",
    "MOVING_PENDING_ROW_OR_COLUMN",
    "DEALING_DAMAGE_TO_ENEMIES_THAT_FELL_DOWN_IF_THE_CHARACTER_IS_WANDERER",
    "CKECKING_ITEMS_IN_A_ROW_AFTER_COMMON_MOVEMENT_DOWN",
    "PREPARING_TO_EXECUTE_STATUS_EFFECTS_AND_ITEM_LOGIC_AFTER_TURN",
    "EXECUTING_ITEMS_STATUS_EFFECTS_AFTER_NEW_TURN",
    "EXECUTING_ITEMS_LOGIC_AFTER_NEW_TURN",
    "REDRAWING_LOCKS_ON_THE_UNDISCOVERED_TILES_AFTER_MOVEMENT",
    "CHEKING_IT_AT_LEAST_ONE_ITEM_HAS_DIED_AFTER_STATUS_EFFECTS_AND_ITEM_LOGIC",
};
}  // namespace

const char* BattleStateName(BattleState state) {
    // A number outside the table reads "?", which BattleStateFromText does not accept.
    auto index = static_cast<int32_t>(state);
    return index >= 0 && index < kBattleStateCount ? kNames[index] : "?";
}

std::optional<BattleState> BattleStateFromText(const std::string& text) {
    for (int32_t i = 0; i < kBattleStateCount; ++i)
        if (text == kNames[i]) return static_cast<BattleState>(i);
    // The length limit keeps the number small for atoi: "19" and "007" pass, while "1000" and "-1"
    // do not.
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos && text.size() < 4) {
        int value = std::atoi(text.c_str());
        if (value < kBattleStateCount) return static_cast<BattleState>(value);
    }
    return std::nullopt;
}
