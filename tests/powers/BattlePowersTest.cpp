// The battle's power buttons as the scene places them, the targets each power marks on the
// board, and the long press that opens the power information.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "engine/Renderers.h"
#include "game/core/BattleScreen.h"
#include "game/items/ItemNamesHolder.h"
#include "game/powers/BattlePower.h"
#include "game/powers/BattlePowerLogic.h"
#include "game/localisation/ScreenElements.h"
#include "game/progression/GameData.h"
#include "game/screens/BattlePowerInfoPanel.h"
#include "support/StartedBattle.h"

namespace {
using Tiles = std::set<std::pair<int, int>>;

// Each test starts from the battle that StartedBattle sets up, drives the powers through
// BattlePowerLogic, and reads the outcome from the scene objects' active flags and from the battle
// state.
struct BattlePowersTest : StartedBattle {
    BattlePowerLogic* logic = nullptr;
    void SetUp() override {
        // The base set-up has to come first so that the battle exists when the instance is
        // fetched. The pointer is taken once and used again after NewBattleWith, so the tests rely
        // on the screen switch keeping the same instance.
        StartedBattle::SetUp();
        logic = BattlePowerLogic::Instance();
    }

    // Selects exactly these powers (unlocked) and builds a new battle.
    void NewBattleWith(const std::vector<int>& powers) {
        GameData* player = GameData::Instance();
        // Refilling the list drops the previous call's selection and limits ids to 0 to 19.
        // Unlocks are not reset, so they add up over several calls.
        player->powerIsSelected.assign(20, false);
        for (int id : powers) {
            player->powerUnlocked[static_cast<size_t>(id)] = true;
            player->powerIsSelected[static_cast<size_t>(id)] = true;
        }
        // The selection must be complete before this switch, because the new battle fills its
        // slots from it.
        MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Instance()->battleScreen, false, Direction::NULL_);
        // A failed ASSERT here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(game.Idle());
    }

    // Walks all 5 columns and 6 rows and reads each tile's own flag. Returning a set lets a test
    // compare the exact marks, so a stray one fails as surely as a missing one.
    Tiles Highlighted() const {
        Tiles tiles;
        for (int column = 0; column < 5; ++column)
            for (int row = 0; row < 6; ++row)
                if (auto* parts = At(column, row)->GetComponent<ItemNamesHolder>(); parts->tileFlashingLayerForPowerActivation->activeSelf())
                    tiles.insert({column, row});
        return tiles;
    }
    // The arrow's angle on a tile, or -1 where none shows.
    float ArrowAt(int column, int row) const {
        SceneObject* arrow = At(column, row)->GetComponent<ItemNamesHolder>()->tileDirectionArrowHolder;
        if (!arrow->activeSelf()) return -1;
        const Quaternion& q = arrow->localRotation;
        // For a turn about z alone, q.z is sin(a/2) and q.w is cos(a/2), so twice the arctangent
        // gives the angle back.
        float degrees = 2 * std::atan2(q.z, q.w) * 180.0f / 3.14159265f;
        // A quarter turn clockwise comes out as -90 and is returned as 270. The half degree of
        // slack keeps a rounding error just below 0 from becoming almost 360, and a visible arrow
        // can never return -1.
        return degrees < -0.5f ? degrees + 360 : degrees;
    }
};

TEST_F(BattlePowersTest, SlotsTakeTheLowestSelectedPowersAndTheInformationButtonTakesTheFirstFreeSlot) {
    struct Case {
        std::vector<int> selected;
        std::vector<int> inSlots;
        int infoSlot;  // -1: no free slot
    };
    // With 8, 0, 5 and 3 selected, the three slots take 0, 3 and 5; 8 is left out and no slot
    // remains for the button.
    const Case cases[] = {
        {{}, {}, 0},
        {{4, 2}, {2, 4}, 2},
        {{8, 0, 5, 3}, {0, 3, 5}, -1},
        {{6}, {6}, 1},
    };
    for (const Case& c : cases) {
        NewBattleWith(c.selected);
        for (int slot = 0; slot < 3; ++slot) {
            BattlePower* power = logic->BattlePowerInSlot(slot);
            bool filled = static_cast<size_t>(slot) < c.inSlots.size();
            // Checks filled and empty slots alike, and stops the test before a null power could be
            // dereferenced below.
            ASSERT_EQ(power != nullptr, filled) << "slot " << slot;
            if (filled) {
                EXPECT_EQ(power->powerID, c.inSlots[static_cast<size_t>(slot)]);
                EXPECT_EQ(power->gameObject()->parent(), logic->powerPlaceholderArray[static_cast<size_t>(slot)]);
                EXPECT_TRUE(power->gameObject()->activeInHierarchy());
            }
            // The placeholders' own pictures are hidden in battle.
            EXPECT_FALSE(logic->powerPlaceholderArray[static_cast<size_t>(slot)]->GetComponent<SpriteRenderer>()->enabled());
        }
        EXPECT_EQ(logic->powerInfoButton->activeSelf(), c.infoSlot >= 0);
        if (c.infoSlot >= 0) {
            EXPECT_EQ(logic->powerInfoButton->parent(), logic->powerPlaceholderArray[static_cast<size_t>(c.infoSlot)]);
        }
    }
}

TEST_F(BattlePowersTest, TargetedPowersMarkTheirTargetsAndTheTapClearsTheMarks) {
    // The last string is row 0, so the zombie is at (0, 0), the sword at (3, 0), the coin at (0,
    // 1) and the bones at (1, 1).
    Board({
        ". . . . .",
        ". . . . .",
        ". . . . .",
        ". . . . .",
        "Coin:2 Bones:1 . . .",
        "Zombie1:9 . . Sword1:1 .",
    });
    // Monsters for the lightning and the kill, coins for the explosion, and for the
    // transmutation the opened items beside an opened item (the sword has none).
    const std::pair<int, Tiles> cases[] = {
        {2, {{0, 0}}}, {6, {{0, 0}}}, {8, {{0, 1}}}, {7, {{0, 1}, {1, 1}}}};
    // Each power is activated while the one before is still pending, so the exact comparison also
    // proves that the earlier marks went: after power 6 marked (0, 0), power 8 must show only (0,
    // 1).
    for (const auto& [power, expected] : cases) {
        ASSERT_TRUE(logic->ThisPowerWasActivatedByClickingOnIt(power));
        EXPECT_EQ(data->battleState, BattleState::WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_PENDING);
        EXPECT_EQ(Highlighted(), expected) << "power " << power;
        EXPECT_TRUE(BattleScreen::Instance()->topPowerTextGroup->activeSelf());
    }
    // Power 7 is the one still pending, and the sword is not among its marks; a tap on an unmarked
    // tile must clear them too.
    logic->ClickOnAnItemWhenPowerIsPending(At(3, 0));
    EXPECT_TRUE(Highlighted().empty());
    EXPECT_FALSE(BattleScreen::Instance()->topPowerTextGroup->activeSelf());
    EXPECT_EQ(data->battleState, BattleState::INTERACTING_WITH_ITEM_AFTER_CLICK);
}

TEST_F(BattlePowersTest, TheShiftShowsArrowsOutOfTheEdgesWithTheSidewaysOnesInTheCorners) {
    ClosedBoard();
    ASSERT_TRUE(logic->ThisPowerWasActivatedByClickingOnIt(4));
    // Corners belong to two edges: (0, 5) could point up at 0 or left at 90, and 90 is expected.
    // The last two tiles are inner ones without an arrow.
    const struct {
        int column, row;
        float degrees;
    } cases[] = {{2, 5, 0}, {2, 0, 180}, {4, 3, 270}, {0, 3, 90}, {0, 5, 90}, {4, 5, 270}, {0, 0, 90}, {4, 0, 270}, {2, 2, -1}, {1, 4, -1}};
    for (const auto& c : cases) EXPECT_NEAR(ArrowAt(c.column, c.row), c.degrees, 0.5f) << c.column << ", " << c.row;
    logic->ClickOnAnItemWhenPowerIsPending(At(2, 2));
    EXPECT_FLOAT_EQ(ArrowAt(2, 5), -1);
    // An inner tile stores no shift.
    EXPECT_FALSE(data->rowOrColumnPendingData.has_value());
}

TEST_F(BattlePowersTest, ALongPressOpensTheInformationWithThatPowerMarked) {
    // Powers 0 and 1 fill slots 0 and 1, so the pressed power should be the panel's second row and
    // the third row has nothing to show.
    NewBattleWith({0, 1});
    BattlePower* second = logic->BattlePowerInSlot(1);
    ASSERT_NE(second, nullptr);
    SceneObject* panelObject = NamesHolder::Instance()->battleScreenPowerInfoPanel;
    auto* panel = panelObject->GetComponent<BattlePowerInfoPanel>();
    EXPECT_FALSE(panelObject->activeSelf());
    second->MouseDownOnThisPower();
    // The press is held across both waits: closed after 0.9 s and open after 1.1 s in total puts
    // the threshold between the two.
    game.Wait(0.9f);
    EXPECT_FALSE(panelObject->activeSelf());
    game.Wait(0.2f);
    ASSERT_TRUE(panelObject->activeSelf());
    ASSERT_EQ(panel->rows.size(), 3u);
    EXPECT_FALSE(panel->rows[0].markFrame->activeSelf());
    EXPECT_TRUE(panel->rows[1].markFrame->activeSelf());
    EXPECT_FALSE(panel->rows[2].holder->activeSelf());
    EXPECT_EQ(ScreenElements::GetText(panel->rows[1].nameText), ScreenElements::Translate("power_openLockedTiles"));
    EXPECT_EQ(ScreenElements::GetText(panel->rows[1].valuesText),
              ScreenElements::Translate("strength") + ": 1   " + ScreenElements::Translate("reload") + ": 14");
    // Letting go after a long press must leave the counter at 14, the same reload value the row
    // shows.
    second->MouseUpOnThisPower();
    EXPECT_EQ(second->currentCounter, 14);
    panel->Close();
    EXPECT_FALSE(panelObject->activeSelf());
}
}  // namespace
