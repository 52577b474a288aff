// Notices in the real scene: each one appears in the window, leaves by its own hide clip, and
// the next follows; a long press on a battle item opens the information panel.
#include "engine/Assets.h"
#include "game/alchemy/AlchemySaveData.h"
#include "game/screens/GenericMessagPanel.h"
#include "game/screens/ItemInfoPanel.h"
#include "game/ui/MessageManager.h"
#include "screens/MenuScreensFixture.h"
#include "support/StartedBattle.h"

namespace {
TEST_F(MenuScreens, NoticesAppearInTheWindowOneAfterAnother) {
    MessageManager* messages = MessageManager::Instance();
    AlchemySaveData::Instance()->UnlockThisRecipeIfItIsNotUnlocked(
        Recipe(ItemType::Sword1, ItemType::Sword1, ItemType::Sword2, HealthMergeType::Sum, RecipeType::Weapon, 99), 0);
    MessageData generic;
    generic.messageText = "second";
    messages->ShowMessage(generic);
    game.Frames(1);
    ASSERT_TRUE(messages->recipeMessagePanel->activeInHierarchy());
    EXPECT_FALSE(messages->genericMessagePanel->activeInHierarchy());
    // The recipe notice stays 2 s, then its hide clip hands over to the next notice.
    game.Wait(1.9f);
    EXPECT_TRUE(messages->recipeMessagePanel->activeInHierarchy());
    game.Wait(0.5f);
    EXPECT_FALSE(messages->recipeMessagePanel->activeInHierarchy());
    EXPECT_TRUE(messages->genericMessagePanel->activeInHierarchy());
    auto* panel = messages->genericMessagePanel->GetComponent<GenericMessagPanel>();
    EXPECT_EQ(TextOf(panel->messageText), "second");
    // Without a picture (a failed save's notice) the text stands in the middle of the panel.
    EXPECT_FALSE(panel->imageSpriteObject->activeSelf());
    EXPECT_FLOAT_EQ(panel->messageText->localPosition.x, 0);
    MessageData pictured;
    pictured.messageText = "third";
    pictured.spriteForGenericMessage = Assets::LoadSprite("Textures/Items/Coin");
    messages->ShowMessage(pictured);
    game.Wait(3.0f);
    // Beside a picture the text moves clear of it again.
    ASSERT_TRUE(messages->genericMessagePanel->activeInHierarchy());
    EXPECT_EQ(TextOf(panel->messageText), "third");
    EXPECT_TRUE(panel->imageSpriteObject->activeSelf());
    EXPECT_GT(panel->messageText->localPosition.x, 0);
    EXPECT_FLOAT_EQ(panel->messageText->localPosition.x, panel->textXBesidePicture);
    game.Wait(3.0f);
    EXPECT_FALSE(messages->genericMessagePanel->activeInHierarchy());
    EXPECT_TRUE(messages->pendingMessageList.empty());
}

struct BattleInformation : StartedBattle {};

TEST_F(BattleInformation, ALongPressOnAnItemOpensItsInformation) {
    Board({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "Sword1:2 . . . ."});
    Vector2 centre = game.BoardToScreen(0.5f, 0.5f);
    game.Press(centre);
    game.Wait(1.3f);
    game.Release(centre);
    ItemInfoPanel* panel = ItemInfoPanel::Instance();
    ASSERT_TRUE(NamesHolder::Instance()->itemInfoPanel->activeInHierarchy());
    EXPECT_EQ(panel->shownItemType, ItemType::Sword1);
    EXPECT_FALSE(panel->recipeGroup->activeSelf());
}
}  // namespace
