// Monsters below the input: starting health against the difficulty, the receive rules of the
// families (the shared one, catching fire, feeding on fire), their death and activation effects
// and sounds, the mine answer and the idle loop, and what a monster does at the end of a turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/StartedBattle.h"
#include "app/sim/BoardCells.h"
#include "engine/Log.h"
#include "game/items/ItemCreator.h"
#include "game/items/Monsters.h"
#include "game/presentation/Graphics1.h"
#include "support/PlayedSounds.h"

namespace {
using T = ItemType;

// Checks how monsters get their health, answer strikes, make effects and sounds, and behave at a
// turn's end. Most tests put one monster on a board full of stones, strike it through the one long
// receive method and compare what the attacker pays, what health is left and which status it has.
// That method's answer is the price to the attacker, while the monster's loss is read from Health.
// A killing strike replaces the monster on its tile with its drop, so tests then look at the tile
// and no longer at the monster.
struct Monsters : StartedBattle {
    void SetUp() override {
        StartedBattle::SetUp();
        Board(std::vector<std::string>(6, "Stone:9 Stone:9 Stone:9 Stone:9 Stone:9"));
        Log::Clear();
    }

    // Puts the cell in place of whatever was there. Null means that the tile is empty or holds
    // something other than a monster, so callers check the result before they use it.
    EnemyItem* Place(int column, int row, const std::string& cell) {
        board_cells::PlaceOne(column, row, cell);
        SceneObject* object = data->GetItemObjectAtThisCoordinate(column, row);
        return object ? object->GetComponent<EnemyItem>() : nullptr;
    }
    T TypeAt(int column, int row) const {
        Item* item = data->GetItemAtThisCoordinate(column, row);
        return item ? item->thisItemType : T::Null;
    }
    // How many times a sound started since `from` entries of the audio record.
    int TimesPlayed(const std::string& clip, size_t from = 0) { return ::TimesPlayed(game.audio(), clip, from); }
    size_t SoundsSoFar() { return game.audio().played.size(); }
    int EffectsSoFar() { return Graphics1::Instance()->effectsRequested; }
};

// The range of starting health of one monster type. SkeletonCommon with lowest 1 and
// aboveDifficulty 4 starts with 1 to 10 at difficulty 6.
struct Family {
    T type;
    int lowest;
    int aboveDifficulty;  // the highest is difficulty + this
    // When false, aboveDifficulty is itself the highest: Zombie15 starts with 3 to 9 at every
    // difficulty.
    bool growsWithDifficulty;
};

// One member of each family, and a second one for skeletons and zombies: Skeleton16 and Zombie15
// are the exploding ones, and the only two here that do not grow.
const Family kFamilies[] = {
    {T::SkeletonCommon, 1, 4, true}, {T::Skeleton16, 1, 4, false},  {T::Zombie3, 2, 6, true},     {T::Zombie15, 3, 9, false},
    {T::Tree4, 1, 4, true},          {T::FireElement9, 3, 9, true}, {T::Mushroom12, 1, 3, true},  {T::Gellyfish5, 3, 7, true},
    {T::IronKnight6, 1, 3, true},    {T::Mage4, 3, 8, true},        {T::StoneMonster2, 1, 4, true}, {T::CrystalMonster11, 3, 10, true},
};

TEST_F(Monsters, StartingHealthCoversItsRangeAndOnlyTheCommonFamiliesGrowWithDifficulty) {
    EnemyItem* probe = nullptr;
    for (const Family& family : kFamilies)
        for (int difficulty : {0, 1, 6, 15}) {
            SCOPED_TRACE(ToString(family.type) + " at difficulty " + std::to_string(difficulty));
            // Set before the monster is placed, because its starting health is drawn while it is
            // created.
            data->currentDifficulty = difficulty;
            probe = Place(2, 2, ToString(family.type));
            ASSERT_NE(probe, nullptr);
            const int highest = family.aboveDifficulty + (family.growsWithDifficulty ? difficulty : 0);
            EXPECT_GE(probe->Health(), family.lowest) << "the created monster";
            EXPECT_LE(probe->Health(), highest) << "the created monster";
            // Both start outside any possible range, so the first draw replaces them.
            int seenLowest = 1000, seenHighest = -1;
            // The widest range is 3 to 25, CrystalMonster11 at difficulty 15. With 23 values drawn
            // evenly, each end comes up about 35 times in 800 draws, so both ends can be demanded
            // exactly and not just as limits.
            for (int draw = 0; draw < 800; ++draw) {
                int health = probe->GetInitialHealth();
                seenLowest = std::min(seenLowest, health);
                seenHighest = std::max(seenHighest, health);
            }
            EXPECT_EQ(seenLowest, family.lowest);
            EXPECT_EQ(seenHighest, highest);
        }
}

// Added as it stands, -5 would put SkeletonCommon's highest at 4 - 5 = -1, below its lowest of 1.
// The range has to be the one of difficulty 0, here 1 to 4.
TEST_F(Monsters, ANegativeDifficultyCountsAsNone) {
    data->currentDifficulty = -5;
    for (const Family& family : kFamilies) {
        SCOPED_TRACE(ToString(family.type));
        EnemyItem* probe = Place(2, 2, ToString(family.type));
        ASSERT_NE(probe, nullptr);
        int seenLowest = 1000, seenHighest = -1;
        for (int draw = 0; draw < 400; ++draw) {
            int health = probe->GetInitialHealth();
            seenLowest = std::min(seenLowest, health);
            seenHighest = std::max(seenHighest, health);
        }
        EXPECT_EQ(seenLowest, family.lowest);
        EXPECT_EQ(seenHighest, family.aboveDifficulty);
    }
}

// Goes through the whole item enumeration instead of a list of monsters, so a new monster type is
// covered without a change to the loop. Only the count at the end has to follow.
TEST_F(Monsters, EveryMonsterBreathesAndOnlyTheExplodingOnesAreMines) {
    int monsters = 0;
    for (int value = 0; value < kItemTypeCount; ++value) {
        const T type = static_cast<T>(value);
        if (type == T::Null || type == T::NewLevel || type == T::AchievementItem || type == T::ContractItem) continue;
        SCOPED_TRACE(ToString(type));
        // Placed without the Place helper, whose null could mean an empty tile or an item that is
        // no monster. Here the first is a failure and the second is passed over.
        board_cells::PlaceOne(2, 2, ToString(type));
        SceneObject* object = data->GetItemObjectAtThisCoordinate(2, 2);
        ASSERT_NE(object, nullptr);
        auto* monster = object->GetComponent<EnemyItem>();
        if (!monster) continue;
        ++monsters;
        EXPECT_EQ(monster->itemIdleAnimationType, ItemIdleAnimationType::Breathing);
        const bool exploding = type == T::Skeleton16 || type == T::Zombie15;
        // Null is the answer of a monster that is no mine.
        EXPECT_EQ(monster->GetBombItemTypeIfThisItemIsAMine(), exploding ? T::BombCommon : T::Null);
        EXPECT_EQ(monster->GetNextItemTypeForThisType(), monster->assignedNextItemType);
    }
    // Without this count the test would also pass if no item were recognised as a monster. From 5
    // to 153 there are 149 values, and 149 - 2 = 147.
    EXPECT_EQ(monsters, 147) << "values 5 to 153 less the two items among them";
}

// Death and activation share one effect and one sound per family; the grey families show the
// standard colour burst, which writes its log line.
TEST_F(Monsters, EachFamilyDiesAndAppearsWithItsOwnEffectAndSound) {
    struct Case {
        T type;
        const char* sound;
        bool greyBurst;
    };
    const Case cases[] = {{T::SkeletonCommon, "SkeletonDeath", false}, {T::Skeleton9, "SkeletonDeath", false},
                          {T::Skeleton16, "MonsterActivation", true}, {T::Zombie2, "MonsterActivation", true},
                          {T::Zombie15, "MonsterActivation", true},   {T::Tree3, "TreeBreak", false},
                          {T::FireElement5, "FireElementDeath", false}, {T::Mushroom4, "MonsterActivation", true},
                          {T::Gellyfish8, "MonsterActivation", true}, {T::IronKnight3, "MonsterActivation", true},
                          {T::Mage9, "MonsterActivation", true},      {T::StoneMonster6, "MonsterActivation", true},
                          {T::CrystalMonster3, "MonsterActivation", true}};
    const std::vector<std::string> familySounds = {"SkeletonDeath", "MonsterActivation", "TreeBreak", "FireElementDeath"};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        EnemyItem* monster = Place(2, 2, ToString(c.type) + ":4");
        ASSERT_NE(monster, nullptr);

        // Activation comes first because the death takes the monster off the board.
        for (bool death : {false, true}) {
            SCOPED_TRACE(death ? "death" : "activation");
            Log::Clear();
            size_t sounds = SoundsSoFar();
            int effects = EffectsSoFar();
            // The strike of 4 equals the health given above, so it kills exactly and the full 4 is
            // paid.
            if (death)
                EXPECT_EQ(monster->TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(T::Sword1, 4, {0, 1},
                                                                                                             DamageType::Sword),
                          4);
            else
                monster->ShowActivationEffectAndSound();
            EXPECT_EQ(EffectsSoFar() - effects, 1);
            EXPECT_EQ(Log::Contains("showing color explosion"), c.greyBurst);
            // Every family sound is counted, not only the expected one, so a second sound played
            // along with it fails too.
            for (const std::string& sound : familySounds) EXPECT_EQ(TimesPlayed(sound, sounds), sound == c.sound ? 1 : 0) << sound;
        }
        // Checked only after both passes, when the monster has been killed.
        EXPECT_NE(TypeAt(2, 2), c.type) << "the dead monster gave way to its drop";
    }
}

// What the attacker pays and what the monster keeps, for every damage type against one monster
// of each receive rule.
TEST_F(Monsters, TheReceiveRulesAnswerEachDamageType) {
    const DamageType types[] = {DamageType::Sword,     DamageType::Explosion,    DamageType::Fire,       DamageType::Poison,
                                DamageType::EnemyClaws, DamageType::CharacterHit, DamageType::Electricity};
    const T catchesFire[] = {T::Tree2, T::Mushroom3, T::Gellyfish4};
    const T plain[] = {T::SkeletonCommon, T::Skeleton16, T::Zombie5, T::Zombie15, T::IronKnight2, T::Mage2, T::StoneMonster3, T::CrystalMonster2};
    struct Strike {
        int damage;
        int health;
    };
    for (DamageType type : types)
        for (Strike strike : {Strike{3, 7}, Strike{9, 20}, Strike{0, 5}}) {
            const bool fire = type == DamageType::Fire;
            const std::string what = "damage type " + std::to_string(static_cast<int>(type)) + ", " + std::to_string(strike.damage) +
                                     " against " + std::to_string(strike.health);
            std::vector<T> all(std::begin(catchesFire), std::end(catchesFire));
            all.insert(all.end(), std::begin(plain), std::end(plain));
            all.push_back(T::FireElement4);
            for (T monsterType : all) {
                SCOPED_TRACE(ToString(monsterType) + ", " + what);
                EnemyItem* monster = Place(2, 2, ToString(monsterType) + ":" + std::to_string(strike.health));
                ASSERT_NE(monster, nullptr);
                const bool burns = std::find(std::begin(catchesFire), std::end(catchesFire), monsterType) != std::end(catchesFire);
                const bool feeds = monsterType == T::FireElement4;
                size_t sounds = SoundsSoFar();
                int paid = monster->TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(T::FireWand1, strike.damage,
                                                                                                                {0, 1}, type);
                EXPECT_EQ(paid, strike.damage);
                // With 3 against 7 a monster keeps 4, but a fire element struck by fire has 8. The
                // attacker pays 3 in both cases.
                EXPECT_EQ(monster->Health(), feeds && fire ? strike.health + 1 : strike.health - strike.damage);
                EXPECT_EQ(monster->ThisTtemCurrentEffect(), burns && fire ? ItemCurrentEffect::ItemIsBurning : ItemCurrentEffect::NoEffect);
                // The sound belongs to catching fire, so a fire element that feeds does not play
                // it.
                EXPECT_EQ(TimesPlayed("FireWandHit", sounds), burns && fire ? 1 : 0);
            }
        }
}

// The strike of 10 is cut to the health of 3, and that is also all the attacker pays. The fire
// element is in the list because it feeds only on fire and dies by a sword like the rest.
TEST_F(Monsters, NoMonsterTakesOrChargesMoreThanItsHealth) {
    for (T type : {T::Zombie2, T::Tree2, T::Mushroom3, T::Gellyfish4, T::FireElement4}) {
        SCOPED_TRACE(ToString(type));
        EnemyItem* monster = Place(1, 1, ToString(type) + ":3");
        ASSERT_NE(monster, nullptr);
        EXPECT_EQ(monster->TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(T::Sword1, 10, {0, 1},
                                                                                                     DamageType::Sword),
                  3);
        EXPECT_NE(TypeAt(1, 1), type);
    }
}

// A fire element swallows the whole flame: it gains 1 however strong the fire, shows the
// implosion and the heal clip, and the weapon pays all of it, more than the element's health.
TEST_F(Monsters, AFireElementFeedsOnAFireStrongerThanItself) {
    EnemyItem* element = Place(3, 1, "FireElement1:2");
    ASSERT_NE(element, nullptr);
    int effects = EffectsSoFar();
    // The cut to the monster's health does not apply when it feeds: 7 is paid against a health of
    // 2.
    EXPECT_EQ(element->TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(T::FireWand4, 7, {0, 1}, DamageType::Fire), 7);
    EXPECT_EQ(element->Health(), 3);
    EXPECT_EQ(EffectsSoFar() - effects, 1);
    // A loss of 7 would have killed it and left a drop on the tile.
    EXPECT_EQ(TypeAt(3, 1), T::FireElement1);
}

// A tree that is already burning and catches fire again starts its count afresh.
TEST_F(Monsters, CatchingFireAgainRestartsTheBurnCount) {
    EnemyItem* tree = Place(0, 0, "Tree1:9!burning");
    ASSERT_NE(tree, nullptr);
    // A count above 0 is needed here, or a restart could not be told from a count that was left
    // alone.
    tree->numberOfTimesCurrentStatusHasBeenApplied = 3;
    int effects = EffectsSoFar();
    // The strike names no weapon; the damage type alone is enough to light the tree. Its 1 damage
    // is still taken, from 9 to 8.
    tree->TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(T::Null, 1, {0, 1}, DamageType::Fire);
    EXPECT_EQ(tree->numberOfTimesCurrentStatusHasBeenApplied, 0);
    EXPECT_EQ(tree->ThisTtemCurrentEffect(), ItemCurrentEffect::ItemIsBurning);
    EXPECT_EQ(tree->Health(), 8);
    EXPECT_EQ(EffectsSoFar() - effects, 1) << "the fire impact; the tree lives, so no death effect";
    // The status is run by hand once to show that it still works after the restart: it burns 1
    // health, from 8 to 7, and counts from 0 to 1.
    tree->ExecuteStatusEffectAfterMerge();
    EXPECT_EQ(tree->Health(), 7);
    EXPECT_EQ(tree->numberOfTimesCurrentStatusHasBeenApplied, 1);
}

// A negative strike would heal the monster and repair the weapon: it counts as none.
TEST_F(Monsters, ANegativeStrikeDoesNothingAndCostsNothing) {
    for (T type : {T::Zombie2, T::Tree2, T::FireElement4}) {
        for (DamageType damageType : {DamageType::Sword, DamageType::Fire}) {
            SCOPED_TRACE(ToString(type) + (damageType == DamageType::Fire ? " by fire" : " by a sword"));
            EnemyItem* monster = Place(1, 1, ToString(type) + ":5");
            ASSERT_NE(monster, nullptr);
            int paid = monster->TryToReceiveThisMuchDamageFromWeaponAndReturnDamageFromThisEnemyToCharacter(T::Sword1, -4, {0, 1}, damageType);
            EXPECT_EQ(paid, 0);
            // Fire feeds the element even when the strike counts as none, so it gains its 1 and
            // has 6.
            const bool feeds = type == T::FireElement4 && damageType == DamageType::Fire;
            EXPECT_EQ(monster->Health(), feeds ? 6 : 5);
        }
    }
}

// A tap on a monster is the character's attack: bare-handed here, so both pay.
TEST_F(Monsters, ATapOnAMonsterIsTheCharactersAttack) {
    data->SetCurrentCharacterHealth(10);
    EnemyItem* mushroom = Place(4, 3, "Mushroom1:3");
    ASSERT_NE(mushroom, nullptr);
    mushroom->ClickOnThisItem();
    EXPECT_EQ(TypeAt(4, 3), T::PoisonDrop);
    EXPECT_EQ(data->CurrentCharacterHealth(), 7);

    // The same tile is used again, so the mushroom's drop is replaced.
    EnemyItem* knight = Place(4, 3, "IronKnight5:12");
    ASSERT_NE(knight, nullptr);
    knight->ClickOnThisItem();
    EXPECT_EQ(knight->Health(), 5);
    EXPECT_EQ(data->CurrentCharacterHealth(), 0);
    // The log was last emptied in SetUp, so this covers both taps, including the one that leaves
    // the character with no health.
    for (const std::string& line : Log::Lines()) EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
}

// Burning and poison do not act in this step: the tree and the mushroom keep their health, since
// the status effect has its own call, ExecuteStatusEffectAfterMerge. The exploding monsters do not
// go off either.
TEST_F(Monsters, AMonsterDoesNothingAtTheEndOfATurn) {
    // The first string is the top row, row 5, and the last is row 0, so the fire element in the
    // third string stands at (0, 3).
    Board({"Zombie2:4 Tree3:5!burning . Mushroom2:2!poisoned Skeleton16:3", ". . . . .", "FireElement2:6 . . . .",
           ". . . . .", ". . . . .", "CrystalMonster1:7 . . . Zombie15:4"});
    size_t sounds = SoundsSoFar();
    int effects = EffectsSoFar();
    machine->ExecuteItemsLogicAfterTurn();
    EXPECT_EQ(HealthAt(0, 5), 4);
    EXPECT_EQ(HealthAt(1, 5), 5);
    EXPECT_EQ(HealthAt(3, 5), 2);
    EXPECT_EQ(HealthAt(4, 5), 3);
    EXPECT_EQ(HealthAt(0, 3), 6);
    EXPECT_EQ(HealthAt(0, 0), 7);
    EXPECT_EQ(HealthAt(4, 0), 4);
    // The whole record is compared instead of single clips, so a sound of any name would fail.
    EXPECT_EQ(SoundsSoFar(), sounds);
    EXPECT_EQ(EffectsSoFar(), effects);
}
}  // namespace
