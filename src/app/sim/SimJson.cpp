/*
 * Builds one JSON object by streaming text by hand: the active screen, then the battle figures and
 * board when there is a battle to show, then powers, gold, notices and log lines. Game texts go
 * through Quote, and so through Escape, which keeps a quotation mark or line break in them from
 * ending a JSON string early. A dump has a side effect: it takes the Dump reader's unread notices,
 * so the next one lists only those queued since. Log lines have no such memory, and the caller
 * says where they start.
 */
#include "app/sim/SimJson.h"

#include <cstdio>
#include <sstream>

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

std::string Escape(const std::string& text) {
    std::string out;
    // Read as unsigned, because a signed char of 0x80 or above, as in UTF-8 sequences, would be
    // negative, fall below 0x20 and be escaped. Such bytes are copied unchanged.
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    // A backslash, the letter u, four hex digits and the ending zero take seven of
                    // the eight bytes; byte 0x1f ends in 001f.
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    out += buffer;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out;
}

namespace {
std::string Quote(const std::string& text) { return "\"" + Escape(text) + "\""; }

std::string ItemJson(const Item* item, bool locked) {
    std::ostringstream out;
    out << "{\"type\":" << Quote(ToString(item->thisItemType)) << ",\"health\":" << item->Health()
        << ",\"effect\":" << Quote(ItemCurrentEffectName(item->ThisTtemCurrentEffect())) << ",\"locked\":" << (locked ? "true" : "false")
        << "}";
    return out.str();
}
}  // namespace

std::string Dump(size_t logFrom) {
    std::ostringstream out;
    NamesHolder* names = NamesHolder::Instance();
    BattleData* data = BattleData::Instance();
    BattleStateMachine* machine = BattleStateMachine::Instance();
    GameData* gameData = GameData::Instance();
    out << "{\"screen\":" << Quote(names ? names->ActiveScreenField() : "");
    // When either is absent, the keys from state to board are left out altogether, not written as
    // null.
    if (data && machine) {
        out << ",\"state\":" << Quote(BattleStateName(data->battleState)) << ",\"timers\":[" << machine->programExecutionTimer << ","
            << machine->programVisualsTimer << "]"
            << ",\"level\":" << data->currentLevelID << ",\"character\":" << data->characterID
            << ",\"turn\":" << data->numberOfTurnsSinceBattleStart << ",\"difficulty\":" << data->currentDifficulty
            << ",\"score\":" << data->GameScore() << ",\"health\":" << data->CurrentCharacterHealth()
            << ",\"maxHealth\":" << data->maxCharacterHealth << ",\"effect\":" << Quote(ItemCurrentEffectName(data->CharacterCurrentEffect()));
        SceneObject* weapon = data->CharacterWeaponObject();
        Item* weaponItem = weapon ? weapon->GetComponent<Item>() : nullptr;
        if (weaponItem)
            out << ",\"weapon\":{\"type\":" << Quote(ToString(weaponItem->thisItemType)) << ",\"health\":" << weaponItem->Health() << "}";
        else
            out << ",\"weapon\":null";
        out << ",\"board\":[";
        // The outer array holds columns and the inner ones rows, so a reader finds a tile at
        // board[column][row]. An empty tile is written as null to keep the later rows at their own
        // index.
        for (int column = 0; column < 5; ++column) {
            out << (column ? ",[" : "[");
            for (int row = 0; row < 6; ++row) {
                if (row) out << ",";
                Item* item = data->GetItemAtThisCoordinate(column, row);
                if (item)
                    out << ItemJson(item, data->thisTileIsLockedByEnemyArray[column][row]);
                else
                    out << "null";
            }
            out << "]";
        }
        out << "]";
    }
    out << ",\"powers\":[";
    if (BattlePowerLogic* powers = BattlePowerLogic::Instance()) {
        // Empty slots are skipped without a null, so the comma depends on what has been written,
        // not on the slot number. A power's position in the array is therefore not its slot.
        bool first = true;
        for (int32_t slot = 0; slot < BattlePowerLogic::numberOfSlots; ++slot)
            if (BattlePower* power = powers->BattlePowerInSlot(slot)) {
                out << (first ? "" : ",") << "{\"id\":" << power->powerID << ",\"counter\":" << power->currentCounter << "}";
                first = false;
            }
    }
    out << "]";
    out << ",\"gold\":" << (gameData ? gameData->goldInPosession : 0);
    out << ",\"messages\":[";
    // Moves the place of the Dump reader alone; expectations still find these notices unread.
    const std::vector<std::string> messages = sim_messages::TakeNewTexts(sim_messages::Reader::Dump);
    for (size_t i = 0; i < messages.size(); ++i) out << (i ? "," : "") << Quote(messages[i]);
    out << "]";
    out << ",\"log\":[";
    const auto& lines = Log::Lines();
    for (size_t i = logFrom; i < lines.size(); ++i) out << (i > logFrom ? "," : "") << Quote(lines[i]);
    out << "]}";
    return out.str();
}
}  // namespace sim_json
