/*
 * Hands each posted notice straight to one installed function; while none is installed, the first
 * loss is logged and later ones are dropped silently.
 */
#include "game/progression/Notice.h"

#include "engine/Log.h"

namespace {
Notice::Shower shower = nullptr;
bool missingShowerLogged = false;
}  // namespace

void Notice::SetShower(Shower newShower) { shower = newShower; }

void Notice::Post(const Notice& notice) {
    if (shower) {
        shower(notice);
        return;
    }
    if (missingShowerLogged) return;
    missingShowerLogged = true;
    Log::Write("ERROR! no message queue shows notices; lost the notice \"" + notice.text + "\"");
}
