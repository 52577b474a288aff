#include "game/battle/BattleContext.h"

#include <set>
#include <string>
#include <utility>

#include "engine/Log.h"

namespace {
template <class T>
T* Required(const Ref<T>& part, const char* place, const char* partName) {
    if (T* found = part.get()) return found;
    static std::set<std::pair<std::string, std::string>> reported;
    if (reported.emplace(place, partName).second)
        Log::Write(std::string("ERROR! ") + place + ": the battle has no " + partName);
    return nullptr;
}
}  // namespace

BattleData* BattleContext::Data(const char* place) const { return Required(data, place, "battle data"); }

BattleStateMachine* BattleContext::Machine(const char* place) const {
    return Required(machine, place, "state machine");
}

ItemCreator* BattleContext::Creator(const char* place) const { return Required(itemCreator, place, "item creator"); }

BattleScreen* BattleContext::Screen(const char* place) const { return Required(screen, place, "battle screen"); }
