// Taking a weapon into the hand and swapping it, damage to weapons on the board and in the hand,
// and the sounds and effects of the strikes.
#include <gtest/gtest.h>

#include "items/weapons/WeaponFixture.h"
#include "game/core/BattleScreen.h"
#include "game/items/Monsters.h"
#include "game/presentation/Graphics1.h"

namespace {
using T = ItemType;
// Both holders are parents in the scene. An item's parent tells whether it is drawn in the hand or
// on the board, which the tests check apart from the data's own lists.
struct Hand : WeaponFixture {
    SceneObject* holder() const { return BattleScreen::Instance()->characterWeaponHolder; }
    SceneObject* itemsHolder() const { return BattleScreen::Instance()->itemsHolder; }
};

// Taking a weapon touches several records that must agree: the hand, the board list, the tile, the
// scene parent and the look. Its number stays 3, since picking up costs nothing.
TEST_F(Hand, ATapOnABoardWeaponHandsItToTheCharacter) {
    Place(3, 4, "Club2:3");
    SceneObject* club = At(3, 4);
    WeaponItem* weapon = WeaponAt(3, 4);
    weapon->ClickOnThisItem();
    EXPECT_EQ(data->CharacterWeaponObject(), club);
    EXPECT_FALSE(OnTheBoardList(club));
    EXPECT_EQ(At(3, 4), nullptr) << "its tile is empty until the fall";
    EXPECT_EQ(weapon->column, 3) << "the held weapon remembers the tile it came from";
    EXPECT_EQ(weapon->row, 4);
    EXPECT_EQ(club->parent(), holder());
    // In the hand the weapon sits at the holder's origin at half size, and loses the shadow and
    // tile it shows on the board.
    EXPECT_EQ(club->localPosition, Vector3(0, 0, 0));
    EXPECT_EQ(club->localScale, Vector3(0.5f, 0.5f, 0.5f));
    ItemNamesHolder* names = weapon->namesHolder();
    EXPECT_FALSE(names->shadow->activeSelf());
    EXPECT_FALSE(names->tileHolder->activeSelf());
    EXPECT_EQ(weapon->Health(), 3);
    // The same object moves to the hand, so leaving the board must not schedule it for
    // destruction.
    EXPECT_FALSE(club->IsDestroyPending());
}

// The weapon given up goes to the tile of the one taken, not back to where it came from. So (4, 0)
// is filled at once and (1, 2), emptied by the first tap, stays empty.
TEST_F(Hand, TakingAWeaponWhileHoldingOneSwapsThem) {
    Place(1, 2, "Sword4:3");
    Place(4, 0, "Whip2:2");
    SceneObject* sword = At(1, 2);
    SceneObject* whip = At(4, 0);
    WeaponAt(1, 2)->ClickOnThisItem();
    WeaponAt(4, 0)->ClickOnThisItem();
    EXPECT_EQ(data->CharacterWeaponObject(), whip);
    EXPECT_EQ(whip->parent(), holder());
    // The sword is back on the board, on the whip's tile, with its normal scale, shadow and tile.
    EXPECT_EQ(At(4, 0), sword);
    EXPECT_TRUE(OnTheBoardList(sword));
    EXPECT_FALSE(OnTheBoardList(whip));
    Item* swordItem = sword->GetComponent<Item>();
    EXPECT_EQ(swordItem->column, 4);
    EXPECT_EQ(swordItem->row, 0);
    EXPECT_EQ(sword->parent(), itemsHolder());
    // This fits five by six unit tiles centred on the holder: column 4 gives 4 - 2 = 2, row 0
    // gives 0 - 2.5 = -2.5.
    EXPECT_EQ(sword->localPosition, Vector3(2, -2.5f, 0));
    EXPECT_EQ(sword->localScale, Vector3(1, 1, 1));
    EXPECT_TRUE(swordItem->namesHolder()->shadow->activeSelf());
    EXPECT_TRUE(swordItem->namesHolder()->tileHolder->activeSelf());
    EXPECT_EQ(swordItem->Health(), 3);
    EXPECT_EQ(At(1, 2), nullptr);
    // And it strikes from the board again, from its new tile.
    Place(4, 1, "Zombie2:2");
    // Striking proves the returned sword works as a board weapon: it deals 2 to the monster of 2
    // and keeps 3 - 2 = 1.
    WeaponAt(4, 0)->AttackThisEnemyItemWithThisWeaponAndDamageTheWeapon(At(4, 1));
    EXPECT_EQ(HealthAt(4, 0), 1);
}

// A held weapon still receives taps. A second one must not run the swap with itself, which would
// put it back on the board list.
TEST_F(Hand, TheHeldWeaponIsNotTakenAgain) {
    Place(0, 0, "Hook3:2");
    WeaponItem* hook = WeaponAt(0, 0);
    hook->ClickOnThisItem();
    // The count is taken between the two taps, so the sound of the first taking is left out.
    size_t playedBefore = game.audio().played.size();
    hook->ClickOnThisItem();
    game.Frames(1);
    EXPECT_EQ(data->CharacterWeaponObject(), hook->gameObject());
    EXPECT_FALSE(OnTheBoardList(hook->gameObject()));
    EXPECT_EQ(TimesPlayed("NewWeapon", playedBefore), 0);
}

// The number falls from 5 to 3, then a blow of 7 stops at 0 instead of going to -4. The tile
// empties within the same call, before any frame runs.
TEST_F(Hand, DamageWearsABoardWeaponDownAndAtZeroItBurstsAndLeaves) {
    Place(2, 2, "Sword2:5");
    WeaponItem* sword = WeaponAt(2, 2);
    sword->GetThisMuchDamage(2, {1, 0}, DamageType::Explosion);
    EXPECT_EQ(sword->Health(), 3);
    EXPECT_EQ(sword->namesHolder()->healthText->text, "3");
    EXPECT_EQ(At(2, 2), sword->gameObject());
    Log::Clear();
    sword->GetThisMuchDamage(7, {1, 0}, DamageType::Explosion);
    EXPECT_EQ(sword->Health(), 0) << "clamped at 0";
    EXPECT_EQ(At(2, 2), nullptr);
    EXPECT_EQ(CountLogLines("showing color explosion"), 1);
    // A second blow in the same frame finds a weapon already used up.
    sword->GetThisMuchDamage(1, {1, 0}, DamageType::Explosion);
    // The log was not cleared since the last blow, so the count still being 1 means the third blow
    // added no second burst.
    EXPECT_EQ(CountLogLines("showing color explosion"), 1);
    game.Frames(1);
    EXPECT_EQ(At(2, 2), nullptr);
}

// The scythe goes from 4 to 1 and stays held, then to 0. The hand is emptied at once, while the
// object is merely marked and leaves its holder when the next frame runs.
TEST_F(Hand, DamageToTheHeldWeaponEmptiesTheHandWithoutABurst) {
    WeaponItem* scythe = Hold("Scythe4:4");
    // Fetched while the weapon is still held, because the hand no longer leads to it after the
    // last blow.
    SceneObject* object = scythe->gameObject();
    scythe->GetThisMuchDamage(3, {0, -1}, DamageType::EnemyClaws);
    EXPECT_EQ(Held(), scythe);
    EXPECT_EQ(scythe->Health(), 1);
    Log::Clear();
    scythe->GetThisMuchDamage(1, {0, -1}, DamageType::EnemyClaws);
    EXPECT_EQ(data->CharacterWeaponObject(), nullptr);
    EXPECT_TRUE(object->IsDestroyPending());
    EXPECT_FALSE(Log::Contains("showing color explosion"));
    game.Frames(1);
    EXPECT_EQ(holder()->childCount(), 0u);
}

// Each weapon holds 2 against a monster of 9. The lightning whip is the one case expecting its
// sound twice.
TEST_F(Hand, EachFamilyStrikesWithItsOwnSound) {
    struct Case {
        T weapon;
        const char* sound;
        int times;
    };
    const Case cases[] = {
        {T::Sword1, "Sword1", 1},          {T::Sword6, "Sword1", 1},         {T::SwordCat, "Sword1", 1},
        {T::Club1, "ClubHit", 1},          {T::ClubDiscoverySpell, "ClubHit", 1},
        {T::StoneHammer1, "ThrowHitSound", 1}, {T::StoneHammerWanderer, "ThrowHitSound", 1},
        {T::Whip1, "Whip", 1},             {T::WhipLightning, "Whip", 2},    {T::Scythe1, "Sythe", 1},
        {T::ScytheCat, "Sythe", 1},        {T::FireWand1, "FireWandFire", 1}, {T::FireWandLightning, "FireWandFire", 1},
        {T::LightningSpell1, "LightningGold", 1}, {T::LightningSpellMushroom, "LightningGold", 1},
        {T::PoisonBottleSmall, "PoisonBottle", 1}, {T::PoisonBottleBig, "PoisonBottle", 1},
    };
    for (const Case& c : cases) {
        ClosedBoard();
        Place(2, 2, "Zombie2:9");
        Hold(ToString(c.weapon) + ":2");
        // One frame passes before counting, so sounds from setting up the board and the hand are
        // not taken for the strike's.
        game.Frames(1);
        size_t before = game.audio().played.size();
        StrikeWithTheHeldWeapon(2, 2);
        game.Frames(1);
        EXPECT_EQ(TimesPlayed(c.sound, before), c.times) << ToString(c.weapon);
    }
    // Hooks and the lasso strike silently.
    for (T weapon : {T::Hook1, T::Lasso1}) {
        ClosedBoard();
        Place(2, 2, "Zombie2:9");
        Hold(ToString(weapon) + ":2");
        game.Frames(1);
        size_t before = game.audio().played.size();
        StrikeWithTheHeldWeapon(2, 2);
        game.Frames(1);
        // Compares the whole list rather than one name, so a sound of any kind would fail here.
        EXPECT_EQ(game.audio().played.size(), before) << ToString(weapon);
    }
    // Taking a weapon has its own sound.
    ClosedBoard();
    Place(0, 0, "Sword1:2");
    size_t before = game.audio().played.size();
    WeaponAt(0, 0)->ClickOnThisItem();
    game.Frames(1);
    EXPECT_EQ(TimesPlayed("NewWeapon", before), 1);
}

// A club and a whip ask for nothing, which keeps the check from passing on an effect common to
// every strike.
TEST_F(Hand, StrikesAskForTheirVisualsAtTheMonster) {
    struct Case {
        T weapon;
        int effects;  // requested by the strike on a monster of 9 with nothing around
    };
    // Sword sheet; scythe sheet; wand shot; light hit; poison explosion.
    for (const Case& c : {Case{T::Sword1, 1}, Case{T::Scythe1, 1}, Case{T::FireWand1, 1}, Case{T::LightningSpell1, 1},
                          Case{T::PoisonBottleSmall, 1}, Case{T::PoisonBottleBig, 1}, Case{T::Club1, 0}, Case{T::Whip1, 0}}) {
        ClosedBoard();
        Place(2, 2, "Zombie2:9");
        Hold(ToString(c.weapon) + ":2");
        Graphics1* graphics = Graphics1::Instance();
        // The counter runs on from case to case, so the strike's share is a difference. It is read
        // before the frame runs, so it covers requests made within the strike itself.
        int before = graphics->effectsRequested;
        StrikeWithTheHeldWeapon(2, 2);
        EXPECT_EQ(graphics->effectsRequested - before, c.effects) << ToString(c.weapon);
        game.Frames(1);
    }
}
}  // namespace
