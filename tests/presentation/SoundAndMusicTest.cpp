// Sound and music in the running game: the mixers follow the stored levels by the decibel rule,
// a sound restarts when played again, the playing track is left alone, and a new track comes in
// silent for 2 s and rises to full over the next 5 s.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/sim/SimGame.h"
#include "game/presentation/NamesHolder.h"
#include "game/presentation/SoundAndMusic.h"
#include "game/progression/GameData.h"
#include "game/ui/MenuManager.h"

namespace {
struct Game : ::testing::Test {
    SimGame game;
    SoundAndMusic* sounds = nullptr;
    void SetUp() override {
        game.Start();
        sounds = SoundAndMusic::Instance();
        ASSERT_TRUE(sounds);
    }
    int StartsOf(const std::string& clip) {
        const auto& played = game.audio().played;
        return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const auto& p) { return p.clip == clip; }));
    }
    const HeadlessAudio::Played* Sounding(const std::string& clip) {
        for (const auto& [voice, played] : game.audio().voices)
            if (played.clip == clip) return &played;
        return nullptr;
    }
};
}  // namespace

TEST(SoundAndMusicLevels, TheDecibelRule) {
    struct Case {
        float level, decibels;
    };
    for (Case c : {Case{1, 0}, Case{0.5f, -6.0206f}, Case{0.1f, -20}, Case{0.011f, -39.17f}, Case{0.01f, -80},
                   Case{0, -80}, Case{-1, -80}})
        EXPECT_NEAR(SoundAndMusic::DecibelsForLevel(c.level), c.decibels, 0.01f) << c.level;
}

TEST_F(Game, MixersFollowTheStoredLevels) {
    GameData::Instance()->soundLevelFromZeroToOne = 0.5f;
    GameData::Instance()->musicLevelFromZeroToOne = 0.005f;
    sounds->ChangeSoundMixerAccordingToData();
    sounds->ChangeMusicMixerAccordingToData();
    float decibels = 0;
    ASSERT_TRUE(sounds->soundAudioMixer->GetFloat("MyExposedParam", decibels));
    EXPECT_NEAR(decibels, -6.02f, 0.01f);
    EXPECT_NEAR(sounds->soundAudioMixer->linearGain(), 0.5f, 0.001f);
    ASSERT_TRUE(sounds->musicAudioMixer->GetFloat("MyExposedParam", decibels));
    EXPECT_EQ(decibels, -80);
    EXPECT_EQ(sounds->musicAudioMixer->linearGain(), 0);

    // A sound reaches the device at its mixer's gain.
    sounds->Coin->PlayAttachedSound(1, 1);
    ASSERT_TRUE(Sounding("Coin"));
    EXPECT_NEAR(Sounding("Coin")->gain, 0.5f, 0.001f);
}

TEST_F(Game, ASoundRestartsWhenPlayedAgain) {
    int before = StartsOf("Sword1");
    sounds->Sword1->PlayAttachedSound(1, 1);
    sounds->Sword1->PlayAttachedSound(1, 1);
    EXPECT_EQ(StartsOf("Sword1"), before + 2);
    int sounding = 0;
    for (const auto& [voice, played] : game.audio().voices) sounding += played.clip == "Sword1";
    EXPECT_EQ(sounding, 1) << "the first play was stopped by the second";
}

TEST_F(Game, TheMenuTrackFadesInAndABattleSwapsTracks) {
    // Start-up put the main menu on: its track is silent for 2 s, then rises over 5 s.
    game.Wait(1.5f);
    EXPECT_FALSE(Sounding("MenuMusic"));
    game.Wait(1.0f);
    ASSERT_TRUE(Sounding("MenuMusic"));
    EXPECT_TRUE(Sounding("MenuMusic")->loop);
    float early = Sounding("MenuMusic")->gain;
    game.Wait(2.0f);
    float later = Sounding("MenuMusic")->gain;
    EXPECT_GT(later, early);
    game.Wait(4.0f);
    float full = Sounding("MenuMusic")->gain;
    EXPECT_NEAR(full, 0.8f * sounds->musicAudioMixer->linearGain(), 0.001f);

    // The playing track is left alone.
    int starts = StartsOf("MenuMusic");
    sounds->PlayThisMusicIfItIsNotPlayingAndStopOtherMusics(sounds->menuMusicObject);
    game.Wait(3.0f);
    EXPECT_EQ(StartsOf("MenuMusic"), starts);

    // A battle stops the menu track at once and brings its own in after 2 s.
    MenuManager::Instance()->chosenLevelID = 0;
    MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Instance()->battleScreen, false, Direction::NULL_);
    game.Frames(2);
    EXPECT_FALSE(Sounding("MenuMusic"));
    EXPECT_FALSE(Sounding("BattleMusic"));
    game.Wait(2.5f);
    EXPECT_TRUE(Sounding("BattleMusic"));
}
