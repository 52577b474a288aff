/*
 * Hands out whatever the installed finder returns, asking it afresh on every call; without a
 * finder, callers get null and one log line.
 */
#include "game/core/BattleEffects.h"

#include "engine/Log.h"

namespace {
BattleEffects::Finder finder = nullptr;
bool missingFinderLogged = false;
}  // namespace

void BattleEffects::SetFinder(Finder newFinder) { finder = newFinder; }

BattleEffects* BattleEffects::Find() {
    if (finder) return finder();
    if (!missingFinderLogged) {
        missingFinderLogged = true;
        Log::Write("ERROR! no visual effects are installed; the board shows no effects");
    }
    return nullptr;
}
