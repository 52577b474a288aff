// The simulator's clock jumps over frames in which nothing but clocks move. These battles are
// played twice, once frame by frame and once with the jumps, and after every move the whole scene
// (every object's flags and transform, every picture's and text's colour and text, the game
// clock) must be the same to the last bit. (Particles are left out: their cosmetic dice run on
// from one game to the next in the process.)
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/SimGame.h"
#include "engine/Random.h"
#include "engine/Renderers.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "game/battle/BattleData.h"
#include "game/presentation/NamesHolder.h"
#include "game/progression/GameData.h"
#include "game/ui/MenuManager.h"

namespace {
void Put(std::ostringstream& out, float value) {
    char text[32];
    std::snprintf(text, sizeof text, " %a", static_cast<double>(value));
    out << text;
}

std::string Snapshot(Scene& scene) {
    std::ostringstream out;
    out << Time::frameCount();
    Put(out, static_cast<float>(Time::timeAsDouble()));
    out << " " << Time::timeAsDouble() << "\n";
    scene.ForEachObject([&](SceneObject* object) {
        out << object->name << (object->activeSelf() ? " on" : " off");
        for (float v : {object->localPosition.x, object->localPosition.y, object->localPosition.z, object->localScale.x,
                        object->localScale.y, object->localScale.z, object->localRotation.z, object->localRotation.w})
            Put(out, v);
        if (auto* sprite = object->GetComponent<SpriteRenderer>())
            for (float v : {sprite->color.r, sprite->color.g, sprite->color.b, sprite->color.a}) Put(out, v);
        if (auto* text = object->GetComponent<TextMesh>()) {
            out << " '" << text->text << "'";
            for (float v : {text->color.r, text->color.g, text->color.b, text->color.a}) Put(out, v);
        }
        out << "\n";
    });
    return out.str();
}

// A seeded battle of taps and drags anywhere on the board (the game refuses what it must), with a
// wait now and then; one snapshot after each move has played out.
std::vector<std::string> PlayBattle(bool headlessClock, uint64_t seed, int level, int moves) {
    SimGame game;
    game.headlessClock = headlessClock;
    Random::Seed(seed);
    game.Start();
    MenuManager::Instance()->chosenLevelID = level;
    MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Instance()->battleScreen, false, Direction::NULL_);
    std::mt19937 choices(static_cast<uint32_t>(seed));
    std::vector<std::string> snapshots;
    for (int move = 0; move < moves; ++move) {
        EXPECT_TRUE(game.Idle());
        snapshots.push_back(Snapshot(game.app().scene()));
        if (BattleData::Instance()->battleState == BattleState::SHOWING_GAME_OVER_PANEL) break;
        int column = static_cast<int>(choices() % 5), row = static_cast<int>(choices() % 6);
        int kind = static_cast<int>(choices() % 6);
        float x = column + 0.5f, y = row + 0.5f;
        game.Press(game.BoardToScreen(x, y));
        if (kind < 4) {
            const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (int step = 1; step <= 3; ++step)
                game.Move(game.BoardToScreen(x + steps[kind][0] * step / 3.0f, y + steps[kind][1] * step / 3.0f));
            game.Release(game.BoardToScreen(x + steps[kind][0], y + steps[kind][1]));
        } else {
            game.Release(game.BoardToScreen(x, y));
        }
        if (kind == 5) {
            EXPECT_TRUE(game.Wait(0.75f));
        }
    }
    // The game-over panel and the pay-out run on to their end, too.
    EXPECT_TRUE(game.Wait(3.0f));
    snapshots.push_back(Snapshot(game.app().scene()));
    return snapshots;
}

void ExpectTheSameBattle(uint64_t seed, int level, int moves) {
    std::vector<std::string> stepped = PlayBattle(false, seed, level, moves);
    std::vector<std::string> jumped = PlayBattle(true, seed, level, moves);
    ASSERT_EQ(stepped.size(), jumped.size()) << "seed " << seed;
    for (size_t i = 0; i < stepped.size(); ++i) ASSERT_EQ(stepped[i], jumped[i]) << "seed " << seed << ", after move " << i;
}
}  // namespace

TEST(HeadlessClock, BattlesComeOutTheSameAsFrameByFrameToTheLastBit) {
    ExpectTheSameBattle(11, 0, 60);
    ExpectTheSameBattle(3, 4, 60);
    ExpectTheSameBattle(5, 2, 60);
}

TEST(HeadlessClock, JumpsOverMostFramesOfAWaitingBattle) {
    SimGame game;
    Random::Seed(7);
    game.Start();
    MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Instance()->battleScreen, false, Direction::NULL_);
    ASSERT_TRUE(game.Idle());
    // By then every item plays its idle animation and the music has faded in (in fixed steps).
    ASSERT_TRUE(game.Wait(8));
    // The idle animations loop, yet twelve seconds of a waiting battle need few real frames.
    uint64_t before = Time::frameCount();
    long skipped = 0, real = 0;
    while (Time::timeAsDouble() < 20) {
        long jumped = game.app().SkipQuietFrames(game.frameTime, 1000000, [](double after) { return after <= 20; });
        skipped += jumped;
        game.Frames(1);
        ++real;
    }
    EXPECT_EQ(Time::frameCount() - before, static_cast<uint64_t>(skipped + real));
    EXPECT_GT(skipped, 50 * real);
}
