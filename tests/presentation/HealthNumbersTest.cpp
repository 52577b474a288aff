// What a player sees of each action's result: a strike shows the damage dealt on the monster
// and flashes it, a heal or a hit shows the change beside the character, and a refused drag
// shakes the item with the failure sound instead of quietly snapping back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Renderers.h"
#include "game/core/BattleScreen.h"
#include "game/battle/Character.h"
#include "game/items/ItemNamesHolder.h"
#include "game/presentation/Graphics1.h"
#include "support/StartedBattle.h"
#include "support/PlayedSounds.h"

namespace {
struct Numbers : StartedBattle {
    void SetUp() override {
        StartedBattle::SetUp();
        Graphics1::SetReducedMotion(false);
        game.Wait(1.5f);  // the fixture's own change of the character's health shows and goes
        ASSERT_TRUE(Shown().empty());
    }
    void TearDown() override { Graphics1::SetReducedMotion(false); }

    std::vector<SceneObject*> Shown() const {
        std::vector<SceneObject*> found;
        Scene::Current()->ForEachObject([&](SceneObject* object) {
            if (object->name == "HealthChangeNumber" && !object->IsDestroyPending()) found.push_back(object);
        });
        return found;
    }
    static TextMesh* Value(SceneObject* number) {
        SceneObject* value = number->Find("Value");
        return value ? value->GetComponent<TextMesh>() : nullptr;
    }
    // Frames until a number shows (a strike may wait for the weapon's move); at most a second.
    SceneObject* WaitForANumber() {
        for (int frame = 0; frame < 60 && Shown().empty(); ++frame) game.Frames(1);
        return Shown().empty() ? nullptr : Shown().front();
    }
    void Drag(int column, int row, int columnStep, int rowStep) {
        Vector2 from = game.BoardToScreen(column + 0.5f, row + 0.5f);
        Vector2 to = game.BoardToScreen(column + columnStep + 0.5f, row + rowStep + 0.5f);
        game.Press(from);
        game.Move(to);
        game.Release(to);
    }
    // How many times a sound started since `from` entries of the audio record.
    int TimesPlayed(const std::string& clip, size_t from = 0) { return ::TimesPlayed(game.audio(), clip, from); }
};

TEST_F(Numbers, AStrikeShowsTheDamageDealtOnTheMonsterAndFlashesIt) {
    Board({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "Sword1:3 Zombie1:9 . . ."});
    SceneObject* monster = At(1, 0);
    int shown = Graphics1::Instance()->healthNumbersShown;
    Drag(0, 0, 1, 0);
    SceneObject* number = WaitForANumber();
    ASSERT_TRUE(number) << "no number over the struck monster";
    ASSERT_EQ(Shown().size(), 1u) << "the weapon's wear shows no number";
    EXPECT_EQ(Value(number)->text, "-3");
    EXPECT_EQ(Value(number)->color, Graphics1::HealthLost());
    EXPECT_EQ(number->Find("Value/ValueShadow")->GetComponent<TextMesh>()->text, "-3");
    EXPECT_EQ(HealthAt(1, 0), 6);
    // On the monster's tile, above its own number, in front of the board.
    EXPECT_NEAR(number->position().x, monster->position().x, 0.01f);
    EXPECT_GT(number->position().y, monster->position().y);
    EXPECT_LT(number->position().z, monster->position().z);
    SceneObject* flash = monster->GetComponent<ItemNamesHolder>()->itemLightningEffectSprite;
    EXPECT_TRUE(flash->activeSelf()) << "the hit flash";
    EXPECT_EQ(flash->GetComponent<SpriteRenderer>()->color, Graphics1::FlashStruck());
    EXPECT_EQ(Graphics1::Instance()->healthNumbersShown - shown, 1);

    float start = number->position().y;
    game.Wait(0.5f);
    EXPECT_GT(number->position().y, start) << "it floats up";
    game.Wait(1.0f);
    EXPECT_TRUE(Shown().empty()) << "and goes";
    EXPECT_FALSE(flash->activeSelf());
}

TEST_F(Numbers, AKillingStrikeShowsWhatItTookNotTheWeaponsNumber) {
    Board({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . Sword1:5 Zombie1:2 ."});
    Drag(2, 0, 1, 0);
    SceneObject* number = WaitForANumber();
    ASSERT_TRUE(number);
    EXPECT_EQ(Value(number)->text, "-2");
    ASSERT_TRUE(game.Idle());
    EXPECT_NE(TypeAt(3, 0), ItemType::Zombie1) << "the monster died";
}

TEST_F(Numbers, TheCharactersHealsAndHitsShowBesideIt) {
    SceneObject* character = BattleScreen::Instance()->characterHolder;
    data->SetCurrentCharacterHealth(20);
    game.Wait(1.5f);

    Character::Instance()->GetThisMuchHealth(3);
    ASSERT_EQ(Shown().size(), 1u);
    SceneObject* heal = Shown().front();
    EXPECT_EQ(Value(heal)->text, "+3");
    EXPECT_EQ(Value(heal)->color, Graphics1::HealthGained());
    EXPECT_NEAR(heal->position().x, character->position().x + 0.3f, 0.01f);
    EXPECT_TRUE(heal->IsChildOf(BattleScreen::Instance()->gameObject())) << "it goes with the battle screen";
    game.Wait(1.5f);

    // A heal past the maximum shows what was gained; one at the maximum shows nothing.
    Character::Instance()->GetThisMuchHealth(50);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Value(Shown().front())->text, "+7");
    game.Wait(1.5f);
    Character::Instance()->GetThisMuchHealth(2);
    EXPECT_TRUE(Shown().empty());

    Graphics1::SetReducedMotion(true);
    Character::Instance()->GetThisMuchDamage(4, Direction::NULL_);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Value(Shown().front())->text, "-4");
    EXPECT_EQ(Value(Shown().front())->color, Graphics1::HealthLost());
    EXPECT_FALSE(Shown().front()->Find("Value")->GetComponent<Animation>()) << "no pop with reduced motion";
}

TEST_F(Numbers, ARefusedDragShakesTheItemWithTheFailureSound) {
    Board({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", "Sword2:1 Bones:1 . . ."});
    SceneObject* picture = At(0, 0)->GetComponent<ItemNamesHolder>()->spriteHolderForShiftAnimation;
    size_t sounds = game.audio().played.size();
    Drag(0, 0, 1, 0);
    EXPECT_EQ(TimesPlayed("MergeFailure", sounds), 1);
    float widest = 0;
    for (int frame = 0; frame < 12; ++frame) {
        game.Frames(1);
        widest = std::max(widest, std::fabs(picture->localPosition.x));
    }
    EXPECT_GT(widest, 0.05f) << "the picture shakes sideways";
    game.Wait(0.3f);
    EXPECT_EQ(picture->localPosition, Vector3(0, 0, 0)) << "and settles on its tile";
    EXPECT_EQ(TypeAt(0, 0), ItemType::Sword2) << "no recipe: nothing merged";
    EXPECT_EQ(TypeAt(1, 0), ItemType::Bones);

    // A new press during the shake takes the picture over at once.
    Drag(0, 0, 1, 0);
    game.Frames(2);
    game.Press(game.BoardToScreen(0.5f, 0.5f));
    game.Frames(1);
    EXPECT_FALSE(picture->GetComponent<Animation>()->isPlaying());
    game.Release(game.BoardToScreen(0.5f, 0.5f));

    // A drag onto a closed tile is no refusal, only nothing: no shake, no sound.
    game.Wait(0.5f);
    sounds = game.audio().played.size();
    Drag(0, 0, 0, 1);
    game.Frames(6);
    EXPECT_EQ(TimesPlayed("MergeFailure", sounds), 0);
    EXPECT_EQ(picture->localPosition, Vector3(0, 0, 0));
}
}  // namespace
