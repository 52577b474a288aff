/*
 * Turns short cell texts such as "Sword1:2!burning" into live items on the board, and describes
 * live items in the same notation. Parse makes a Cell of each text; the functions that change the
 * battle hand it to the item creator, and those that check it compare it with the item found
 * through BattleData. Bad text raises CellError, which the setters let through to the caller and
 * the checks catch and return as a reason. Boards are written top row first, while row 0 of the
 * game is the bottom one, so line and row are converted by 5 - line. Changes to the board end by
 * putting the battle back into its waiting state.
 */
#include "app/sim/BoardCells.h"

#include <sstream>

#include "app/sim/ScriptNumbers.h"
#include "engine/SceneObject.h"
#include "game/battle/BattleData.h"
#include "game/core/BattleScreen.h"
#include "game/battle/BattleStateMachine.h"
#include "game/items/Item.h"
#include "game/items/ItemCreator.h"
#include "game/items/ItemNamesHolder.h"

namespace board_cells {
namespace {
// Any run of blanks parts two cells, so the lines may be padded into neat columns.
std::vector<std::string> Split(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> cells;
    for (std::string cell; in >> cell;) cells.push_back(cell);
    return cells;
}

// Removes an item without effects, counts or sounds.
void RemoveQuietly(SceneObject* object) {
    BattleData* data = BattleData::Instance();
    // A null object is normal here: PlaceOne passes one when the tile is empty.
    if (!object || !data) return;
    // Off the list before Destroy, since a destroyed object can wait in the scene's queue until it
    // is flushed, and the list would meanwhile hold it beside its replacement.
    data->RemoveItemObjectFromTheMapList(object);
    Destroy(object);
}

// Takes only cells parsed for a setup, so Empty and Any do not arrive here. A creator that is
// absent or returns nothing becomes a CellError naming the type and tile.
void Create(int column, int row, const Cell& cell) {
    ItemCreator* creator = ItemCreator::Instance();
    if (!creator) throw CellError{"the item creator is not available"};
    ItemType type = cell.kind == Cell::Kind::Closed ? ItemType::UndiscoveredTile : cell.type;
    // "Sword1:3" is made with health 3, while a bare "Sword1" gets whatever health the creator
    // generates. A check that needs an exact number should therefore lay the item out with one.
    SceneObject* object = cell.health ? creator->CreateItemOfThisTypeAtThisPositionWithThisHealth(column, row, type, *cell.health)
                                      : creator->CreateItemOfThisTypeAtThisPositionAndGenerateHealthForIt(column, row, type);
    if (!object) throw CellError{"could not create " + ToString(type) + " at (" + std::to_string(column) + ", " + std::to_string(row) + ")"};
    if (cell.effect)
        if (auto* item = object->GetComponent<Item>()) item->SetThisTtemCurrentEffect(*cell.effect);
}

// Leaves the battle as if a turn had just ended. Call it after the last item is in place, because
// the locks are redrawn from the board as it then stands.
void Settle() {
    BattleData* data = BattleData::Instance();
    BattleStateMachine* machine = BattleStateMachine::Instance();
    if (!data || !machine) return;
    machine->RedrawLocksOnUndiscoveredTiles();
    // Moves still pending were meant for the board before the change, so they are dropped and not
    // played out on the new items.
    data->listOfItemsSwapPendingData.clear();
    data->rowOrColumnPendingData.reset();
    data->delayedCoordinatesAreWaiting = false;
    data->battleState = BattleState::WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_NOT_PENDING;
    // Both timers go to zero so that no delay left from an earlier step holds up the next move.
    machine->programExecutionTimer = 0;
    machine->programVisualsTimer = 0;
}

// Writes type, health, then effect, the order Parse reads: a burning sword of 2 gives
// "Sword1:2!burning". An empty tile gives "_", which Parse accepts only in expectations.
std::string Describe(const Item* item) {
    if (!item) return "_";
    if (item->thisItemType == ItemType::UndiscoveredTile) return ".";
    std::string text = ToString(item->thisItemType) + ":" + std::to_string(item->Health());
    switch (item->ThisTtemCurrentEffect()) {
        case ItemCurrentEffect::ItemIsBurning: text += "!burning"; break;
        case ItemCurrentEffect::ItemIsPoisoned: text += "!poisoned"; break;
        default: break;
    }
    return text;
}

// A closed tile is an item of type UndiscoveredTile, not an absent one. So "_" does not match it,
// and "*" leaves it out on purpose.
bool Matches(const Cell& cell, const Item* item) {
    switch (cell.kind) {
        case Cell::Kind::Empty: return item == nullptr;
        case Cell::Kind::Closed: return item && item->thisItemType == ItemType::UndiscoveredTile;
        case Cell::Kind::Any: return item && item->thisItemType != ItemType::UndiscoveredTile;
        case Cell::Kind::Item:
            if (!item || item->thisItemType != cell.type) return false;
            // Only what the text stated is compared: "Sword1" matches any health and effect,
            // "Sword1:2" only health 2, and "Sword1!none" only a sword without an effect.
            if (cell.health && item->Health() != *cell.health) return false;
            if (cell.effect && item->ThisTtemCurrentEffect() != *cell.effect) return false;
            return true;
    }
    return false;
}

// Gives exactly 6 rows of 5 cells, top row first, or throws; callers index the result without
// further checks.
std::vector<std::vector<Cell>> ParseRows(const std::vector<std::string>& rowsTopFirst, bool forExpectation) {
    std::vector<std::vector<Cell>> rows;
    for (const auto& line : rowsTopFirst) {
        auto texts = Split(line);
        if (texts.size() != 5) throw CellError{"a board line needs 5 cells"};
        std::vector<Cell> cells;
        for (const auto& text : texts) cells.push_back(Parse(text, forExpectation));
        rows.push_back(cells);
    }
    if (rows.size() != 6) throw CellError{"a board needs 6 lines"};
    return rows;
}
}  // namespace

void CheckTile(int column, int row) {
    if (column < 0 || column > 4 || row < 0 || row > 5)
        throw CellError{"tile (" + std::to_string(column) + ", " + std::to_string(row) + ") lies outside the board"};
}

// Short words come first, and other text goes to the lookup by name. "healing" is understood here,
// but Parse refuses it on a tile.
std::optional<ItemCurrentEffect> EffectFromText(const std::string& text) {
    if (text == "burning") return ItemCurrentEffect::ItemIsBurning;
    if (text == "poisoned") return ItemCurrentEffect::ItemIsPoisoned;
    if (text == "none") return ItemCurrentEffect::NoEffect;
    if (text == "healing") return ItemCurrentEffect::HealingOverTime;
    return ItemCurrentEffectFromName(text);
}

// Cuts the text from its end: "Sword1:2!burning" first loses "burning", then "2", and leaves
// "Sword1" for the type. The effect must go before the health, or "2!burning" would be read as the
// number.
Cell Parse(const std::string& text, bool forExpectation) {
    Cell cell;
    if (text == ".") {
        cell.kind = Cell::Kind::Closed;
        return cell;
    }
    if (text == "_" || text == "*") {
        if (!forExpectation) throw CellError{"'" + text + "' is only for expectations"};
        cell.kind = text == "_" ? Cell::Kind::Empty : Cell::Kind::Any;
        return cell;
    }
    std::string rest = text;
    size_t bang = rest.find('!');
    if (bang != std::string::npos) {
        auto effect = EffectFromText(rest.substr(bang + 1));
        if (!effect || *effect == ItemCurrentEffect::HealingOverTime) throw CellError{"unknown tile effect in '" + text + "'"};
        cell.effect = effect;
        rest = rest.substr(0, bang);
    }
    size_t colon = rest.find(':');
    if (colon != std::string::npos) {
        std::optional<long long> value = script_numbers::Whole(rest.substr(colon + 1));
        if (!value) throw CellError{"the health in '" + text + "' is not a whole number"};
        // The item's health property keeps a number below 0 at 0, so one is let through to it; merges
        // add numbers up, and a bound far above the game's own keeps every sum inside 32 bits.
        if (*value < -kMaxItemHealth || *value > kMaxItemHealth)
            throw CellError{"the health in '" + text + "' must lie in " + std::to_string(-kMaxItemHealth) + " to " +
                            std::to_string(kMaxItemHealth)};
        // The range was checked on the long long, so narrowing it to int loses nothing.
        cell.health = static_cast<int>(*value);
        rest = rest.substr(0, colon);
    }
    auto type = ItemTypeFromName(rest);
    if (!type) throw CellError{"unknown item type '" + rest + "'"};
    if (*type == ItemType::Null || *type == ItemType::NewLevel || *type == ItemType::AchievementItem || *type == ItemType::ContractItem)
        throw CellError{"'" + rest + "' never stands on the board"};
    // The kind is not set for an item, so Cell has to start out as Kind::Item, which Matches and
    // SetHeldWeapon rely on.
    cell.type = *type;
    return cell;
}

void ReplaceBoard(const std::vector<std::string>& rowsTopFirst) {
    // The whole text is parsed before anything is removed, so a typing error leaves the old board
    // untouched.
    auto rows = ParseRows(rowsTopFirst, false);
    BattleData* data = BattleData::Instance();
    if (!data) throw CellError{"no battle"};
    // A copy, because RemoveQuietly takes entries out of the real list while this loop walks it.
    auto old = data->listOfAllItemObjectsOnTheMap;
    for (auto& ref : old) RemoveQuietly(ref.get());
    for (int line = 0; line < 6; ++line)
        for (int column = 0; column < 5; ++column) Create(column, 5 - line, rows[line][column]);
    Settle();
}

void PlaceOne(int column, int row, const std::string& text) {
    CheckTile(column, row);
    Cell cell = Parse(text, false);
    BattleData* data = BattleData::Instance();
    if (!data) throw CellError{"no battle"};
    RemoveQuietly(data->GetItemObjectAtThisCoordinate(column, row));
    Create(column, row, cell);
    Settle();
}

void SetHeldWeapon(const std::string& text) {
    BattleData* data = BattleData::Instance();
    BattleScreen* screen = BattleScreen::Instance();
    ItemCreator* creator = ItemCreator::Instance();
    if (!data || !screen || !creator) throw CellError{"no battle"};
    if (SceneObject* old = data->CharacterWeaponObject()) Destroy(old);
    // Cleared at once, so that BattleData does not point at the destroyed weapon if the text is
    // "none" or an error is thrown below.
    data->SetCharacterWeaponObject(nullptr);
    if (text == "none") return;
    Cell cell = Parse(text, false);
    // Stops ".", which parses as a closed tile; "_" and "*" were already refused by Parse.
    if (cell.kind != Cell::Kind::Item) throw CellError{"a held weapon is an item"};
    // Made off the board, then taken out of the board list and hung on the character.
    const int offBoard = -100;
    SceneObject* object = cell.health ? creator->CreateItemOfThisTypeAtThisPositionWithThisHealth(offBoard, offBoard, cell.type, *cell.health)
                                      : creator->CreateItemOfThisTypeAtThisPositionAndGenerateHealthForIt(offBoard, offBoard, cell.type);
    if (!object) throw CellError{"could not create the weapon " + text};
    // The creator listed it as a board item, and left there it would count as one while the
    // character holds it.
    data->RemoveItemObjectFromTheMapList(object);
    if (screen->characterWeaponHolder) object->SetParent(screen->characterWeaponHolder, false);
    // Replaces the off-board position with the holder's own origin.
    object->localPosition = {0, 0, 0};
    if (ItemNamesHolder* names = object->GetComponent<ItemNamesHolder>()) {
        if (names->shadow) names->shadow->SetActive(false);
        if (names->tileHolder) names->tileHolder->SetActive(false);
    }
    data->SetCharacterWeaponObject(object);
}

// Without a battle the answer is "_", the same as for an empty tile.
std::string DescribeTile(int column, int row) {
    BattleData* data = BattleData::Instance();
    return Describe(data ? data->GetItemAtThisCoordinate(column, row) : nullptr);
}

// On a bad tile or text why is filled and got left alone; on a plain mismatch got holds what
// stands there and why stays as it was. Callers need both to tell the two failures apart.
bool TileMatches(int column, int row, const std::string& text, std::string& got, std::string& why) {
    try {
        CheckTile(column, row);
        Cell cell = Parse(text, true);
        BattleData* data = BattleData::Instance();
        Item* item = data ? data->GetItemAtThisCoordinate(column, row) : nullptr;
        got = Describe(item);
        return Matches(cell, item);
    } catch (const CellError& error) {
        why = error.why;
        return false;
    }
}

std::string DescribeHeldWeapon() {
    BattleData* data = BattleData::Instance();
    SceneObject* weapon = data ? data->CharacterWeaponObject() : nullptr;
    Item* item = weapon ? weapon->GetComponent<Item>() : nullptr;
    return item ? Describe(item) : "none";
}

bool WeaponMatches(const std::string& text, std::string& why) {
    BattleData* data = BattleData::Instance();
    SceneObject* weapon = data ? data->CharacterWeaponObject() : nullptr;
    Item* item = weapon ? weapon->GetComponent<Item>() : nullptr;
    // Tested before Parse, which would take "none" for an item type.
    if (text == "none") return item == nullptr;
    try {
        Cell cell = Parse(text, true);
        // Without a weapon nothing but "none" matches, not even "_".
        return item && Matches(cell, item);
    } catch (const CellError& error) {
        why = error.why;
        return false;
    }
}

// An empty result means a match only if why was not set: text that cannot be parsed also returns
// no mismatches. Each entry pairs the place and expected text, as in "(0, 5) Sword1:2", with the
// description of what was found.
std::vector<Mismatch> CompareBoard(const std::vector<std::string>& rowsTopFirst, std::string& why) {
    std::vector<Mismatch> mismatches;
    try {
        auto rows = ParseRows(rowsTopFirst, true);
        BattleData* data = BattleData::Instance();
        for (int line = 0; line < 6; ++line)
            for (int column = 0; column < 5; ++column) {
                int row = 5 - line;
                Item* item = data ? data->GetItemAtThisCoordinate(column, row) : nullptr;
                if (!Matches(rows[line][column], item)) {
                    std::ostringstream place;
                    place << "(" << column << ", " << row << ") ";
                    // Cell does not keep its text, so the line is split again; ParseRows has made
                    // sure that it holds five cells.
                    mismatches.push_back({place.str() + Split(rowsTopFirst[line])[column], Describe(item)});
                }
            }
    } catch (const CellError& error) {
        why = error.why;
    }
    return mismatches;
}

}  // namespace board_cells
