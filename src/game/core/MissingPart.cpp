/*
 * Remembers each pair of place and part for the whole run, so one place can still report two
 * different parts.
 */
#include "game/core/MissingPart.h"

#include <set>
#include <string>
#include <utility>

#include "engine/Log.h"

void ReportMissingPartOnce(const char* place, const char* part) {
    static std::set<std::pair<std::string, std::string>> reported;
    if (reported.emplace(place, part).second) Log::Write(std::string("ERROR! ") + place + ": the battle has no " + part);
}
