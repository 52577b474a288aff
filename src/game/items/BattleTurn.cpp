/*
 * Asks the installed finder on each call and keeps no pointer to the turn, so callers must handle
 * null.
 */
#include "game/items/BattleTurn.h"

#include "game/core/MissingPart.h"

namespace {
BattleTurn::Finder finder = nullptr;
}  // namespace

void BattleTurn::SetFinder(Finder newFinder) { finder = newFinder; }

BattleTurn* BattleTurn::Find(const char* place) {
    BattleTurn* turn = finder ? finder() : nullptr;
    if (!turn) ReportMissingPartOnce(place, "state machine");
    return turn;
}
