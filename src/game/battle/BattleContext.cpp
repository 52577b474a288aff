/*
 * Each accessor hands its reference to one shared template, which returns the live object or
 * reports the gap and returns null, so callers must test the result before using it.
 */
#include "game/battle/BattleContext.h"

#include "game/core/MissingPart.h"

namespace {
template <class T>
T* Required(const Ref<T>& part, const char* place, const char* partName) {
    // Read afresh on each call, so a part destroyed in between is noticed.
    if (T* found = part.get()) return found;
    ReportMissingPartOnce(place, partName);
    return nullptr;
}
}  // namespace

BattleData* BattleContext::Data(const char* place) const { return Required(data, place, "battle data"); }

BattleStateMachine* BattleContext::Machine(const char* place) const {
    return Required(machine, place, "state machine");
}

ItemCreator* BattleContext::Creator(const char* place) const { return Required(itemCreator, place, "item creator"); }

BattleScreen* BattleContext::Screen(const char* place) const { return Required(screen, place, "battle screen"); }
