#pragma once
// A started battle on a board of closed tiles, with helpers to place devices and look at what
// they did, below the input and the turn.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/StartedBattle.h"
#include "app/sim/BoardCells.h"
#include "engine/Log.h"
#include "game/battle/BattleData.h"
#include "game/items/Item.h"
#include "game/items/ItemNamesHolder.h"
#include "game/presentation/Graphics1.h"
#include "game/presentation/Movement.h"
#include "support/LogLines.h"
#include "support/PlayedSounds.h"

struct DeviceFixture : StartedBattle {
    void SetUp() override {
        StartedBattle::SetUp();
        ClosedBoard();
        Log::Clear();
    }

    template <class T>
    T* DeviceAt(int column, int row) const {
        SceneObject* object = At(column, row);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // The z angle of the item picture that devices turn, in degrees.
    static float PictureDegrees(Item* item) { return item->namesHolder()->itemSprite->gameObject()->rotation().zDegrees(); }
    static float DirectionDegrees(Direction direction) { return Movement::GetQuaternionFromDirection(direction).zDegrees(); }
    // Angles that differ by a whole turn are the same.
    static bool SameAngle(float a, float b) {
        float difference = std::fmod(std::fabs(a - b), 360.0f);
        return difference < 0.01f || difference > 359.99f;
    }

    // How many times a sound started since `from` entries of the audio record.
    int TimesPlayed(const std::string& clip, size_t from = 0) { return ::TimesPlayed(game.audio(), clip, from); }
    size_t SoundsSoFar() { return game.audio().played.size(); }
    int EffectsSoFar() const { return Graphics1::Instance()->effectsRequested; }
};
