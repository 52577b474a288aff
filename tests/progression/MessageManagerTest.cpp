// The notice queue: one notice at a time, in the order raised, each after the previous panel
// reported the end of its hide animation.
#include <gtest/gtest.h>

#include "engine/Animation.h"
#include "game/screens/GenericMessagPanel.h"
#include "game/ui/MessageAnimationHolder.h"
#include "game/screens/RecipeMessagePanel.h"
#include "progression/ProgressionFixture.h"

namespace {
// Drives the notice queue frame by frame and watches what the two panels show. ShowMessage appends
// to the pending list, and a later frame takes the front notice, activates the panel for its type
// and blocks the queue until a hide is reported. Tests that look at a panel call BuildPanels
// first; without it the manager runs headless and only records texts. Hides are reported by hand
// here, in place of the end of an animation.
class MessageManagerTest : public ProgressionFixture {
protected:
    MessageManager* messages = MessageManager::Instance();
    GenericMessagPanel* generic = nullptr;
    RecipeMessagePanel* recipe = nullptr;

    void BuildPanels() {
        SceneObject* genericObject = NewSceneObject("Generic Message Panel");
        generic = genericObject->AddComponent<GenericMessagPanel>();
        generic->messageText = TextObject("Text", genericObject);
        generic->imageSpriteObject = SpriteObject("Picture", genericObject);
        // Both panels start inactive, so a later activeSelf() of true can only come from a notice
        // being shown.
        genericObject->SetActive(false);
        SceneObject* recipeObject = NewSceneObject("Recipe Message Panel");
        recipe = recipeObject->AddComponent<RecipeMessagePanel>();
        recipe->messageText = TextObject("Text", recipeObject);
        recipe->itemSpriteObject = SpriteObject("Result", recipeObject);
        recipe->firstIngredientItemSpriteObject = SpriteObject("First", recipeObject);
        recipe->secondIngredientItemSpriteObject = SpriteObject("Second", recipeObject);
        recipeObject->SetActive(false);
        // The manager finds its panels through these two pointers. Calling BuildPanels again
        // replaces them together with generic and recipe, so later checks look at the new panels.
        messages->genericMessagePanel = genericObject;
        messages->recipeMessagePanel = recipeObject;
    }
    // The message type stays at its default, which leads to the generic panel.
    static MessageData Generic(const std::string& text) {
        MessageData message;
        message.messageText = text;
        return message;
    }
    std::string ShownText() const { return TextOf(generic->messageText); }
};
}  // namespace

TEST_F(MessageManagerTest, NothingShowsBeforeTheFirstNotice) {
    BuildPanels();
    // The manager starts in the blocked state although no panel is visible. The first ShowMessage
    // releases it.
    EXPECT_EQ(messages->currentMessageState, MessageManager::MessageState::MessageIsShowing);
    Frames(3);
    EXPECT_FALSE(messages->genericMessagePanel->activeSelf());
    messages->ShowMessage(Generic("first"));
    // Queueing only frees the state. The notice stays in the pending list until a frame is run.
    EXPECT_EQ(messages->currentMessageState, MessageManager::MessageState::NoMessagesAreShowing);
    EXPECT_EQ(messages->pendingMessageList.size(), 1u);
}

TEST_F(MessageManagerTest, NoticesOfOneFrameShowOneAfterAnother) {
    BuildPanels();
    for (const char* text : {"one", "two", "three"}) messages->ShowMessage(Generic(text));
    EXPECT_EQ(messages->TextsOfAllQueuedMessages(), (std::vector<std::string>{"one", "two", "three"}));
    // One frame takes one notice, so "one" is visible and two remain pending.
    Frames(1);
    EXPECT_TRUE(messages->genericMessagePanel->activeSelf());
    EXPECT_EQ(ShownText(), "one");
    EXPECT_EQ(messages->pendingMessageList.size(), 2u);
    // No hide has been reported: the queue waits, however long.
    Frames(600);
    EXPECT_EQ(ShownText(), "one");
    EXPECT_EQ(messages->pendingMessageList.size(), 2u);
    // The report hides the panel and frees the queue at once, but the next notice needs another
    // frame.
    generic->TellMessageManagerThatThePanelIsHidden();
    EXPECT_FALSE(messages->genericMessagePanel->activeSelf());
    Frames(1);
    EXPECT_EQ(ShownText(), "two");
    // The animation holder is a second way to report the end of a hide. It must release the queue
    // just as the panel's own report does.
    messages->gameObject()->AddComponent<MessageAnimationHolder>()->AnimationFinished();
    Frames(1);
    EXPECT_EQ(ShownText(), "three");
    EXPECT_TRUE(messages->pendingMessageList.empty());
    // The list of texts is kept for the simulator until it clears it.
    EXPECT_EQ(messages->TextsOfAllQueuedMessages().size(), 3u);
    // The recorded texts are separate from the pending list: all three are still there after the
    // queue has emptied, and only this call removes them.
    messages->ClearTextsOfAllQueuedMessages();
    EXPECT_TRUE(messages->TextsOfAllQueuedMessages().empty());
}

TEST_F(MessageManagerTest, GenericNoticeWithoutAPictureHidesThePictureObject) {
    BuildPanels();
    messages->ShowMessage(Generic("no picture"));
    Frames(1);
    EXPECT_FALSE(generic->imageSpriteObject->activeSelf());

    auto sprite = std::make_shared<Sprite>();
    sprite->width = 100;
    sprite->height = 80;
    // At 100 pixels per unit the 80 pixels of height become 0.8 units, the value the picture's
    // position is worked out from.
    sprite->pixelsPerUnit = 100;
    sprite->pivot = {0.5f, 0};
    MessageData pictured = Generic("picture");
    pictured.spriteForGenericMessage = sprite;
    // Only y is scaled, so the expected offset of 0.8 / 2 * 2 = 0.8 shows that the vertical scale
    // is applied.
    generic->imageSpriteObject->localScale = {1, 2, 1};
    // The first notice still blocks the queue. Without this report the pictured one would stay
    // pending and the checks below would see the old panel.
    messages->MessageWasHidden();
    messages->ShowMessage(pictured);
    Frames(1);
    // The previous notice switched the picture object off, so showing a picture has to switch it
    // on again.
    EXPECT_TRUE(generic->imageSpriteObject->activeSelf());
    EXPECT_FLOAT_EQ(generic->imageSpriteObject->localPosition.y, -0.8f);  // half of 0.8 units, scaled by 2
    EXPECT_TRUE(Log::Contains("spriteSize.y = 80"));
}

TEST_F(MessageManagerTest, RecipeNoticeShowsTheRecipe) {
    BuildPanels();
    MessageData message;
    message.messageType = MessageData::MessageType::RecipeUnlock;
    message.messageText = "recipe!";
    message.recipe = Recipe(ItemType::Sword1, ItemType::Coin, ItemType::Sword4, HealthMergeType::Sum, RecipeType::Weapon, 99);
    messages->ShowMessage(message);
    Frames(1);
    EXPECT_TRUE(messages->recipeMessagePanel->activeSelf());
    EXPECT_FALSE(messages->genericMessagePanel->activeSelf());
    EXPECT_EQ(TextOf(recipe->messageText), "recipe!");
    EXPECT_FLOAT_EQ(recipe->firstIngredientItemSpriteObject->localPosition.x, -0.728f);
    EXPECT_FLOAT_EQ(recipe->itemSpriteObject->localPosition.x, 0.64f);
}

// A notice that cannot be shown is logged and dropped; the next one shows on the following frame
// instead of the queue waiting for a hide that will never be reported.
TEST_F(MessageManagerTest, AFailedNoticeLetsTheNextOneShow) {
    BuildPanels();
    // Only the recipe panel is removed, so the recipe notice fails while the generic one behind it
    // can still be shown.
    messages->recipeMessagePanel = nullptr;
    MessageData lost;
    lost.messageType = MessageData::MessageType::RecipeUnlock;
    lost.recipe = Recipe(ItemType::Sword1, ItemType::Sword1, ItemType::Sword2, HealthMergeType::Sum, RecipeType::Weapon, 99);
    MessageData noRecipe;
    noRecipe.messageType = MessageData::MessageType::RecipeUnlock;
    messages->ShowMessage(lost);
    messages->ShowMessage(Generic("first after the failure"));
    // The first frame drops the failed notice and the second shows the next. If the failure
    // blocked the queue, no number of frames would help.
    Frames(2);
    EXPECT_TRUE(Log::Contains("ERROR when trying to show message: no recipe message panel"));
    EXPECT_EQ(messages->currentMessageState, MessageManager::MessageState::MessageIsShowing);
    EXPECT_EQ(ShownText(), "first after the failure");
    EXPECT_TRUE(messages->pendingMessageList.empty());

    BuildPanels();
    messages->ShowMessage(noRecipe);
    messages->ShowMessage(Generic("second after a failure"));
    // The notice from the first half still blocks the queue, so a hide is reported before the two
    // new ones can be processed.
    generic->TellMessageManagerThatThePanelIsHidden();
    Frames(2);
    EXPECT_TRUE(Log::Contains("ERROR when trying to show message: a recipe message without a recipe"));
    // This time the panel exists but the notice has no recipe, so the panel must not be left
    // visible and empty.
    EXPECT_FALSE(messages->recipeMessagePanel->activeSelf());
    EXPECT_EQ(ShownText(), "second after a failure");
}

// Without any panels (a headless scene) the notices are recorded and the queue empties.
TEST_F(MessageManagerTest, WithoutPanelsNoticesAreOnlyRecorded) {
    messages->ShowMessage(Generic("one"));
    messages->ShowMessage(Generic("two"));
    Frames(3);
    EXPECT_TRUE(messages->pendingMessageList.empty());
    // With no panel to wait for, the state stays free and the second notice needs no hide report.
    EXPECT_EQ(messages->currentMessageState, MessageManager::MessageState::NoMessagesAreShowing);
    EXPECT_EQ(messages->TextsOfAllQueuedMessages(), (std::vector<std::string>{"one", "two"}));
    // Having no panels at all is a normal setup and logs no error, unlike a single missing panel
    // when the other one exists.
    EXPECT_FALSE(Log::Contains("ERROR"));
}
