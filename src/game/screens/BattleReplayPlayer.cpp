/*
 * Puts a recorded part's starting state into the game and then feeds it the recorded frames. Begin
 * comes first and must succeed; after that the caller repeats NextFrame, running the frame, and
 * AfterFrame until Done. Frame times and events are two lists with a cursor each, next_ and
 * nextEvent_, matched by the frame number an event carries.
 */
#include "game/screens/BattleReplayPlayer.h"

#include "engine/Random.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattleStateMachine.h"
#include "game/presentation/EffectRandom.h"
#include "game/presentation/NamesHolder.h"
#include "game/progression/GameData.h"
#include "game/progression/GameDataDefaults.h"
#include "game/progression/SerializedGameData.h"
#include "game/screens/BattleKeeper.h"
#include "game/ui/MenuManager.h"

bool BattleReplayPlayer::Begin(std::string& why) {
    GameData* data = GameData::Instance();
    MenuManager* menus = MenuManager::Instance();
    NamesHolder* names = NamesHolder::Instance();
    BattleKeeper* keeper = BattleKeeper::Instance();
    if (!data || !menus || !names || !keeper) {
        why = "the game is not built";
        return false;
    }
    SerializedGameData record;
    if (!SerializedGameData::Deserialize(part_.playerRecord, record, why)) {
        why = "the player record of the replay cannot be read: " + why;
        return false;
    }
    GameDataDefaults::PadArraysToGameSizes(record);
    data->CopyDataFromSerializedData(record);
    EffectRandom::SetState(part_.effectRandomState);
    if (!Random::SetState(part_.randomState)) {
        why = "the replay's random state cannot be used";
        return false;
    }
    // A part marked SavedBattle that holds no snapshot is begun from its levelID like a built
    // level.
    if (part_.start == ReplayPart::Start::SavedBattle && part_.battle) keeper->ContinueThisBattleOnArrival(*part_.battle);
    menus->chosenLevelID = part_.levelID;
    menus->SwitchScreenToThis(names->battleScreen, false, Direction::NULL_);
    return true;
}

void BattleReplayPlayer::PlayOnAScreenOf(int width, int height) {
    // A recorded size of 0 leaves the scale at 1. Recorded 400 wide and played 800 wide, scaleX_
    // is 2 and a touch at x 100 is queued at 200.
    if (part_.screenWidth > 0) scaleX_ = static_cast<float>(width) / static_cast<float>(part_.screenWidth);
    if (part_.screenHeight > 0) scaleY_ = static_cast<float>(height) / static_cast<float>(part_.screenHeight);
}

float BattleReplayPlayer::NextFrame() {
    // Events must be sorted by frame: the loop stops at the first one that belongs to another
    // frame.
    for (; nextEvent_ < part_.events.size() && part_.events[nextEvent_].frame == static_cast<int64_t>(next_); ++nextEvent_) {
        const ReplayEvent& event = part_.events[nextEvent_];
        Input::Queue({event.kind, {event.x * scaleX_, event.y * scaleY_}});
    }
    // Precondition: Done() is false, as the index is not checked here.
    return part_.frameTimes[next_];
}

void BattleReplayPlayer::AfterFrame() {
    // The live battle began within its first frame; the machine is left as that frame left it.
    if (next_ == 0) {
        if (BattleStateMachine* machine = BattleStateMachine::Instance()) {
            machine->programExecutionTimer = part_.executionTimerAfterFirstFrame;
            machine->programVisualsTimer = part_.visualsTimerAfterFirstFrame;
        }
        if (BattleData* data = BattleData::Instance()) data->battleState = part_.stateAfterFirstFrame;
    }
    ++next_;
}
