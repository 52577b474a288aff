// Navigation and the menu screens on the headless game: the copies written per switch, the play
// button's page, the power slots, the dungeon buttons' texts, the best-score line, the count's
// timing, the tutorial across runs, and the battle screen's fit on phones of several shapes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <string>

#include "app/sim/SimGame.h"
#include "engine/Preferences.h"
#include "engine/Renderers.h"
#include "engine/Screen.h"
#include "game/battle/BattleData.h"
#include "engine/Animation.h"
#include "game/presentation/NamesHolder.h"
#include "game/presentation/PrefabsAndTextures.h"
#include "game/progression/GameData.h"
#include "game/progression/GameDataPlatform.h"
#include "game/progression/SaveFiles.h"
#include "game/screens/BattleScreenLayout.h"
#include "game/screens/GameOverPanel.h"
#include "game/screens/LevelButton.h"
#include "game/screens/LevelSelection.h"
#include "game/screens/MainMenu.h"
#include "game/ui/MenuManager.h"
#include "game/ui/NumberChangeAnimation.h"
#include "game/localisation/ScreenElements.h"

namespace {
// Plays the game without a window: a test starts a SimGame, sets up the shared GameData, presses
// or switches through the same calls the screens use, and then reads texts, active objects,
// preferences or saved copies. Most screen work takes time, so Idle lets a switch finish and Wait
// runs the clock by seconds. Checks made before Idle are about what happens at the call itself.
// Pure calculations, such as the counting time and the battle layout, are tested from tables with
// no game running. The helpers read a label's text, the gold in a saved copy and the idle
// animation now playing.
std::string Text(SceneObject* object) { return ScreenElements::GetText(object); }

// Loads the copy through the real loader, so it must be readable and not merely exist. -1 stands
// for a copy that does not load, which stays apart from 0, a new player's real amount.
int64_t GoldInCopy(int copy) {
    const GameDataPlatform& files = GameDataPlatform::Current();
    SerializedGameData record;
    std::string error;
    if (!SaveFiles::LoadCopy(SaveFiles::PathOfCopy(copy, files.persistentDataPath, files.applicationDataPath), record, error))
        return -1;
    return record.goldInPosession;
}

// The gold serves as a marker: 321 is set in memory alone, so finding it in a copy proves that
// this switch wrote the copy.
TEST(Navigation, EverySwitchWritesTwoCopiesAndTheSettingsScreensAllThree) {
    struct Case {
        const char* name;
        SceneObject* NamesHolder::*screen;
        bool allThree;
    };
    const Case cases[] = {
        {"powers", &NamesHolder::powersScreen, false},         {"recipes", &NamesHolder::recipesScreen, false},
        {"level page", &NamesHolder::levelSelectionScreen, false}, {"preferences", &NamesHolder::preferencesScreen, true},
        {"languages", &NamesHolder::languagesScreen, true},    {"credits", &NamesHolder::creditsScreen, true},
    };
    for (const Case& c : cases) {
        SimGame game;
        game.Start();
        GameData::Instance()->goldInPosession = 321;
        MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Instance()->*c.screen, true, Direction::NULL_);
        // Written at the call, before the fade reaches the screen.
        EXPECT_EQ(GoldInCopy(1), 321) << c.name;
        EXPECT_EQ(GoldInCopy(2), 321) << c.name;
        ASSERT_TRUE(game.Idle());
        // The third copy is read after the switch has settled, so for the screens that write two,
        // -1 also rules out a late write.
        EXPECT_EQ(GoldInCopy(3), c.allThree ? 321 : -1) << c.name;
    }
}

TEST(Navigation, ThePlayButtonOpensThePageThePreferenceNames) {
    struct Case {
        int stored;  // -1: nothing stored
        bool secondPage;
    };
    // Only 1 names the second page. With nothing stored the press opens the first page and stores
    // 0, while an odd value such as 2 opens the first page and stays stored as 2.
    for (Case c : {Case{-1, false}, Case{0, false}, Case{1, true}, Case{2, false}}) {
        SimGame game;
        game.Start();
        // For -1 the key is left unset, which is a different case from a stored 0 even though both
        // open the first page.
        if (c.stored >= 0) Preferences::SetInt("lastDungeonScreen", c.stored);
        MainMenu::Instance()->PressPlayButton();
        ASSERT_TRUE(game.Idle());
        NamesHolder* names = NamesHolder::Instance();
        EXPECT_EQ(names->ActiveScreenField(), c.secondPage ? "levelSelectionScreen2" : "levelSelectionScreen") << c.stored;
        EXPECT_TRUE(Preferences::HasKey("lastDungeonScreen"));
        // The fallback -5 is none of the expected values, so a missing key cannot pass for a
        // stored one.
        EXPECT_EQ(Preferences::GetInt("lastDungeonScreen", -5), c.stored < 0 ? 0 : c.stored);
    }
}

TEST(Navigation, AResetKeepsTheStoredPageAndSavesTheNewPlayer) {
    SimGame game;
    game.Start();
    Preferences::SetInt("lastDungeonScreen", 1);
    GameData::Instance()->goldInPosession = 900;
    // The reset takes two calls: this one puts up the question and changes nothing, and
    // ResetDataButtonClicked does the work.
    MainMenu::Instance()->AskToResetData();
    EXPECT_EQ(GameData::Instance()->goldInPosession, 900);  // only the question is up
    MainMenu::Instance()->ResetDataButtonClicked();
    EXPECT_EQ(GameData::Instance()->goldInPosession, 0);
    // Read straight after the call, with no Idle between, so the new player is on disk by the time
    // the button's call returns.
    EXPECT_EQ(GoldInCopy(1), 0);
    EXPECT_EQ(Preferences::GetInt("lastDungeonScreen"), 1);
    EXPECT_EQ(NamesHolder::Instance()->ActiveScreenField(), "mainMenuScreen");
}

TEST(MainMenuSlots, SelectedPowersFillTheSlotsInAscendingOrderAndPlusMarksFillableOnes) {
    struct Case {
        std::vector<int> unlocked, selected;
        std::array<int32_t, 3> slots;
        std::array<bool, 3> plus;
    };
    // A slot of 99 is empty. An empty slot shows a plus while there is an unlocked, unselected
    // power left for it: with 0 and 1 unlocked and none selected, two slots get one and the third
    // does not. With four selected, the three lowest numbers fill the slots and 7 is left out.
    const Case cases[] = {
        {{0, 1}, {}, {99, 99, 99}, {true, true, false}},
        {{0, 2, 5, 7}, {7, 2, 5, 0}, {0, 2, 5}, {false, false, false}},
        {{3, 4, 8}, {8}, {8, 99, 99}, {false, true, true}},
    };
    SimGame game;
    game.Start();
    for (const Case& c : cases) {
        GameData* data = GameData::Instance();
        // One game serves the whole table, so the previous case's powers have to be cleared first.
        std::fill(data->powerUnlocked.begin(), data->powerUnlocked.end(), false);
        std::fill(data->powerIsSelected.begin(), data->powerIsSelected.end(), false);
        for (int id : c.unlocked) data->powerUnlocked[static_cast<size_t>(id)] = true;
        for (int id : c.selected) data->powerIsSelected[static_cast<size_t>(id)] = true;
        MainMenu* menu = MainMenu::Instance();
        menu->RefreshScreen();
        EXPECT_EQ(MainMenu::PowersInSlots(), c.slots);
        for (size_t slot = 0; slot < 3; ++slot) {
            // An empty slot shows the dark foreground and no picture, and a filled one the
            // reverse. The plus is checked apart from these, since an empty slot may go without
            // it.
            bool empty = c.slots[slot] == MainMenu::emptySlot;
            EXPECT_EQ(menu->plusSign[slot]->activeSelf(), c.plus[slot]) << slot;
            EXPECT_EQ(menu->powerSprite[slot]->activeSelf(), !empty) << slot;
            EXPECT_EQ(menu->powerForegroundDark[slot]->activeSelf(), empty) << slot;
        }
    }
}

TEST(MainMenuMarker, AReadyContractRewardOnAnUnlockedDungeonLightsTheMarker) {
    struct Case {
        int maximum, progress;
        bool unlocked, lit;
    };
    SimGame game;
    game.Start();
    // A reward is ready when the progress reaches a maximum above zero: 5 of 5 lights the marker
    // and 4 of 5 does not. 0 of 0 is no finished contract, and 9 of 3 does not count while the
    // dungeon is locked.
    for (Case c : {Case{5, 5, true, true}, Case{5, 4, true, false}, Case{0, 0, true, false}, Case{3, 9, false, false}}) {
        GameData* data = GameData::Instance();
        // The five dungeons first get an unfinished contract, 0 of 10, with just the first
        // unlocked. Whatever lights the marker then comes from the dungeon at index 3, set below.
        for (int level = 0; level < 5; ++level) {
            data->levelIsUnlocked[static_cast<size_t>(level)] = level == 0;
            data->arrayOfContractMaxNumberOfMonstersForEachLevel[static_cast<size_t>(level)] = 10;
            data->arrayOfContractMonsterKillProgressForEachLevel[static_cast<size_t>(level)] = 0;
        }
        data->levelIsUnlocked[3] = c.unlocked;
        data->arrayOfContractMaxNumberOfMonstersForEachLevel[3] = c.maximum;
        data->arrayOfContractMonsterKillProgressForEachLevel[3] = c.progress;
        MainMenu::Instance()->RefreshScreen();
        EXPECT_EQ(MainMenu::Instance()->contractRewardPulsingSprite->activeSelf(), c.lit) << c.maximum << "/" << c.progress;
    }
}

TEST(LevelPages, ButtonsNameTheirDungeonAndShowTheBestOrTheWayToUnlock) {
    SimGame game;
    game.Start();
    GameData* data = GameData::Instance();
    data->levelIsUnlocked[0] = true;
    data->levelHighScore[0] = 345;
    // The lists count from 0 and the texts from 1: index 2 is dungeon 3, and its unlock text names
    // the dungeon before it, where the 500 must be scored.
    data->levelIsUnlocked[2] = false;
    data->scoreToUnlockLevel[2] = 500;
    LevelSelection* page = LevelSelection::Instance();
    page->RefreshScreen();
    ASSERT_EQ(page->levelButtonsList.size(), 3u);
    auto* first = page->levelButtonsList[0]->GetComponent<LevelButton>();
    auto* third = page->levelButtonsList[2]->GetComponent<LevelButton>();
    EXPECT_EQ(Text(first->dungeonNameText), "Dungeon 1");
    EXPECT_EQ(Text(first->unlockRequirementText), "High score 345");
    EXPECT_TRUE(first->playSign->activeSelf());
    EXPECT_FALSE(first->lockSign->activeSelf());
    EXPECT_EQ(Text(third->dungeonNameText), "Dungeon 3");
    EXPECT_EQ(Text(third->unlockRequirementText), "To unlock, score 500 in\ndungeon 2");
    EXPECT_TRUE(third->lockSign->activeSelf());
    EXPECT_EQ(third->backgroundSprite->GetComponent<SpriteRenderer>()->color.r, 186 / 255.0f);
    // The locked dungeon's button starts nothing.
    third->ClickOnTheButton();
    EXPECT_EQ(MenuManager::Instance()->activeScreen, NamesHolder::Instance()->mainMenuScreen);
}

TEST(GameOver, TheBestScoreLineTellsANewHighScoreOrThePreviousBest) {
    SimGame game;
    game.Start();
    MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Instance()->battleScreen, false, Direction::NULL_);
    ASSERT_TRUE(game.Idle());
    GameData::Instance()->levelHighScore[0] = 50;
    BattleData::Instance()->SetGameScore(40);
    GameOverPanel* panel = GameOverPanel::Instance();
    panel->ShowGameOverPanel(40, 0, false);
    // The line is switched off until its reveal, so the search has to include inactive objects,
    // which is what true asks for.
    TextMesh* line = panel->highScoreText->GetComponentInChildren<TextMesh>(true);
    // The line's height in the world once its reveal has played out.
    auto lineHeight = [&] {
        return static_cast<float>(line->fontSize) * line->characterSize * line->gameObject()->lossyScale().y;
    };
    // The text is already set while the object is still hidden; the reveal only makes it appear.
    EXPECT_EQ(line->text, "Best score 50");
    EXPECT_FALSE(panel->highScoreText->activeSelf());
    // 1.65 seconds in, the best-score line is out but the buttons are not yet. The 0.4 seconds
    // waited further down bring them, at 2.05 seconds in all.
    game.Wait(0.6f + 0.4f + 0.6f + 0.05f);
    EXPECT_TRUE(panel->highScoreText->activeSelf());
    EXPECT_FALSE(panel->startOverGroup->activeSelf());
    game.Wait(0.4f);
    EXPECT_TRUE(panel->startOverGroup->activeSelf());
    EXPECT_EQ(Text(panel->scoreText), "40");
    // Once revealed, the buttons stand under the best-score line, which stands under the score.
    EXPECT_LT(panel->startOverGroup->position().y + 0.3f, panel->highScoreText->position().y);
    EXPECT_LT(panel->highScoreText->position().y + 0.3f, panel->scoreText->position().y);
    // Kept as the measure for the second half, where the new high score must settle at one and a
    // half times this height.
    const float bestHeight = lineHeight();
    EXPECT_NEAR(bestHeight, 0.17f, 0.01f);

    // Leaves the first result, so the same panel and the same line object can show a second one.
    // The line has to change its text, colour and size from what the first showing left.
    panel->ClickRestart();
    BattleData::Instance()->SetGameScore(70);
    panel->ShowGameOverPanel(70, 0, true);
    EXPECT_EQ(line->text, "New high score!");
    EXPECT_EQ(line->color.g, 170 / 255.0f);
    // The reveal scales the line back to its own size, so the new high score stays larger after it.
    game.Wait(0.6f + 0.4f + 1.0f + 0.05f);
    EXPECT_NEAR(lineHeight(), 1.5f * bestHeight, 0.02f);
}

// The panel shown for a look (a screenshot, the text-fit check) pays nothing out: the battle stays
// open to be settled by its real end, and the gold and high scores keep their values.
TEST(GameOver, APreviewShowsThePanelAndSettlesNothing) {
    SimGame game;
    game.Start();
    MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Instance()->battleScreen, false, Direction::NULL_);
    ASSERT_TRUE(game.Idle());
    GameData* data = GameData::Instance();
    data->goldInPosession = 25;
    data->levelHighScore[0] = 50;
    // 900 is far above the stored best of 50, so a preview that settled the battle would show up
    // in the high score below.
    BattleData::Instance()->SetGameScore(900);
    GameOverPanel* panel = GameOverPanel::Instance();
    panel->PreviewGameOverPanel(900, 0, true);
    EXPECT_TRUE(NamesHolder::Instance()->gameOverPanel->activeInHierarchy());
    EXPECT_EQ(panel->highScoreText->GetComponentInChildren<TextMesh>(true)->text, "New high score!");
    // Longer than the reveals take. The values are compared after this, so a payment made at the
    // end of the animation would be caught as well.
    game.Wait(3);
    EXPECT_TRUE(panel->RevealsAreDone());
    EXPECT_EQ(Text(panel->scoreText), "900");
    EXPECT_EQ(data->goldInPosession, 25);
    EXPECT_EQ(data->levelHighScore[0], 50);
    EXPECT_FALSE(BattleData::Instance()->battleWasSettled);
}

TEST(NumberCount, NeverSpendsMoreThanFifteenMillisecondsAUnit) {
    struct Case {
        int from, to;
        float seconds;
    };
    // The time is 0.015 seconds for each unit of difference, up or down, capped at the 0.6 passed
    // in: 10 units take 0.15, 1000 would take 15 and are cut to 0.6, and 40 units reach the cap
    // exactly.
    for (Case c : {Case{0, 0, 0}, Case{0, 10, 0.15f}, Case{0, 1000, 0.6f}, Case{50, 40, 0.15f}, Case{0, 40, 0.6f}})
        EXPECT_NEAR(NumberChangeAnimation::TimeToCount(c.from, c.to, 0.6f), c.seconds, 1e-5) << c.from << " to " << c.to;
}

TEST(NumberCount, CountsThroughToTheEndValue) {
    SimGame game;
    game.Start();
    SceneObject* holder = NewSceneObject("Counted");
    holder->AddComponent<TextMesh>();
    // Starts at a value no count can take, so the check below shows that the call filled it in.
    float t = -1;
    // From 5 to 25 is 20 units, so the count lasts 0.3 seconds, under the cap of 0.6. It begins
    // after the delay of 0.4, and until then the text shows the start value.
    NumberChangeAnimation::Instance()->ChangeTextForThisTextObjectFromTo(holder, 5, 25, 0.4f, 0.6f, false, t);
    EXPECT_NEAR(t, 0.3f, 1e-5);
    EXPECT_EQ(Text(holder), "5");
    // The delay plus half of the 0.3 seconds. The exact number depends on the frames, so anything
    // strictly between the two ends is accepted.
    game.Wait(0.4f + 0.15f);
    int midway = std::stoi(Text(holder));
    EXPECT_GT(midway, 5);
    EXPECT_LT(midway, 25);
    // This makes 0.85 seconds in all, past the end of the count at 0.7.
    game.Wait(0.3f);
    EXPECT_EQ(Text(holder), "25");
    // With no object to write to, the call still works out the time, 10 units at 0.015 seconds
    // each, so a caller can go on timing its next step by it.
    NumberChangeAnimation::Instance()->ChangeTextForThisTextObjectFromTo(nullptr, 0, 10, 0, 0.6f, false, t);
    EXPECT_NEAR(t, 0.15f, 1e-5);
}

TEST(Tutorial, ANewPlayerSeesItInTheFirstBattleAndNeverAgainAfterARestartOfTheGame) {
    // The process number in the name keeps test processes running side by side out of each other's
    // saves. The folder is removed first as well, since leftovers would make the first run an old
    // player's.
    auto folder = std::filesystem::temp_directory_path() / ("gloamvat-tutorial-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    // Both runs use the same folder, and each pass ends by destroying its game, so the second one
    // knows of the first solely through what was saved.
    for (int run = 0; run < 2; ++run) {
        SimGame game(folder);
        // Set before Start and in both runs. In the second run the tutorial therefore stays away
        // because of the saved record, not because of this switch.
        game.newPlayerHasSeenTheTutorial = false;  // a real new player
        game.Start();
        EXPECT_EQ(GameData::Instance()->shouldShowTutorial, run == 0);
        MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Instance()->battleScreen, false, Direction::NULL_);
        ASSERT_TRUE(game.Idle());
        EXPECT_EQ(NamesHolder::Instance()->mainTutorialPanel->activeSelf(), run == 0) << "run " << run;
        // Opening the battle is what clears the flag, in the first run as well, so the tutorial
        // counts as seen once it has been shown.
        EXPECT_FALSE(GameData::Instance()->shouldShowTutorial);
    }
    std::filesystem::remove_all(folder);
}

TEST(BattleLayout, TheBoardAndThePowerBandFitTheSafeAreaOfUprightPhones) {
    struct Case {
        const char* name;
        float top, bottom;  // safe area, from the centre
        float expectedTile;
    };
    // The heights are in world units for a screen 3.25 wide: at 9:16 half the height is 3.25 * 16
    // / 9 / 2 = 2.889, and at 9:20 it is 3.611. Tall phones have room for a notch at the full tile
    // of 0.6, but at 9:16 losing 0.3 at the top shrinks it to 0.558.
    const Case cases[] = {
        {"9:16", 2.889f, 2.889f, 0.6f},
        {"9:20", 3.611f, 3.611f, 0.6f},
        {"9:20 with a notch and a home bar", 3.611f - 0.25f, 3.611f - 0.12f, 0.6f},
        {"9:16 with a notch", 2.889f - 0.3f, 2.889f, 0.558f},
    };
    for (const Case& c : cases) {
        auto p = BattleScreenLayout::Compute(c.top, c.bottom, 3.25f);
        EXPECT_NEAR(p.tileSize, c.expectedTile, 0.002f) << c.name;
        // The parts are checked from top to bottom: the top bar, the character row, the board and
        // the power band. Each may leave a gap below the one above it, except the band, which must
        // touch the board's lower edge. The small tolerances absorb float rounding.
        float boardHalf = BattleScreenLayout::frameRows * p.tileSize / 2;
        float barTop = p.topBarY + BattleScreenLayout::topBarHeight / 2;
        float rowBottom = p.characterRowY - BattleScreenLayout::characterRowHeight / 2;
        float bandBottom = p.powerBandY - BattleScreenLayout::powerBandHeight / 2;
        EXPECT_LE(barTop, c.top + 1e-4f) << c.name;
        EXPECT_LE(p.characterRowY + BattleScreenLayout::characterRowHeight / 2, p.topBarY - BattleScreenLayout::topBarHeight / 2 + 1e-4f) << c.name;
        EXPECT_LE(p.boardY + boardHalf, rowBottom + 1e-4f) << c.name;
        EXPECT_NEAR(p.powerBandY + BattleScreenLayout::powerBandHeight / 2, p.boardY - boardHalf, 1e-4f) << c.name;
        EXPECT_GE(bandBottom, -c.bottom - 1e-4f) << c.name;
        EXPECT_LE(BattleScreenLayout::frameColumns * p.tileSize, 3.25f + 1e-4f) << c.name;
    }
}

TEST(BattleLayout, TheScreenIsLaidOutForTheWindowAndTapsStillFindTheirTiles) {
    SimGame game;
    // The window and its safe area are set before Start, so the game is built for this shape from
    // the beginning.
    Screen::SetSize(1080, 2400);
    // 120 pixels are lost at the top and 2400 - 120 - 2200 = 80 at the bottom.
    Screen::SetSafeArea({0, 120, 1080, 2200});
    game.Start();
    MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Instance()->battleScreen, false, Direction::NULL_);
    ASSERT_TRUE(game.Idle());
    SceneObject* board = NamesHolder::Instance()->battleScreen->Find("Board");
    ASSERT_NE(board, nullptr);
    auto* layout = NamesHolder::Instance()->battleScreen->GetComponent<BattleScreenLayout>();
    EXPECT_NEAR(layout->placedTileSize(), 0.6f, 1e-4f);
    SceneObject* band = board->Find("Power Band");
    ASSERT_NE(band, nullptr);
    // The band's bottom lies inside the safe area: 80 pixels from the bottom of the screen.
    float perUnit = 2400 / (2 * 3.611f);
    float bandBottom = band->position().y - BattleScreenLayout::powerBandHeight / 2;
    EXPECT_GE(bandBottom, -3.611f + 80 / perUnit - 1e-3f);
    Screen::ResetSafeArea();
    Screen::SetSize(1080, 1920);
}
}  // namespace

namespace {
// Which menu element plays its idle animation now: 1 contracts (its picture blinks off),
// 2 achievements, 3 recipe book; 0 for none.
int AnimatingElement(MainMenu& menu) {
    // A holder without an Animation counts as not playing, and so does one that is playing some
    // other clip.
    auto playing = [](SceneObject* holder) {
        auto* animation = holder->GetComponent<Animation>();
        return animation && animation->isPlaying() && animation->currentClipName() == "AchievementsAnimation";
    };
    if (playing(menu.achievementsAnimationHolder)) return 2;
    if (playing(menu.recipeAnimationHolder)) return 3;
    // The contracts element has no clip to ask about, so its blink is read from the picture: it
    // counts as animating in the frames where the sprite is the switched-off one.
    auto* picture = menu.contractSprite->GetComponent<SpriteRenderer>();
    if (picture && picture->sprite == PrefabsAndTextures::Instance()->GetContractsSpriteOff()) return 1;
    return 0;
}

TEST(MainMenuIdle, OneElementEveryFiveSecondsEachCycleCoversAllThreeAndOtherScreensDoNotCount) {
    SimGame game;
    game.Start();
    ASSERT_TRUE(game.Idle());
    MainMenu& menu = *MainMenu::Instance();
    // The frame in which the next element starts, within `window` seconds; 0 if none did.
    auto nextElement = [&](float window) {
        // Steps one frame at a time and stops at the first animation seen, so the caller's next
        // wait is counted from that element's start.
        for (float waited = 0; waited < window; waited += game.frameTime) {
            game.Frames(1);
            if (int element = AnimatingElement(menu)) return element;
        }
        return 0;
    };
    MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Instance()->mainMenuScreen, false, Direction::NULL_);
    for (int cycle = 0; cycle < 2; ++cycle) {
        std::set<int> seen;
        for (int i = 0; i < 3; ++i) {
            // 4.9 seconds with nothing playing at the end, then a start within the next 0.2, pins
            // the interval to about five seconds. It also shows that the previous element's
            // animation is over before the next begins.
            game.Wait(4.9f);
            EXPECT_EQ(AnimatingElement(menu), 0);
            int element = nextElement(0.2f);
            EXPECT_NE(element, 0);
            seen.insert(element);
        }
        // Three starts giving three different elements means that none repeats within a cycle. The
        // order is left open, which is why a set is compared.
        EXPECT_EQ(seen, (std::set<int>{1, 2, 3})) << "cycle " << cycle;
    }
    // Time on the powers screen does not count, and arriving again starts the wait afresh.
    game.Wait(2.5f);
    MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Instance()->powersScreen, false, Direction::NULL_);
    game.Wait(8);
    MenuManager::Instance()->SwitchScreenToThis(NamesHolder::Instance()->mainMenuScreen, false, Direction::NULL_);
    EXPECT_EQ(nextElement(4.9f), 0);
    EXPECT_NE(nextElement(0.2f), 0);
}

TEST(Swipes, UpFromTheMenuToTheDungeonsAndSidewaysBetweenThePagesRememberingThePage) {
    SimGame game;
    game.Start();
    ASSERT_TRUE(game.Idle());
    // The finger travels in six equal moves instead of one jump: for a swipe of 500 pixels, about
    // 83 each. Waiting for Idle lets the switch finish before the next swipe starts.
    auto swipe = [&](Vector2 from, Vector2 to) {
        game.Press(from);
        for (int step = 1; step <= 6; ++step) game.Move(from + (to - from) * (step / 6.0f));
        game.Release(to);
        ASSERT_TRUE(game.Idle());
    };
    NamesHolder* names = NamesHolder::Instance();
    // Screen y grows upwards here, so 700 to 1200 is a swipe up. The second page is reached by a
    // swipe to the left, the first again by one to the right, and the menu by one down.
    swipe({540, 700}, {540, 1200});
    EXPECT_EQ(names->ActiveScreenField(), "levelSelectionScreen");
    swipe({800, 960}, {300, 960});
    EXPECT_EQ(names->ActiveScreenField(), "levelSelectionScreen2");
    // The page is stored as it is turned, 1 for the second and 0 for the first, under the same key
    // the play button reads.
    EXPECT_EQ(Preferences::GetInt("lastDungeonScreen", -1), 1);
    swipe({300, 960}, {800, 960});
    EXPECT_EQ(names->ActiveScreenField(), "levelSelectionScreen");
    EXPECT_EQ(Preferences::GetInt("lastDungeonScreen", -1), 0);
    swipe({540, 1200}, {540, 700});
    EXPECT_EQ(names->ActiveScreenField(), "mainMenuScreen");
}
}  // namespace
