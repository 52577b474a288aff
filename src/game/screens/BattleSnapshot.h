#pragma once
// The battle in progress as plain values, taken while it waits for the player, and everything a
// new launch needs to go on with it as if nothing had happened: the character and its values,
// the score, turns and difficulty, every tile with its item's own counters, the held weapon, the
// power buttons, the delayed tap, the battle's achievement streaks and the random source's state
// (so the next draws are the same). It goes to and from a versioned JSON object; reading checks
// every field against what the game allows and refuses anything else with the reason.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/core/Direction.h"
#include "game/core/ItemCurrentEffect.h"
#include "game/core/ItemType.h"

struct BattleSnapshotItem {
    int32_t column = 0;
    int32_t row = 0;
    ItemType type = ItemType::Null;
    int32_t health = 0;
    ItemCurrentEffect effect = ItemCurrentEffect::NoEffect;
    int32_t numberOfTurnsThisItemExists = 0;
    int32_t numberOfTimesCurrentStatusHasBeenApplied = 0;
    ItemType nextItemType = ItemType::Null;
    ItemType assignedNextItemType = ItemType::Null;
    // The way a crystal pushes, a cannon or a flamethrower faces; NULL_ for every other item.
    Direction direction = Direction::NULL_;

    bool operator==(const BattleSnapshotItem&) const = default;
};

struct BattleSnapshotPower {
    int32_t slot = 0;
    int32_t powerID = 0;
    int32_t powerLevel = 0;
    int32_t powerValue = 0;
    int32_t maxCounter = 0;
    int32_t currentCounter = 0;

    bool operator==(const BattleSnapshotPower&) const = default;
};

struct BattleSnapshot {
    int32_t currentLevelID = 0;
    int32_t characterID = 0;
    int32_t characterLevel = 0;
    int32_t maxCharacterHealth = 0;
    int32_t currentCharacterHealth = 0;
    int32_t gameScore = 0;
    int32_t numberOfTurnsSinceBattleStart = 0;
    int32_t currentDifficulty = 0;
    int32_t numberOfTurnsThatBluePotionShouldWork = 3;
    ItemCurrentEffect characterCurrentEffect = ItemCurrentEffect::NoEffect;
    int32_t numberOfTimesCurrentStatusHasBeenApplied = 0;
    bool delayedCoordinatesAreWaiting = false;
    int32_t delayedColumnPressed = 0;
    int32_t delayedRowPressed = 0;
    float delayedPressTimer = 0;
    // The board list in its order (the order lookups and turn-end logic walk it in).
    std::vector<BattleSnapshotItem> items;
    std::optional<BattleSnapshotItem> heldWeapon;
    std::vector<BattleSnapshotPower> powers;
    int32_t rubiesCreatedInThisBattle = 0;
    int32_t numberOfItemsMergedInARow = 0;
    int32_t numberOfEnemiesThatWereHitInOneStrike = 0;
    // The random source's whole state as text; empty when taken without it (RandomSource::Left).
    std::string randomState;

    bool operator==(const BattleSnapshot&) const = default;

    // The running battle, or nothing (with `why`) when it is not waiting for the player's move:
    // in the middle of a turn, with a power waiting for its target, or over.
    static std::optional<BattleSnapshot> Capture(std::string& why);
    // The same into a snapshot kept from an earlier capture, whose lists are filled again in
    // place. The random source's state is left out when the caller knows it in another way.
    enum class RandomSource { Taken, Left };
    static bool CaptureInto(BattleSnapshot& snapshot, std::string& why, RandomSource random = RandomSource::Taken);
    // The battle as it stands, in any state (for what a replay compares at the end).
    static BattleSnapshot Take();
    // Builds this battle on the battle screen in place of whatever stood there: no effects,
    // sounds, counts or draws from the random source, which ends in the saved state. The machine
    // waits for the player with both timers run out.
    void Restore() const;

    // What a replay compares at its end: the tiles, the score and the turn count.
    std::string DescribeBoard() const;

    // The battle as compact JSON text (what the battle file holds), and as JSON values read back
    // from that text.
    std::string ToJsonText() const;
    nlohmann::json ToJson() const;
    // The same text appended to `out`, with `random` (JSON text) as the value of its "random"
    // field: the battle file says there how far the source went from a state it holds elsewhere.
    void AppendJsonText(std::string& out, std::string_view random) const;
    // False, with the field and why, for anything the game would not have written.
    static bool FromJson(const nlohmann::json& json, BattleSnapshot& snapshot, std::string& why);

private:
    static void TakeInto(BattleSnapshot& snapshot, RandomSource random);
};
