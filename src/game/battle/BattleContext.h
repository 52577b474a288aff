#pragma once
// The parts of the one battle: its record, its state machine, the item creator and the battle
// screen. The scene hands a context to what acts on the battle when it is built, in place of a
// lookup of each part at every use. A part that must be there and is not is logged once for each
// place that asks for it ("ERROR! <place>: the battle has no <part>"), never passed over silently.
#include "engine/Object.h"

class BattleData;
class BattleStateMachine;
class BattleScreen;
class ItemCreator;

class BattleContext {
public:
    Ref<BattleData> data;
    Ref<BattleStateMachine> machine;
    Ref<ItemCreator> itemCreator;
    Ref<BattleScreen> screen;

    // Each is null when the part is missing (or already destroyed), after the log line.
    BattleData* Data(const char* place) const;
    BattleStateMachine* Machine(const char* place) const;
    ItemCreator* Creator(const char* place) const;
    BattleScreen* Screen(const char* place) const;
};
