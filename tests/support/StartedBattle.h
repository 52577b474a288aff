#pragma once
// A headless game in its first battle, waiting for the player, with the character's health set
// so that tests do not depend on the character catalogue.
#include <gtest/gtest.h>

#include "app/sim/SimGame.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattleStateMachine.h"
#include "game/presentation/NamesHolder.h"
#include "game/ui/MenuManager.h"
#include "support/BoardQueries.h"

struct StartedBattle : ::testing::Test, BoardQueries {
    SimGame game;
    BattleStateMachine* machine = nullptr;

    void SetUp() override {
        game.Start();
        MenuManager::Instance()->chosenLevelID = 0;
        MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Instance()->battleScreen, false, Direction::NULL_);
        ASSERT_TRUE(game.Idle());
        data = BattleData::Instance();
        machine = BattleStateMachine::Instance();
        data->maxCharacterHealth = 30;
        data->SetCurrentCharacterHealth(30);
    }
};
