// How long the battle's main paths take: building a level, one turn after a merge, and a frame of
// a waiting battle (what the window pays sixty times a second).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/sim/BoardCells.h"
#include "app/sim/SimGame.h"
#include "engine/Random.h"
#include "game/battle/BattleData.h"
#include "game/battle/LevelCreator.h"
#include "game/presentation/NamesHolder.h"
#include "game/ui/MenuManager.h"

namespace {
// A started game in the first battle, waiting for the player.
struct Battle {
    SimGame game;
    Battle() {
        Random::Seed(7);
        game.Start();
        MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Instance()->battleScreen, false, Direction::NULL_);
        game.Idle();
    }
};

void BM_BuildLevel(benchmark::State& state) {
    Battle battle;
    for (auto _ : state) {
        LevelCreator::Instance()->ClearLevelInstantlyAndCreateAndShowLevel(0);
        battle.game.Frames(1);  // the old board is freed at the end of the frame
    }
}
BENCHMARK(BM_BuildLevel)->Unit(benchmark::kMicrosecond);

// A merge and the whole turn that follows, until the battle waits again.
void BM_TurnAfterAMerge(benchmark::State& state) {
    Battle battle;
    const std::vector<std::string> board(6, "Sword1:2 HealingPotion:3 Sword1:2 HealingPotion:3 Sword1:2");
    for (auto _ : state) {
        state.PauseTiming();
        board_cells::ReplaceBoard(board);
        state.ResumeTiming();
        SimGame& game = battle.game;
        game.Press(game.BoardToScreen(0.5f, 0.5f));
        game.Move(game.BoardToScreen(1.5f, 0.5f));
        game.Release(game.BoardToScreen(1.5f, 0.5f));
        game.Idle();
    }
}
BENCHMARK(BM_TurnAfterAMerge)->Unit(benchmark::kMicrosecond);

void BM_WaitingFrame(benchmark::State& state) {
    Battle battle;
    for (auto _ : state) battle.game.Frames(1);
}
BENCHMARK(BM_WaitingFrame)->Unit(benchmark::kMicrosecond);

// The same frame with the drawing list collected, as the window does before it draws.
void BM_WaitingFrameWithDrawing(benchmark::State& state) {
    Battle battle;
    for (auto _ : state) battle.game.app().Frame(1.0f / 60.0f, true);
}
BENCHMARK(BM_WaitingFrameWithDrawing)->Unit(benchmark::kMicrosecond);
}  // namespace
