// What an item does when a part of the battle it acts on is missing: it leaves the battle alone
// and says which of its operations found the part missing, once however often it asks.
#include <gtest/gtest.h>

#include "game/core/ItemType.h"
#include "game/items/BattleTurn.h"
#include "game/items/ItemBoard.h"
#include "support/BoardFixture.h"
#include "support/LogLines.h"

namespace {
struct BattleParts : ::testing::Test, ItemFixture {
    // The scene's own parts again for the tests after this one.
    ~BattleParts() override { InstallGameServices(); }
};

TEST_F(BattleParts, APotionDrunkWithoutABattleRecordHealsNothingAndSaysWhereOnce) {
    data->maxCharacterHealth = 10;
    data->SetCurrentCharacterHealth(4);
    SceneObject* first = CreateWithHealth(0, 0, ItemType::HealingPotion, 3);
    SceneObject* second = CreateWithHealth(1, 0, ItemType::HealingPotion, 3);
    ItemBoard::SetFinder([]() -> ItemBoard* { return nullptr; });
    Log::Clear();

    ItemOf(first)->ClickOnThisItem();
    ItemOf(second)->ClickOnThisItem();

    EXPECT_EQ(data->CurrentCharacterHealth(), 4);
    EXPECT_EQ(CountLogLines("ERROR! HealTheCharacter in Potions.cpp: the battle has no battle data"), 1);
}

TEST_F(BattleParts, AnItemTappedWithoutAStateMachineStaysAndSaysWhereOnce) {
    SceneObject* first = CreateWithHealth(0, 0, ItemType::HealingPotion, 3);
    SceneObject* second = CreateWithHealth(1, 0, ItemType::HealingPotion, 3);
    BattleTurn::SetFinder(nullptr);
    Log::Clear();

    ItemOf(first)->ClickOnThisItem();
    ItemOf(second)->ClickOnThisItem();
    Frames(1);

    EXPECT_EQ(data->GetItemObjectAtThisCoordinate(0, 0), first);
    EXPECT_EQ(data->GetItemObjectAtThisCoordinate(1, 0), second);
    EXPECT_EQ(CountLogLines("ERROR! Item::ClickOnThisItem: the battle has no state machine"), 1);
}
}  // namespace
