#pragma once
// The one-at-a-time queue of on-screen notices (recipe discovered, contract completed,
// achievement earned, unlocks). Notices may be raised several in one frame; they are shown in
// the order raised, each after the previous panel's hide animation has reported its end. A scene
// that gives the manager no panels at all only records the notices' texts.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "game/core/SingletonMono.h"
#include "game/ui/MessageData.h"

class MessageManager : public SingletonMono<MessageManager> {
public:
    // Makes this the queue of the notices the rules below post (Notice, the recipe notice);
    // done when the scene is built (InstallGameServices).
    static void InstallAsNoticeBoard();

    enum class MessageState : int32_t { MessageIsShowing = 0, NoMessagesAreShowing = 1 };

    // Scene objects carrying GenericMessagPanel and RecipeMessagePanel.
    SceneObject* genericMessagePanel = nullptr;
    SceneObject* recipeMessagePanel = nullptr;
    // Set in the scene; not driven by code.
    SceneObject* darkBackground = nullptr;
    SceneObject* brightbackground = nullptr;
    // First in, first out.
    std::deque<MessageData> pendingMessageList;
    // Until the first notice is queued the state is MessageIsShowing, so nothing is shown.
    MessageState currentMessageState = MessageState::MessageIsShowing;
    bool isInitiated = false;

    // Queues a notice.
    void ShowMessage(MessageData message);
    // The end of a panel's hide animation: the next notice is shown on the next frame.
    void MessageWasHidden();

    // The text of every notice queued since start-up, in order (the simulator reads these).
    const std::vector<std::string>& TextsOfAllQueuedMessages() const { return textsOfAllQueuedMessages; }
    void ClearTextsOfAllQueuedMessages() { textsOfAllQueuedMessages.clear(); }
    bool IsQuiet() const override;

protected:
    void Update() override;

private:
    void ShowThisMessage(const MessageData& message);

    std::vector<std::string> textsOfAllQueuedMessages;
};
