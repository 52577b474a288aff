/*
 * Holds the one finder through which callers reach the asset catalogue; until it is set, lookups
 * return null and log only once.
 */
#include "game/core/BattleAssets.h"

#include "engine/Log.h"

namespace {
BattleAssets::Finder finder = nullptr;
bool missingFinderLogged = false;
}  // namespace

void BattleAssets::SetFinder(Finder newFinder) { finder = newFinder; }

BattleAssets* BattleAssets::Find() {
    if (finder) return finder();
    if (!missingFinderLogged) {
        missingFinderLogged = true;
        Log::Write("ERROR! no asset catalogue is installed; the board has no pictures");
    }
    return nullptr;
}
