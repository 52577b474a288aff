#pragma once
// A component that only copies onto its own objects what other objects hold (a plate sized to a
// number's digits, a scale that follows a picture's). It sleeps between copies: whatever writes
// what it follows wakes it, so it runs in the frames after a change and in no other. After its
// own copy it may sleep at once, since until the next write it would copy the same again.
#include "engine/Component.h"

class Follower : public Component {
public:
    // What it follows was written; its Update comes in this frame if the frame has not passed it.
    void Wake() { SetSleeping(false); }
};
