/*
 * Resolves the item type generator through an installed function on each call; without one it
 * reports the asking place and answers null.
 */
#include "game/items/NewItemTypes.h"

#include "game/core/MissingPart.h"

namespace {
NewItemTypes::Finder finder = nullptr;
}  // namespace

void NewItemTypes::SetFinder(Finder newFinder) { finder = newFinder; }

NewItemTypes* NewItemTypes::Find(const char* place) {
    NewItemTypes* types = finder ? finder() : nullptr;
    if (!types) ReportMissingPartOnce(place, "item type generator");
    return types;
}
