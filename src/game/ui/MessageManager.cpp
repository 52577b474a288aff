/*
 * Turns notices posted by the game's rules into queued messages and shows them one at a time. The
 * two file-local functions build a message and hand it to ShowMessage, which appends it; Update
 * takes the front one when no panel is busy and passes it to ShowThisMessage. The state field is
 * the gate: it closes before a panel is filled and opens again in MessageWasHidden, which runs
 * when a panel reports its hide clip finished or when showing failed.
 */
#include "game/ui/MessageManager.h"

#include <exception>
#include <stdexcept>

#include "engine/Log.h"
#include "game/alchemy/AlchemySaveData.h"
#include "game/core/AnimationCalls.h"
#include "game/presentation/PrefabsAndTextures.h"
#include "game/presentation/ScreenParameters.h"
#include "game/progression/Notice.h"
#include "game/ui/MessagePanel.h"

namespace {
// The notices of the rules below come into the queue here, with their pictures.
void QueueNotice(const Notice& notice) {
    MessageData message;
    message.messageType = MessageData::MessageType::Generic;
    message.messageText = notice.text;
    message.itemTypeForRecipeMessage = notice.itemType;
    // Without a PrefabsAndTextures instance the notice is still queued, just without a picture.
    if (notice.picture != Notice::Picture::None) {
        if (PrefabsAndTextures* pictures = PrefabsAndTextures::Instance()) {
            if (notice.picture == Notice::Picture::Item)
                message.spriteForGenericMessage = pictures->GetSpriteForTheItemOfThisType(notice.itemType);
            else if (notice.picture == Notice::Picture::Character)
                message.spriteForGenericMessage = pictures->GetSpriteOfCharacterWithThisID(notice.pictureID);
            else
                message.spriteForGenericMessage = pictures->GetSpriteForThisPowerID(notice.pictureID);
        }
    }
    if (MessageManager* messages = MessageManager::Instance()) messages->ShowMessage(std::move(message));
}

void QueueRecipeNotice(const Recipe& recipe, const std::string& text) {
    MessageData message;
    message.messageType = MessageData::MessageType::RecipeUnlock;
    message.messageText = text;
    message.itemTypeForRecipeMessage = recipe.resultType;
    // ShowThisMessage refuses a RecipeUnlock message whose recipe is empty, so it must be filled
    // here.
    message.recipe = recipe;
    if (MessageManager* messages = MessageManager::Instance()) messages->ShowMessage(std::move(message));
}
}  // namespace

void MessageManager::ShowMessage(MessageData message) {
    // The first notice opens the gate, since the state starts as MessageIsShowing and would
    // otherwise keep Update idle.
    if (!isInitiated) {
        pendingMessageList.clear();
        currentMessageState = MessageState::NoMessagesAreShowing;
        isInitiated = true;
    }
    // The text is copied before the message is moved into the queue; in the other order the record
    // would read a moved-from string.
    textsOfAllQueuedMessages.push_back(message.messageText);
    pendingMessageList.push_back(std::move(message));
}

void MessageManager::Update() {
    // Getting past this check means at least one message waits, which front() below relies on.
    if (IsQuiet()) return;
    MessageData message = std::move(pendingMessageList.front());
    pendingMessageList.pop_front();
    // A scene without message panels (a headless one) only records the notices.
    if (!genericMessagePanel && !recipeMessagePanel) return;
    // Set before showing, because a failure inside ShowThisMessage resets the state; setting it
    // afterwards would overwrite that reset and block the queue.
    currentMessageState = MessageState::MessageIsShowing;
    ShowThisMessage(message);
}

// Quiet while a message shows or none waits.
bool MessageManager::IsQuiet() const {
    return currentMessageState != MessageState::NoMessagesAreShowing || pendingMessageList.empty();
}

// Both panels are switched off because the caller does not say which one was showing.
void MessageManager::MessageWasHidden() {
    currentMessageState = MessageState::NoMessagesAreShowing;
    if (genericMessagePanel) genericMessagePanel->SetActive(false);
    if (recipeMessagePanel) recipeMessagePanel->SetActive(false);
}

// A notice that cannot be shown is logged and dropped, and the queue goes on with the next one
// on the next frame: no hide animation would ever report its end, and waiting for one would
// silence every later notice for the rest of the run.
void MessageManager::ShowThisMessage(const MessageData& message) {
    try {
        if (message.messageType == MessageData::MessageType::RecipeUnlock) {
            MessagePanel* panel = recipeMessagePanel ? recipeMessagePanel->GetComponent<MessagePanel>() : nullptr;
            if (!panel) throw std::runtime_error("no recipe message panel");
            if (!message.recipe) throw std::runtime_error("a recipe message without a recipe");
            recipeMessagePanel->SetActive(true);
            // Places the panel half a world unit below the top of the safe area: with the top at
            // 5, y becomes 4.5.
            recipeMessagePanel->SetPosition(
                {0, ScreenParameters::distanceFromTheCenterOfTheScreenToTheTopOfSafeAreaInWorldPoints - 0.5f, -10});
            panel->ShowMessage(message);
            StopAndPlayAnimation(recipeMessagePanel, "show");
            // The hide timer is started here for the recipe panel, while the generic branch leaves
            // its timing to the panel's own ShowMessage.
            StartRoutine(panel->HideAfterDelay(2.0f));
        } else {
            MessagePanel* panel = genericMessagePanel ? genericMessagePanel->GetComponent<MessagePanel>() : nullptr;
            if (!panel) throw std::runtime_error("no generic message panel");
            genericMessagePanel->SetActive(true);
            panel->ShowMessage(message);
        }
    } catch (const std::exception& error) {
        Log::Write(std::string("ERROR when trying to show message: ") + error.what());
        MessageWasHidden();
    }
}

void MessageManager::InstallAsNoticeBoard() {
    // The registered functions look up the manager at each call, so a notice posted while no
    // manager exists is dropped.
    Notice::SetShower(&QueueNotice);
    AlchemySaveData::SetRecipeNoticeShower(&QueueRecipeNotice);
}
