/*
 * Times a notice panel's hide clip and passes its end on to the message queue.
 */
#include "game/ui/MessagePanel.h"

#include "game/core/AnimationCalls.h"
#include "game/ui/MessageManager.h"

Routine MessagePanel::HideAfterDelay(float delay) {
    // The panel may be gone after the wait, so it is looked up again through the reference.
    Ref<MessagePanel> self(this);
    co_await WaitForSeconds(delay);
    if (MessagePanel* panel = self.get()) StopAndPlayAnimation(panel->gameObject(), "hide");
}

void MessagePanel::TellMessageManagerThatThePanelIsHidden() {
    if (MessageManager* messages = MessageManager::Instance()) messages->MessageWasHidden();
}
