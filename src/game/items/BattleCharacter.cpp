/*
 * Looks the character up through the installed finder; no finder and a finder that answers null
 * are reported alike, under the caller's place.
 */
#include "game/items/BattleCharacter.h"

#include "game/core/MissingPart.h"

namespace {
BattleCharacter::Finder finder = nullptr;
}  // namespace

void BattleCharacter::SetFinder(Finder newFinder) { finder = newFinder; }

BattleCharacter* BattleCharacter::Find(const char* place) {
    BattleCharacter* character = finder ? finder() : nullptr;
    if (!character) ReportMissingPartOnce(place, "character");
    return character;
}
