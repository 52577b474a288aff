// How long the battle's main paths take: one whole turn of each kind (a merge, a tap, a weapon's
// strike, a bomb), a recipe lookup, a scan of the board, building a level, starting the game, and
// a frame of a waiting battle (what the window pays sixty times a second).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/sim/BoardCells.h"
#include "app/sim/SimGame.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "game/alchemy/AlchemyRecipes.h"
#include "game/battle/BattleData.h"
#include "game/battle/LevelCreator.h"
#include "game/screens/BattleKeeper.h"
#include "game/screens/BattleSnapshot.h"
#include "game/presentation/NamesHolder.h"
#include "game/ui/MenuManager.h"

namespace {
// A started game in the first battle, waiting for the player.
struct Battle {
    SimGame game;
    Battle() {
        Random::Seed(7);
        // The saves of the player and of the battle in progress stay in memory: the turn is timed
        // without this machine's disk (the save benchmarks time the writing itself).
        game.savesInMemory = true;
        game.Start();
        MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Instance()->battleScreen, false, Direction::NULL_);
        game.Idle();
    }
    // Lays out the board (top row first) with the character at full health, and frees the old
    // board, so that the timed part is the turn alone.
    void Lay(const std::vector<std::string>& rowsTopFirst) {
        BattleData* data = BattleData::Instance();
        data->maxCharacterHealth = 99;
        data->SetCurrentCharacterHealth(99);
        board_cells::ReplaceBoard(rowsTopFirst);
        game.app().scene().FlushDestroyQueue();
        game.Idle();
    }
    void Tap(int column, int row) {
        Vector2 centre = game.BoardToScreen(column + 0.5f, row + 0.5f);
        game.Press(centre);
        game.Release(centre);
    }
    void Drag(int column, int row, int dc, int dr) {
        game.Press(game.BoardToScreen(column + 0.5f, row + 0.5f));
        game.Move(game.BoardToScreen(column + dc + 0.5f, row + dr + 0.5f));
        game.Release(game.BoardToScreen(column + dc + 0.5f, row + dr + 0.5f));
    }
};

// One whole turn: the board is laid out untimed, then the move and everything that follows it
// until the battle waits for the player again.
template <class Move>
void Turn(benchmark::State& state, const std::vector<std::string>& board, Move move) {
    Battle battle;
    for (auto _ : state) {
        state.PauseTiming();
        battle.Lay(board);
        state.ResumeTiming();
        move(battle);
        battle.game.Idle();
    }
}

// Two swords of 2 merged into one of 3; the emptied tile refills.
void BM_TurnAfterAMerge(benchmark::State& state) {
    Turn(state, std::vector<std::string>(6, "Sword1:2 HealingPotion:3 Sword1:2 HealingPotion:3 Sword1:2"),
         [](Battle& b) { b.Drag(0, 0, 1, 0); });
}
BENCHMARK(BM_TurnAfterAMerge)->Unit(benchmark::kMicrosecond);

// A potion drunk by a tap.
void BM_TurnAfterATap(benchmark::State& state) {
    Turn(state, std::vector<std::string>(6, "Stone:9 Stone:9 HealingPotion:3 Stone:9 Stone:9"), [](Battle& b) { b.Tap(2, 0); });
}
BENCHMARK(BM_TurnAfterATap)->Unit(benchmark::kMicrosecond);

// A sword of 3 dragged onto a skeleton of 2: the monster dies and leaves a coin.
void BM_TurnAfterAWeaponStrike(benchmark::State& state) {
    std::vector<std::string> board(5, "Stone:9 Stone:9 Stone:9 Stone:9 Stone:9");
    board.push_back("Sword1:3 Skeleton4:2 Stone:9 Stone:9 Stone:9");
    Turn(state, board, [](Battle& b) { b.Drag(0, 0, 1, 0); });
}
BENCHMARK(BM_TurnAfterAWeaponStrike)->Unit(benchmark::kMicrosecond);

// A common bomb tapped: its blast, the fall and the refill.
void BM_TurnAfterABomb(benchmark::State& state) {
    std::vector<std::string> board(5, "Stone:9 Stone:9 Stone:9 Stone:9 Stone:9");
    board.insert(board.begin(), "Stone:9 Coin:3 BombCommon:1 Sword1:1 Stone:9");
    Turn(state, board, [](Battle& b) { b.Tap(2, 5); });
}
BENCHMARK(BM_TurnAfterABomb)->Unit(benchmark::kMicrosecond);

// What a drag asks before it merges: the recipe of two items on the board.
void BM_RecipeLookup(benchmark::State& state) {
    Battle battle;
    battle.Lay(std::vector<std::string>(6, "Sword1:2 HealingPotion:3 Sword1:2 HealingPotion:3 Sword1:2"));
    BattleData* data = BattleData::Instance();
    SceneObject* first = data->GetItemObjectAtThisCoordinate(0, 0);
    SceneObject* second = data->GetItemObjectAtThisCoordinate(2, 0);
    for (auto _ : state) benchmark::DoNotOptimize(AlchemyRecipes::GetRecipeFromMergingThisObjects(first, second));
}
BENCHMARK(BM_RecipeLookup)->Unit(benchmark::kMicrosecond);

// Every tile of the board looked up by its coordinates, as the turn's steps do.
void BM_BoardScan(benchmark::State& state) {
    Battle battle;
    BattleData* data = BattleData::Instance();
    for (auto _ : state)
        for (int column = 0; column < 5; ++column)
            for (int row = 0; row < 6; ++row) benchmark::DoNotOptimize(data->GetItemObjectAtThisCoordinate(column, row));
}
BENCHMARK(BM_BoardScan)->Unit(benchmark::kMicrosecond);

void BM_BuildLevel(benchmark::State& state) {
    Battle battle;
    for (auto _ : state) {
        LevelCreator::Instance()->ClearLevelInstantlyAndCreateAndShowLevel(0);
        battle.game.Frames(1);  // the old board is freed at the end of the frame
    }
}
BENCHMARK(BM_BuildLevel)->Unit(benchmark::kMicrosecond);

// The whole scene built and its first frame run, as every bot battle starts (pictures painted in
// code are painted once per process, so after the first round this is a warm start; the cold
// start of the real game is timed by bench/start_ratio.sh).
void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        SimGame game;
        game.Start();
        game.Frames(1);
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMicrosecond);

// What the keeper pays at the end of a turn to save the battle in progress (in memory): the
// battle taken, its file written, the journal appended. Alike at the first turn and the thousandth.
// The battle changes between two saves, as it does from one turn to the next.
void BM_SaveTheBattleInProgress(benchmark::State& state) {
    Battle battle;
    BattleKeeper* keeper = BattleKeeper::Instance();
    BattleData* data = BattleData::Instance();
    for (auto _ : state) {
        ++data->numberOfTurnsSinceBattleStart;
        keeper->SaveTheBattleIfItWaits();
    }
}
BENCHMARK(BM_SaveTheBattleInProgress)->Unit(benchmark::kMicrosecond);

// The same battle written again, with only the numbers drawn since (the board's last animations
// draw some after the turn's save) or the app going to the background.
void BM_SaveTheUnchangedBattleAgain(benchmark::State& state) {
    Battle battle;
    BattleKeeper* keeper = BattleKeeper::Instance();
    for (auto _ : state) {
        Random::value();
        keeper->SaveTheBattleIfItWaits();
    }
}
BENCHMARK(BM_SaveTheUnchangedBattleAgain)->Unit(benchmark::kMicrosecond);

// Its parts: the battle taken (the random source's state in words among it), and put into words.
void BM_TakeTheBattle(benchmark::State& state) {
    Battle battle;
    for (auto _ : state) benchmark::DoNotOptimize(BattleSnapshot::Take());
}
BENCHMARK(BM_TakeTheBattle)->Unit(benchmark::kMicrosecond);

void BM_BattleInWords(benchmark::State& state) {
    Battle battle;
    const BattleSnapshot snapshot = BattleSnapshot::Take();
    for (auto _ : state) benchmark::DoNotOptimize(snapshot.ToJsonText());
}
BENCHMARK(BM_BattleInWords)->Unit(benchmark::kMicrosecond);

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
