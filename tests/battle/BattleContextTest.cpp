#include <gtest/gtest.h>

#include <string>

#include "engine/EngineFixture.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "game/battle/BattleContext.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattleStateMachine.h"

namespace {
struct BattleContextTest : ::testing::Test, EngineFixture {
    static int LinesWith(const std::string& text) {
        int count = 0;
        for (const std::string& line : Log::Lines())
            if (line.find(text) != std::string::npos) ++count;
        return count;
    }
};
}  // namespace

// A missing part answers null and says so once for each place that asks, however often it asks.
TEST_F(BattleContextTest, AMissingPartIsLoggedOncePerPlace) {
    const BattleContext battle;
    EXPECT_EQ(battle.Data("Powers::Heal"), nullptr);
    EXPECT_EQ(battle.Data("Powers::Heal"), nullptr);
    EXPECT_EQ(battle.Data("Powers::Shift"), nullptr);
    EXPECT_EQ(battle.Machine("Powers::Heal"), nullptr);
    EXPECT_EQ(LinesWith("ERROR! Powers::Heal: the battle has no battle data"), 1);
    EXPECT_EQ(LinesWith("ERROR! Powers::Shift: the battle has no battle data"), 1);
    EXPECT_EQ(LinesWith("ERROR! Powers::Heal: the battle has no state machine"), 1);
}

// A part handed over is answered without a word, and a destroyed one counts as missing.
TEST_F(BattleContextTest, AHandedOverPartIsAnsweredUntilItIsDestroyed) {
    SceneObject* managers = NewSceneObject("Managers");
    BattleContext battle;
    battle.data = managers->AddComponent<BattleData>();
    EXPECT_EQ(battle.Data("Powers::Poison"), battle.data.get());
    EXPECT_TRUE(Log::Lines().empty());
    Destroy(managers);
    Frames(1);
    EXPECT_EQ(battle.Data("Powers::Poison"), nullptr);
    EXPECT_EQ(LinesWith("ERROR! Powers::Poison: the battle has no battle data"), 1);
}
