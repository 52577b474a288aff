#pragma once
// On the animated part of a message panel: the end of its "hide" clip calls AnimationFinished.
#include "engine/Component.h"

class MessageAnimationHolder : public Component {
public:
    void AnimationFinished();
};
