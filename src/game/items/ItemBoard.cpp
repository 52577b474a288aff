/*
 * Looks the battle record up through the installed function on each call, so no pointer to it is
 * cached.
 */
#include "game/items/ItemBoard.h"

#include "game/core/MissingPart.h"

namespace {
ItemBoard::Finder finder = nullptr;
}  // namespace

void ItemBoard::SetFinder(Finder newFinder) { finder = newFinder; }

ItemBoard* ItemBoard::Find(const char* place) {
    ItemBoard* board = finder ? finder() : nullptr;
    if (!board) ReportMissingPartOnce(place, "battle data");
    return board;
}
