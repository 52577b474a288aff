#pragma once
// Plays one part of a battle's recording back in a freshly built game: the player's record and
// the random numbers as the part began, the battle begun as it was (a level built, or a saved
// battle rebuilt), then frame after frame the recorded frame lengths with the recorded input.
// The caller runs the frames, in a window or headless.
#include <cstddef>
#include <string>

#include "game/screens/BattleRecording.h"

class BattleReplayPlayer {
public:
    explicit BattleReplayPlayer(const ReplayPart& part) : part_(part) {}

    // In a game just built at the part's screen size, before its first frame. False, with why,
    // when the part's player record cannot be read.
    bool Begin(std::string& why);
    // The screen it plays on, when it is not the recorded one: touches are placed on it in the
    // same proportions (the same shape of screen gives the same board under them).
    void PlayOnAScreenOf(int width, int height);
    bool Done() const { return next_ >= part_.frameTimes.size(); }
    bool OnItsLastFrame() const { return next_ + 1 >= part_.frameTimes.size(); }
    // Queues the next frame's input and gives the frame's length.
    float NextFrame();
    // After the frame NextFrame gave has run.
    void AfterFrame();

private:
    const ReplayPart& part_;
    size_t next_ = 0;
    size_t nextEvent_ = 0;
    float scaleX_ = 1, scaleY_ = 1;
};
