/*
 * Turns the running game into one line of JSON for tools and tests to read. Dump collects the
 * parts from the game's singletons and from the small builders for board, weapon and powers, then
 * Line writes the whole object as text. A singleton that does not exist leaves its part out or
 * gives it an empty value, so a dump can be taken outside a battle too. Taking a dump also moves
 * the Dump reader's place in the notices, so two dumps in a row can differ.
 */
#include "app/sim/SimJson.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/sim/SimMessages.h"
#include "engine/Log.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattleStateMachine.h"
#include "game/items/Item.h"
#include "game/powers/BattlePower.h"
#include "game/powers/BattlePowerLogic.h"
#include "game/presentation/NamesHolder.h"
#include "game/progression/GameData.h"

namespace sim_json {

Json Number(double value) {
    if (!std::isfinite(value)) return nullptr;
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    double rounded = std::strtod(text, nullptr);
    // nlohmann-json writes a double with the fewest digits that read back the same, so the six
    // digits come out as they are; a whole value would get a ".0", and goes as an integer.
    if (std::fabs(rounded) < 9.0e15 && rounded == std::trunc(rounded)) return static_cast<long long>(rounded);
    return rounded;
}

// An indent of -1 keeps everything on one line, and the replace handler matters because the
// library's default one throws on text that is not UTF-8.
std::string Line(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Lets the library do the escaping, then cuts off the quotes it adds at both ends: a"b is dumped
// as "a\"b" and returned as a\"b.
std::string Escape(const std::string& text) {
    std::string quoted = Line(text);
    return quoted.substr(1, quoted.size() - 2);
}

namespace {
Json ItemJson(const Item& item, bool locked) {
    Json json;
    json["type"] = ToString(item.thisItemType);
    json["health"] = item.Health();
    json["effect"] = ItemCurrentEffectName(item.ThisTtemCurrentEffect());
    json["locked"] = locked;
    return json;
}

// The outer array goes by column and the inner one by row, both from 0, so board[2][5] is column
// 2, row 5. An empty tile is null, which keeps the later rows at their own index.
Json BoardJson(BattleData& data) {
    Json board = Json::array();
    for (int column = 0; column < 5; ++column) {
        Json rows = Json::array();
        for (int row = 0; row < 6; ++row) {
            Item* item = data.GetItemAtThisCoordinate(column, row);
            rows.push_back(item ? ItemJson(*item, data.thisTileIsLockedByEnemyArray[column][row]) : Json(nullptr));
        }
        board.push_back(rows);
    }
    return board;
}

Json WeaponJson(BattleData& data) {
    SceneObject* weapon = data.CharacterWeaponObject();
    Item* item = weapon ? weapon->GetComponent<Item>() : nullptr;
    if (!item) return nullptr;
    Json json;
    json["type"] = ToString(item->thisItemType);
    json["health"] = item->Health();
    return json;
}

// Empty slots are skipped, so a place in this array is not a slot number; without the logic object
// the array is empty.
Json PowersJson() {
    Json powers = Json::array();
    if (BattlePowerLogic* logic = BattlePowerLogic::Instance())
        for (int32_t slot = 0; slot < BattlePowerLogic::numberOfSlots; ++slot)
            if (BattlePower* power = logic->BattlePowerInSlot(slot)) {
                Json json;
                json["id"] = power->powerID;
                json["counter"] = power->currentCounter;
                powers.push_back(json);
            }
    return powers;
}
}  // namespace

std::string Dump(size_t logFrom) {
    NamesHolder* names = NamesHolder::Instance();
    BattleData* data = BattleData::Instance();
    BattleStateMachine* machine = BattleStateMachine::Instance();
    GameData* gameData = GameData::Instance();
    Json dump;
    dump["screen"] = names ? names->ActiveScreenField() : "";
    // The battle keys are set only when both objects exist; a reader must expect them to be absent
    // rather than null.
    if (data && machine) {
        dump["state"] = BattleStateName(data->battleState);
        dump["timers"] = Json::array({Number(machine->programExecutionTimer), Number(machine->programVisualsTimer)});
        dump["level"] = data->currentLevelID;
        dump["character"] = data->characterID;
        dump["turn"] = data->numberOfTurnsSinceBattleStart;
        dump["difficulty"] = data->currentDifficulty;
        dump["score"] = data->GameScore();
        dump["health"] = data->CurrentCharacterHealth();
        dump["maxHealth"] = data->maxCharacterHealth;
        dump["effect"] = ItemCurrentEffectName(data->CharacterCurrentEffect());
        dump["weapon"] = WeaponJson(*data);
        dump["board"] = BoardJson(*data);
    }
    dump["powers"] = PowersJson();
    dump["gold"] = gameData ? gameData->goldInPosession : 0;
    dump["messages"] = sim_messages::TakeNewTexts(sim_messages::Reader::Dump);
    Json log = Json::array();
    const auto& lines = Log::Lines();
    // A logFrom at or past the end gives an empty log, so a caller can pass the number of lines it
    // has already seen.
    for (size_t i = logFrom; i < lines.size(); ++i) log.push_back(lines[i]);
    dump["log"] = log;
    return Line(dump);
}
}  // namespace sim_json
