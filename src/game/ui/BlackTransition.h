#pragma once
// On the black overlay of screen switches: the transition clips call BlackTransitionFinished when
// the overlay has faded out again. Nothing in the game waits for that moment; the hook counts the
// finished fades, so tests and the simulator can tell that a switch has run to its end.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

class BlackTransition : public Component {
public:
    // The object of the screen switching (the managers), set by the scene; not read.
    ObjectRef gameManager;

    void BlackTransitionFinished() { ++finishedTransitions_; }
    int32_t finishedTransitions() const { return finishedTransitions_; }

private:
    int32_t finishedTransitions_ = 0;
};
