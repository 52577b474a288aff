/*
 * Forwards the end of an animation to MessageManager.
 */
#include "game/ui/MessageAnimationHolder.h"

#include "game/ui/MessageManager.h"

void MessageAnimationHolder::AnimationFinished() {
    if (MessageManager* messages = MessageManager::Instance()) messages->MessageWasHidden();
}
