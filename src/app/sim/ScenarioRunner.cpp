/*
 * Executes scripts of one command per line against a SimGame and counts the expectations that held
 * and failed. RunFiles opens the files and RunScript gives each a new Session, which reads the
 * whole script, then finds each command in Table, checks its argument count, starts the game or
 * demands a battle as the row says, and calls the handler. Handlers drive the game through
 * SimGame's frames or its singletons and report checks through Expect. A failed check lets the
 * script go on; a thrown error ends that script and is counted apart.
 */
#include "app/sim/ScenarioRunner.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "app/sim/BoardCells.h"
#include "app/sim/PlayerFields.h"
#include "app/sim/ScriptNumbers.h"
#include "app/sim/SimGame.h"
#include "app/sim/SimJson.h"
#include "app/sim/SimMessages.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattleDifficulty.h"
#include "game/battle/BattleStateMachine.h"
#include "game/powers/BattlePower.h"
#include "game/powers/BattlePowerLogic.h"
#include "game/presentation/NamesHolder.h"
#include "game/progression/GameData.h"
#include "game/progression/GameDataDefaults.h"
#include "game/ui/Button.h"
#include "game/ui/MenuManager.h"

namespace {
// Ends the file: a malformed or impossible command.
struct ScriptError {
    std::string why;
};

using Words = std::vector<std::string>;

// The line is cut at its first '#', so no argument can contain one, and a blank or comment-only
// line gives no words.
Words SplitWords(const std::string& line) {
    std::string text = line.substr(0, line.find('#'));
    std::istringstream in(text);
    Words words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The longest line a script may hold: far above any real command, and read no further, so a
// damaged file cannot make the runner swallow it whole.
constexpr size_t kMaxLineLength = 4096;

// Values that the game's own setters and rules take in whatever they are given (a health the
// property clamps, a character the catalogue does not know) go through as they are, within a
// bound far above anything the game reaches and low enough that its sums stay inside 32 bits.
constexpr long long kLargestValue = 1000000;
// Still within a 32-bit int, so the cast in ToIntIn keeps it exact.
constexpr long long kLargestScore = 1000000000;
// How far from the board, in tiles, a pointer may be moved.
constexpr float kMaxPointerDistance = 100;
// The longest hold of a finger, and the farthest slide.
constexpr float kMaxHoldSeconds = 600;
constexpr float kMaxSlide = 20;

// `what` opens the error message, so callers pass a phrase such as "the row".
long long ToWhole(const std::string& text, const char* what) {
    std::optional<long long> value = script_numbers::Whole(text);
    if (!value) throw ScriptError{std::string(what) + " must be a whole number, not '" + text + "'"};
    return *value;
}

// A whole number within the range given; the error names the range.
int ToIntIn(const std::string& text, const char* what, long long low, long long high) {
    long long value = ToWhole(text, what);
    if (value < low || value > high)
        throw ScriptError{std::string(what) + " must lie in " + std::to_string(low) + " to " + std::to_string(high) + ", not " + text};
    // The cast loses nothing as long as `low` and `high` themselves fit an int, which the callers
    // here observe.
    return static_cast<int>(value);
}

int ToInt(const std::string& text, const char* what) { return ToIntIn(text, what, INT32_MIN, INT32_MAX); }

float ToFloat(const std::string& text, const char* what) {
    std::optional<float> value = script_numbers::Decimal(text);
    if (!value) throw ScriptError{std::string(what) + " must be a number, not '" + text + "'"};
    return *value;
}

float ToSecondsOfHold(const std::string& text) {
    float seconds = ToFloat(text, "the time");
    if (seconds < 0 || seconds > kMaxHoldSeconds) throw ScriptError{"a hold lasts 0 to 600 seconds"};
    return seconds;
}

// A board tile, checked as `place` checks it.
void NeedTile(int column, int row) {
    try {
        board_cells::CheckTile(column, row);
    } catch (const board_cells::CellError& error) {
        throw ScriptError{error.why};
    }
}

// One line of the script, without its end; refuses a line that is too long or holds a NUL byte.
bool ReadLine(std::istream& in, std::string& line) {
    line.clear();
    std::istreambuf_iterator<char> at(in), end;
    // False comes only when nothing is left to read. "a\nb" and "a\nb\n" both give two lines,
    // since a final line end does not start another line.
    if (at == end) return false;
    for (; at != end; ++at) {
        char c = *at;
        if (c == '\n') {
            ++at;
            break;
        }
        if (c == '\0') throw ScriptError{"the line holds a NUL byte"};
        // Tested before the character is added: a line of exactly 4096 characters passes, and the
        // next character is the one refused.
        if (line.size() == kMaxLineLength) throw ScriptError{"the line is longer than " + std::to_string(kMaxLineLength) + " characters"};
        // A carriage return before the line end is kept and counts towards the length; SplitWords
        // later drops it as white space.
        line += c;
    }
    return true;
}

// Declared ahead because CommandRow holds a pointer to one of its member functions.
class Session;

// What a command needs before it runs: nothing, the game started, or a battle on the screen.
enum class Needs { Nothing, Game, Battle };

// One command of the script format. The arguments are the words after the name: "[N]" may be
// left out, and a last word ending in "..." takes the rest of the line (at least one word).
// Adding a command is one row here and its handler in Session.
struct CommandRow {
    const char* name;  // one word, or a group's word and one more ("expect tile")
    const char* arguments;
    Needs needs;
    const char* usage;  // what it does, for `gloamvat-sim help`
    void (Session::*run)(const Words& arguments);
};

// Commands whose second word picks the row.
struct CommandGroup {
    const char* name;
    const char* arguments;
    const char* unknown;
};
constexpr CommandGroup kGroups[] = {
    {"set", "NAME VALUE", "unknown battle value"},
    {"expect", "WHAT ...", "unknown expectation"},
};

// Gives "dt SECONDS" for a row with arguments and plain "idle" for one without. Usage errors and
// the help listing share it.
std::string Synopsis(const char* name, const char* arguments) {
    return *arguments ? std::string(name) + " " + arguments : std::string(name);
}

// How many words the arguments take: at least, and at most (SIZE_MAX for "...").
std::pair<size_t, size_t> ArgumentCounts(const char* arguments) {
    size_t least = 0, most = 0;
    for (const std::string& word : SplitWords(arguments)) {
        if (word.size() > 3 && word.compare(word.size() - 3, 3, "...") == 0) return {least + 1, SIZE_MAX};
        if (word.front() != '[') ++least;
        ++most;
    }
    return {least, most};
}

// Runs one script with its own game, set-up values and log positions. The two counters are
// references to the runner's totals and go on across scripts. Apart from the game itself no
// pointer into the game is kept between commands; handlers look the singletons up again, which
// matters after `relaunch`.
class Session {
public:
    // The log and the random source outlive a session. Without this reset, `expect log` would find
    // lines from the script before, and random results would depend on which scripts ran earlier.
    Session(std::ostream& out, std::string file, int& passed, int& failed) : out_(out), file_(std::move(file)), passed_(passed), failed_(failed) {
        Log::Clear();
        Random::Seed(1);
    }

    // The script is read to its end before the first command runs. BoardLines needs the lines that
    // follow a command, and an unreadable line is reported before the game has done anything.
    void Run(std::istream& script) {
        for (std::string line;;) {
            // Set before the read, so an error from ReadLine names the line being read: with 4
            // lines stored it says 5.
            lineNumber_ = lines_.size() + 1;
            if (!ReadLine(script, line)) break;
            lines_.push_back(line);
        }
        // The counters already hold the results of earlier scripts, so the later test needs the
        // count at the start of this one.
        const int checksBefore = passed_ + failed_;
        // index_ is a member because BoardLines advances it. A `board` at index 9 with its rows at
        // 10 to 15 leaves it at 15, and the loop goes on with 16.
        for (index_ = 0; index_ < lines_.size(); ++index_) {
            lineNumber_ = index_ + 1;
            Words words = SplitWords(lines_[index_]);
            if (words.empty()) continue;
            Command(words);
        }
        // A script that checks nothing passes whatever the game does.
        lineNumber_ = lines_.size();
        if (passed_ + failed_ == checksBefore) throw ScriptError{"nothing was checked: the file has no expectation"};
    }

    size_t lineNumber() const { return lineNumber_; }

    static const std::vector<CommandRow>& Table();

private:
    std::ostream& out_;
    std::string file_;
    int& passed_;
    int& failed_;
    std::vector<std::string> lines_;
    // The line being run, counted from 0; lineNumber_ is the same place counted from 1, for
    // messages.
    size_t index_ = 0;
    size_t lineNumber_ = 0;
    // This and the screen size, safe area and tutorial flag wait here until Game() passes them on
    // when it creates the game.
    std::optional<std::filesystem::path> dataFolder_;
    int screenWidth_ = 1080, screenHeight_ = 1920;
    std::optional<Rect> safeArea_;
    bool skipTutorial_ = false;
    std::unique_ptr<SimGame> game_;
    // Set by `dt`, which may come before there is a game; Stepper hands it over.
    std::optional<float> pendingFrameTime_;
    // `dump` and the log expectations each keep their own position in the log, so a dump does not
    // hide lines from a later `expect log`.
    size_t dumpLogIndex_ = 0;
    size_t expectLogIndex_ = 0;
    bool battleStepsShown_ = false;

    // --- Running one line

    void Command(const Words& words) {
        const CommandRow& row = Find(words);
        // 1 for "tap", 2 for "expect tile". These words are cut off, so a handler finds its first
        // argument at a[0].
        const size_t nameWords = SplitWords(row.name).size();
        const Words arguments(words.begin() + static_cast<std::ptrdiff_t>(nameWords), words.end());
        const auto [least, most] = ArgumentCounts(row.arguments);
        // Handlers index their arguments without testing the size and depend on this check. Only
        // optional ones, such as the [N] of `button`, are tested there.
        if (arguments.size() < least || arguments.size() > most) throw ScriptError{"usage: " + Synopsis(row.name, row.arguments)};
        if (row.needs == Needs::Game) Game();
        if (row.needs == Needs::Battle) NeedBattle(row.name);
        (this->*row.run)(arguments);
    }

    // One-word names are tried first. For "expect tile" no row is called "expect", so the group
    // matches and the two words are joined and looked up again.
    static const CommandRow& Find(const Words& words) {
        for (const CommandRow& row : Table())
            if (words[0] == row.name) return row;
        for (const CommandGroup& group : kGroups) {
            if (words[0] != group.name) continue;
            if (words.size() < 2) throw ScriptError{"usage: " + Synopsis(group.name, group.arguments)};
            const std::string name = words[0] + " " + words[1];
            for (const CommandRow& row : Table())
                if (name == row.name) return row;
            throw ScriptError{std::string(group.unknown) + " '" + words[1] + "'"};
        }
        throw ScriptError{"unknown command '" + words[0] + "'"};
    }

    // --- The game and what the commands share

    // The game, created and started on first need.
    SimGame& Game() {
        if (!game_) {
            game_ = std::make_unique<SimGame>(dataFolder_);
            // These values go in before Start, so the start-up already runs with them. This block
            // runs once per session; a later change to the fields would not reach the game, which
            // is why the commands that set them refuse to run by then.
            game_->newPlayerHasSeenTheTutorial = skipTutorial_;
            Screen::SetSize(screenWidth_, screenHeight_);
            if (safeArea_) Screen::SetSafeArea(*safeArea_);
        }
        if (!game_->started()) game_->Start();
        return *game_;
    }

    bool Started() const { return game_ && game_->started(); }

    // The game with the frame time the script asked for.
    SimGame& Stepper() {
        SimGame& game = Game();
        if (pendingFrameTime_) game.frameTime = *pendingFrameTime_;
        return game;
    }

    void Expect(bool held, const std::string& expected, const std::string& got) {
        if (held) {
            ++passed_;
            return;
        }
        // A failed check does not throw: the commands after it still run and may fail as well.
        ++failed_;
        out_ << "FAIL " << file_ << ":" << lineNumber_ << ": expected " << expected << ", got " << got << "\n";
        // The first failure of a file also shows the battle's last steps, to tell where it went astray.
        if (!battleStepsShown_ && Started())
            if (BattleStateMachine* machine = BattleStateMachine::Instance()) {
                // Set only once a battle machine exists, so a failure outside a battle does not
                // use up the one listing.
                battleStepsShown_ = true;
                std::vector<std::string> steps = machine->RecentSteps();
                // Of 20 steps, numbers 4 to 19 are printed; with 16 or fewer the list is printed
                // from its start.
                size_t first = steps.size() > 16 ? steps.size() - 16 : 0;
                if (first < steps.size()) out_ << "  the battle's last steps:\n";
                for (size_t i = first; i < steps.size(); ++i) out_ << "    " << steps[i] << "\n";
            }
    }

    // Needs the battle data but not the battle screen, so battle values can also be checked when
    // that screen is not showing, provided the data exists.
    BattleData& Battle() {
        Game();
        BattleData* data = BattleData::Instance();
        if (!data) throw ScriptError{"the battle data is not available"};
        return *data;
    }

    // The battle counts as running while its screen object is active; the state of the battle
    // machine is not asked.
    bool InBattle() {
        NamesHolder* names = NamesHolder::Instance();
        return names && names->battleScreen && names->battleScreen->activeInHierarchy();
    }

    void NeedBattle(const std::string& command) {
        // Rows with Needs::Battle skip the Needs::Game branch in Command, so the game is started
        // here.
        Game();
        if (!InBattle()) throw ScriptError{command + " needs a running battle (use 'battle LEVEL' first)"};
    }

    // Does not start the game itself; the rows of its callers ask for Needs::Game.
    GameData& Player() {
        GameData* data = GameData::Instance();
        if (!data) throw ScriptError{"no player data"};
        return *data;
    }

    // The 6 lines that follow a `board` line, row 5 (the top) first.
    std::vector<std::string> BoardLines() {
        std::vector<std::string> rows;
        while (rows.size() < 6) {
            // Moving index_ here keeps Run from executing the board's rows as commands. Blank and
            // comment lines in between are passed over and do not count towards the six.
            if (++index_ >= lines_.size()) throw ScriptError{"the board needs 6 lines, row 5 (the top) first"};
            lineNumber_ = index_ + 1;
            Words words = SplitWords(lines_[index_]);
            if (words.empty()) continue;
            if (words.size() != 5) throw ScriptError{"a board line needs 5 cells, one per column"};
            std::string joined;
            // Cells are joined by single spaces, whatever spacing the script used.
            for (const auto& w : words) joined += w + " ";
            rows.push_back(joined);
        }
        return rows;
    }

    // Words are joined by one space, so a run of spaces in the script is lost: "expect log a  b"
    // looks for "a b".
    static std::string JoinFrom(const Words& words, size_t from) {
        std::string text;
        for (size_t i = from; i < words.size(); ++i) text += (i > from ? " " : "") + words[i];
        return text;
    }

    // The message names the frame time because it decides the count: 60 s takes about 3600 frames
    // at 1/60 but about 600 at 0.1, so a larger `dt` can bring a long wait under the cap.
    ScriptError FrameCapError(float seconds) const {
        std::ostringstream text;
        text << seconds << " s at a frame time of " << FrameTime() << " s needs more than " << SimGame::kMaxFramesPerWait
             << " frames";
        return ScriptError{text.str()};
    }
    float FrameTime() const { return game_ ? game_->frameTime : 1.0f / 60.0f; }

    static ScriptError IdleError(const char* what) {
        return ScriptError{std::string(what) + " did not come to wait for the player within " +
                           std::to_string(static_cast<int>(SimGame::kMaxIdleSeconds)) + " s of game time or " +
                           std::to_string(SimGame::kMaxFramesPerIdle) + " frames"};
    }

    void WaitOrFail(float seconds) {
        if (!Stepper().Wait(seconds)) throw FrameCapError(seconds);
    }

    // A pointer may leave the board and the window while pressed, but only so far: the game
    // turns the point into a tile number, which a far-away point would overflow.
    static float NearTheBoard(const std::string& text, const char* what) {
        float value = ToFloat(text, what);
        if (value < -kMaxPointerDistance || value > kMaxPointerDistance)
            throw ScriptError{std::string(what) + " must lie in -" + std::to_string(static_cast<int>(kMaxPointerDistance)) + " to " +
                              std::to_string(static_cast<int>(kMaxPointerDistance)) + " board units, not " + text};
        return value;
    }

    // Fractions are allowed and whole numbers are tile edges: "2.5 0.5" is the centre of column 2,
    // row 0.
    Vector2 PointerAt(const Words& a) { return Stepper().BoardToScreen(NearTheBoard(a[0], "x"), NearTheBoard(a[1], "y")); }

    // Tile 2, 3 becomes the board point 2.5, 3.5. Unlike PointerAt, a position outside the board
    // is an error here.
    Vector2 Centre(const std::string& column, const std::string& row) {
        int c = ToInt(column, "the column"), r = ToInt(row, "the row");
        NeedTile(c, r);
        return Stepper().BoardToScreen(c + 0.5f, r + 0.5f);
    }

    // The (index-th) visible button bound to an operation; `index` may be absent (the first).
    Button& VisibleButton(const std::string& operation, const std::string* index) {
        std::vector<Button*> buttons = Button::FindAllVisible(operation);
        if (buttons.empty()) throw ScriptError{"no visible button for '" + operation + "'"};
        int at = index ? ToInt(*index, "the button's index") : 0;
        // Without an index `at` is 0 and the list is not empty, so this can fail only when `index`
        // was given and may be dereferenced. Indices count from 0: three buttons allow 0 to 2.
        if (at < 0 || at >= static_cast<int>(buttons.size()))
            throw ScriptError{"there are " + std::to_string(buttons.size()) + " visible buttons for '" + operation + "', not " + *index};
        return *buttons[static_cast<size_t>(at)];
    }

    // The world point at the centre of a button's touch area.
    Vector3 ButtonCentre(Button& button, const std::string& operation) {
        TouchArea* area = button.GetComponent<TouchArea>();
        // The camera is tested here because ToScreen uses it without a test; callers go from this
        // method to ToScreen.
        if (!Camera::main() || !area) throw ScriptError{"the button '" + operation + "' cannot be pressed"};
        return button.gameObject()->TransformPoint({area->center.x, area->center.y, 0});
    }

    // Needs a main camera. ButtonCentre and PowerButtonPixel test for one before their results get
    // here.
    static Vector2 ToScreen(Vector3 world) {
        Vector3 pixel = Camera::main()->WorldToScreenPoint(world);
        return {pixel.x, pixel.y};
    }

    // The button of a battle power slot; an error for a slot outside 0 to 2 or one without a power.
    BattlePower* PowerInSlot(const std::string& text) {
        int slot = ToInt(text, "the slot");
        if (slot < 0 || slot >= BattlePowerLogic::numberOfSlots) throw ScriptError{"a power slot is 0, 1 or 2, not " + text};
        BattlePowerLogic* logic = BattlePowerLogic::Instance();
        // Without power logic the slot is treated as empty and gives the same error.
        BattlePower* power = logic ? logic->BattlePowerInSlot(slot) : nullptr;
        if (!power) throw ScriptError{"power slot " + text + " holds no power"};
        return power;
    }

    Vector2 PowerButtonPixel(const std::string& slot) {
        BattlePower* power = PowerInSlot(slot);
        Camera* camera = Camera::main();
        TouchArea* area = power->GetComponent<TouchArea>();
        // The touch area can exist on a hidden button, so the object must also be active; a press
        // there would otherwise land on whatever is showing at that pixel.
        if (!camera || !area || !power->gameObject()->activeInHierarchy()) throw ScriptError{"power slot " + slot + " cannot be pressed"};
        return ToScreen(power->gameObject()->TransformPoint({area->center.x, area->center.y, 0}));
    }

    // --- Time

    void Dt(const Words& a) {
        float seconds = ToFloat(a[0], "the frame time");
        // Zero is refused because no game time would pass in such a frame.
        if (seconds <= 0 || seconds > 1) throw ScriptError{"the frame time must lie in (0, 1] seconds"};
        pendingFrameTime_ = seconds;
    }

    void Frames(const Words& a) { Stepper().Frames(ToIntIn(a[0], "the number of frames", 0, 1000000)); }

    void Wait(const Words& a) {
        float seconds = ToFloat(a[0], "the time");
        // The frame cap in WaitOrFail applies on top of this range: 36000 s at 1/60 would take
        // 2160000 frames.
        if (seconds < 0 || seconds > 36000) throw ScriptError{"the time must lie in 0 to 36000 seconds"};
        WaitOrFail(seconds);
    }

    void Idle(const Words&) {
        if (!Stepper().Idle()) throw IdleError("the game");
    }

    // --- Set-up

    void Seed(const Words& a) { Random::Seed(static_cast<uint64_t>(ToInt(a[0], "the seed"))); }

    void Data(const Words& a) {
        // Tests for the game object and not for Started(), because the folder is passed to
        // SimGame's constructor.
        if (game_) throw ScriptError{"data belongs before the game starts"};
        std::error_code error;
        std::filesystem::create_directories(a[0], error);
        // Only `error` is tested: for a folder that already exists create_directories answers
        // false but reports no error.
        if (error) throw ScriptError{"cannot use folder '" + a[0] + "': " + error.message()};
        dataFolder_ = std::filesystem::path(a[0]);
    }

    void ScreenSize(const Words& a) {
        if (Started()) throw ScriptError{"screen belongs before start"};
        screenWidth_ = ToIntIn(a[0], "the width", 100, 10000);
        screenHeight_ = ToIntIn(a[1], "the height", 100, 10000);
    }

    void SafeArea(const Words& a) {
        if (Started()) throw ScriptError{"safearea belongs before start"};
        safeArea_ = Rect{ToFloat(a[0], "x"), ToFloat(a[1], "y"), ToFloat(a[2], "width"), ToFloat(a[3], "height")};
    }

    void SkipTutorial(const Words&) {
        if (Started()) throw ScriptError{"skiptutorial belongs before start"};
        skipTutorial_ = true;
    }

    void Start(const Words&) {}  // Needs::Game has started it
    // The game is dropped as a killed app would be and started again on the same data folder.
    void Relaunch(const Words&) { Game().Relaunch(); }

    void PlayerField(const Words& a) {
        std::string why;
        // The value is a single word here, so text with spaces cannot be set this way, whereas
        // `expect player` joins the rest of its line.
        if (!player_fields::Write(Player(), a[0], a[1], why)) throw ScriptError{why.empty() ? "no player data" : why};
    }

    void StartBattle(const Words& a) {
        int level = ToIntIn(a[0], "the level", 0, GameDataDefaults::kLevelCount - 1);
        MenuManager* menus = MenuManager::Instance();
        NamesHolder* names = NamesHolder::Instance();
        if (!menus || !names) throw ScriptError{"the menus are not available"};
        // The level is chosen before the switch, so the battle screen comes up with it in place.
        // The Idle that follows makes the next command meet a battle that waits for the player.
        menus->chosenLevelID = level;
        menus->SwitchScreenToThis(names->battleScreen, true, Direction::DOWN);
        if (!Stepper().Idle()) throw IdleError("the battle");
    }

    void Open(const Words& a) {
        MenuManager* menus = MenuManager::Instance();
        NamesHolder* names = NamesHolder::Instance();
        if (!menus || !names) throw ScriptError{"the menus are not available"};
        SceneObject* target = nullptr;
        for (const auto& screen : names->Screens())
            if (a[0] == screen.field) target = screen.object;
        // A known field whose object is null ends in this error too.
        if (!target) throw ScriptError{"no screen named '" + a[0] + "'"};
        menus->SwitchScreenToThis(target, true, Direction::NULL_);
        if (!Stepper().Idle()) throw IdleError("the screen");
    }

    void Board(const Words&) { board_cells::ReplaceBoard(BoardLines()); }

    // A CellError from board_cells is not caught here; RunScript catches it and reports it as it
    // does a ScriptError.
    void Place(const Words& a) { board_cells::PlaceOne(ToInt(a[0], "the column"), ToInt(a[1], "the row"), a[2]); }

    // --- Set: the battle's values, through the game's own setters where it has them

    void SetHealth(const Words& a) { Battle().SetCurrentCharacterHealth(ToIntIn(a[0], "the health", -kLargestValue, kLargestValue)); }
    // Assigns the member directly, where health and score go through a setter.
    void SetMaxHealth(const Words& a) { Battle().maxCharacterHealth = ToIntIn(a[0], "the maximum health", 0, kLargestValue); }
    void SetScore(const Words& a) { Battle().SetGameScore(ToIntIn(a[0], "the score", -kLargestScore, kLargestScore)); }
    void SetTurns(const Words& a) {
        Battle().numberOfTurnsSinceBattleStart = ToIntIn(a[0], "the number of turns", -kLargestValue, INT32_MAX);
    }
    void SetDifficulty(const Words& a) {
        // The upper limit is what the game's own rule gives for the largest number of turns, so it
        // follows that rule without a number kept here.
        Battle().currentDifficulty =
            ToIntIn(a[0], "the difficulty", 0, BattleDifficulty::GetCurrentDifficultyBasedOnNumberOfTurns(INT32_MAX));
    }
    void SetBluePotionTurns(const Words& a) {
        Battle().numberOfTurnsThatBluePotionShouldWork = ToIntIn(a[0], "the number of turns", -kLargestValue, kLargestValue);
    }
    void SetEffect(const Words& a) {
        auto effect = board_cells::EffectFromText(a[0]);
        if (!effect) throw ScriptError{"unknown effect '" + a[0] + "'"};
        Battle().SetCharacterCurrentEffect(*effect);
    }
    void SetWeapon(const Words& a) { board_cells::SetHeldWeapon(a[0]); }
    void SetCharacter(const Words& a) {
        BattleData& data = Battle();
        data.characterID = ToIntIn(a[0], "the character", -kLargestValue, kLargestValue);
        data.characterLevel = ToIntIn(a[1], "the character's level", -kLargestValue, kLargestValue);
    }

    // --- Input

    void Press(const Words& a) { Stepper().Press(PointerAt(a)); }
    void Move(const Words& a) { Stepper().Move(PointerAt(a)); }
    void Release(const Words& a) { Stepper().Release(PointerAt(a)); }

    void Tap(const Words& a) {
        Vector2 centre = Centre(a[0], a[1]);
        Stepper().Press(centre);
        Stepper().Release(centre);
    }

    void Drag(const Words& a) {
        int column = ToInt(a[0], "the column"), row = ToInt(a[1], "the row");
        NeedTile(column, row);
        // Rows count upwards, with row 5 at the top, so "up" adds 1. Only the starting tile was
        // checked: a drag up from row 5 heads for row 6, off the board.
        int dc = 0, dr = 0;
        if (a[2] == "up") dr = 1;
        else if (a[2] == "down") dr = -1;
        else if (a[2] == "left") dc = -1;
        else if (a[2] == "right") dc = 1;
        else throw ScriptError{"a drag goes up, down, left or right, not '" + a[2] + "'"};
        SimGame& game = Stepper();
        game.Press(game.BoardToScreen(column + 0.5f, row + 0.5f));
        // From column 2 to the right, the x values are about 2.67, 2.83 and so on to 3.5. The
        // sixth move already reaches the neighbour's centre, and the release happens at that same
        // point.
        for (int step = 1; step <= 6; ++step) {
            float t = step / 6.0f;
            game.Move(game.BoardToScreen(column + 0.5f + dc * t, row + 0.5f + dr * t));
        }
        game.Release(game.BoardToScreen(column + dc + 0.5f, row + dr + 0.5f));
    }

    void Hold(const Words& a) {
        Vector2 centre = Centre(a[0], a[1]);
        // Parsed before the press, so a bad time ends the script with no touch made.
        float seconds = ToSecondsOfHold(a[2]);
        Stepper().Press(centre);
        WaitOrFail(seconds);
        Stepper().Release(centre);
    }

    void Power(const Words& a) {
        Vector2 pixel = PowerButtonPixel(a[0]);
        Stepper().Press(pixel);
        Stepper().Release(pixel);
    }

    void HoldPower(const Words& a) {
        // The pixel is worked out once: the release goes where the button was at the press, even
        // if it moved or vanished during the hold.
        Vector2 pixel = PowerButtonPixel(a[0]);
        float seconds = ToSecondsOfHold(a[1]);
        Stepper().Press(pixel);
        WaitOrFail(seconds);
        Stepper().Release(pixel);
    }

    void PressButton(const Words& a) {
        Button& button = VisibleButton(a[0], a.size() > 1 ? &a[1] : nullptr);
        // After this line only the pixel is used, not the button, since the press may take away
        // the screen that holds it.
        Vector2 pixel = ToScreen(ButtonCentre(button, a[0]));
        Stepper().Press(pixel);
        Stepper().Release(pixel);
    }

    // A drag that starts on a button: a slider's knob, or a row of a scrolling list.
    void Slide(const Words& a) {
        Button& button = VisibleButton(a[0], a.size() > 3 ? &a[3] : nullptr);
        float dx = ToFloat(a[1], "dx"), dy = ToFloat(a[2], "dy");
        if (std::fabs(dx) > kMaxSlide || std::fabs(dy) > kMaxSlide) throw ScriptError{"a slide moves at most 20 world units each way"};
        Vector3 start = ButtonCentre(button, a[0]);
        // The path is measured from where the button stood at the start, so a knob that follows
        // the finger does not bend it. With DX 3 the finger moves 0.5 units a step, and the last
        // move and the release share one point.
        auto pixelAt = [&](float t) { return ToScreen({start.x + dx * t, start.y + dy * t, start.z}); };
        Stepper().Press(pixelAt(0));
        for (int step = 1; step <= 6; ++step) Stepper().Move(pixelAt(step / 6.0f));
        Stepper().Release(pixelAt(1));
    }

    void Back(const Words&) {
        // The key is only queued here; the frame that follows lets the game take it in.
        Input::QueueBackKey();
        Stepper().Frames(1);
    }

    // --- Observation

    void Dump(const Words&) {
        out_ << sim_json::Dump(dumpLogIndex_) << "\n";
        // The position moves to the end of the log after printing, so the next dump starts from
        // the lines added since this one.
        dumpLogIndex_ = Log::Lines().size();
    }

    bool LogSinceLastExpectHas(const std::string& text) const {
        const auto& lines = Log::Lines();
        for (size_t i = expectLogIndex_; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return true;
        return false;
    }

    void ExpectLog(const Words& a) {
        std::string text = JoinFrom(a, 0);
        Expect(LogSinceLastExpectHas(text), "a log line with \"" + text + "\"", "none");
        // Moves to the end whether or not the text was found, and past lines that came after a
        // match. A second `expect log` therefore sees only newer lines, while `expect nolog`
        // leaves the position alone and can precede it to look at the same stretch.
        expectLogIndex_ = Log::Lines().size();
    }

    void ExpectNoLog(const Words& a) {
        std::string text = JoinFrom(a, 0);
        Expect(!LogSinceLastExpectHas(text), "no log line with \"" + text + "\"", "one");
    }

    // A match moves past the notice it found, so consecutive expectations check the order;
    // nomessage looks at the same unread notices without moving.
    std::string UnreadMessages() const {
        // Peeks without consuming, so listing the notices for a failure text leaves them unread.
        // Two of them appear as "a", "b", each in its quotes.
        std::string got;
        for (const auto& queued : sim_messages::PeekNewTexts(sim_messages::Reader::Expect)) got += (got.empty() ? "\"" : ", \"") + queued + "\"";
        return got;
    }

    void ExpectMessage(const Words& a) {
        const std::string text = JoinFrom(a, 0);
        // Listed before ConsumeText, since a match moves the reader on and would shorten the list.
        const std::string got = UnreadMessages();
        Expect(sim_messages::ConsumeText(sim_messages::Reader::Expect, text), "a message \"" + text + "\"", got.empty() ? "none" : got);
    }

    void ExpectNoMessage(const Words& a) {
        const std::string text = JoinFrom(a, 0);
        bool found = false;
        // The whole text must be equal; log lines, by contrast, match on a part.
        for (const auto& queued : sim_messages::PeekNewTexts(sim_messages::Reader::Expect)) found = found || queued == text;
        Expect(!found, "no message \"" + text + "\"", UnreadMessages());
    }

    void ExpectFile(const Words& a) {
        if (a[1] != "exists" && a[1] != "missing") throw ScriptError{"a file either exists or is missing"};
        std::filesystem::path path(a[0]);
        // Tested part by part, so ".." is refused as a folder name while a name such as "a..b"
        // passes.
        for (const auto& part : path)
            if (part == "..") throw ScriptError{"a file path stays inside the data folder"};
        if (path.is_absolute()) throw ScriptError{"a file path is relative to the data folder"};
        std::error_code error;
        // A folder of that name, or a path that cannot be examined, gives false and so counts as
        // missing.
        bool exists = std::filesystem::is_regular_file(Game().dataFolder() / path, error);
        Expect(exists == (a[1] == "exists"), a[1], exists ? "exists" : "missing");
    }

    void ExpectScreen(const Words& a) {
        NamesHolder* names = NamesHolder::Instance();
        if (!names) throw ScriptError{"the screens are not available"};
        bool known = false;
        std::string fields;
        for (const auto& screen : names->Screens()) {
            // An unknown name ends the script instead of counting as a failed check, so a misspelt
            // screen is not taken for the game being elsewhere; the error lists the names to
            // choose from.
            known = known || a[0] == screen.field;
            fields += std::string(fields.empty() ? "" : ", ") + screen.field;
        }
        if (!known) throw ScriptError{"no screen '" + a[0] + "'; the screens are " + fields};
        std::string active = names->ActiveScreenField();
        Expect(active == a[0], a[0], active.empty() ? "none" : active);
    }

    void ExpectButtons(const Words& a) {
        int expected = ToInt(a[1], "the number of buttons");
        // Zero is a valid count here, where VisibleButton would throw. An operation that no button
        // is bound to also counts 0.
        int got = static_cast<int>(Button::FindAllVisible(a[0]).size());
        Expect(got == expected, a[1] + " visible '" + a[0] + "' buttons", std::to_string(got));
    }

    void ExpectPlayer(const Words& a) {
        std::string value;
        if (!player_fields::Read(Player(), a[0], value)) throw ScriptError{"no player field '" + a[0] + "'"};
        std::string expected = JoinFrom(a, 1);
        // The comparison is on text: a float of 1 reads as "1" and does not match "1.0", and a
        // list must be written with commas and no spaces. As the row asks for at least one word of
        // value, an empty field cannot be expected.
        Expect(value == expected, expected, value);
    }

    void ExpectGold(const Words& a) {
        // Read as a long long, so amounts beyond the int range can be expected too.
        long long expected = ToWhole(a[0], "the gold");
        long long got = Player().goldInPosession;
        Expect(got == expected, a[0], std::to_string(got));
    }

    void ExpectCounter(const Words& a) {
        BattlePower* power = PowerInSlot(a[0]);
        int expected = ToInt(a[1], "the counter");
        Expect(power->currentCounter == expected, a[1], std::to_string(power->currentCounter));
    }

    void ExpectState(const Words& a) {
        auto expected = BattleStateFromText(a[0]);
        if (!expected) throw ScriptError{"unknown battle state '" + a[0] + "'"};
        BattleState got = Battle().battleState;
        Expect(got == *expected, BattleStateName(*expected), BattleStateName(got));
    }

    void ExpectNumber(const std::string& text, int got) {
        int expected = ToInt(text, "the value");
        Expect(got == expected, text, std::to_string(got));
    }
    void ExpectTurns(const Words& a) { ExpectNumber(a[0], Battle().numberOfTurnsSinceBattleStart); }
    void ExpectDifficulty(const Words& a) { ExpectNumber(a[0], Battle().currentDifficulty); }
    void ExpectHealth(const Words& a) { ExpectNumber(a[0], Battle().CurrentCharacterHealth()); }
    void ExpectMaxHealth(const Words& a) { ExpectNumber(a[0], Battle().maxCharacterHealth); }
    void ExpectScore(const Words& a) { ExpectNumber(a[0], Battle().GameScore()); }

    void ExpectEffect(const Words& a) {
        auto expected = board_cells::EffectFromText(a[0]);
        if (!expected) throw ScriptError{"unknown effect '" + a[0] + "'"};
        ItemCurrentEffect got = Battle().CharacterCurrentEffect();
        Expect(got == *expected, ItemCurrentEffectName(*expected), ItemCurrentEffectName(got));
    }

    void ExpectWeapon(const Words& a) {
        // Called for its checks alone: it starts the game and throws if there is no battle data
        // before the weapon is looked at.
        Battle();
        std::string got = board_cells::DescribeHeldWeapon();
        std::string why;
        bool held = board_cells::WeaponMatches(a[0], why);
        // A filled `why` means that the script's cell text could not be used, which ends the
        // script; a plain mismatch is a failed check.
        if (!why.empty()) throw ScriptError{why};
        Expect(held, a[0], got);
    }

    void ExpectLocked(const Words& a) {
        BattleData& data = Battle();
        int column = ToInt(a[0], "the column"), row = ToInt(a[1], "the row");
        NeedTile(column, row);
        if (a[2] != "true" && a[2] != "false") throw ScriptError{"locked is true or false"};
        // The column is the first index, the row the second.
        bool got = data.thisTileIsLockedByEnemyArray[column][row];
        Expect(got == (a[2] == "true"), a[2], got ? "true" : "false");
    }

    void ExpectTile(const Words& a) {
        Battle();
        int column = ToInt(a[0], "the column"), row = ToInt(a[1], "the row");
        std::string got, why;
        bool held = board_cells::TileMatches(column, row, a[2], got, why);
        if (!why.empty()) throw ScriptError{why};
        Expect(held, a[2], got);
    }

    void ExpectBoard(const Words&) {
        Battle();
        std::string why;
        auto mismatches = board_cells::CompareBoard(BoardLines(), why);
        if (!why.empty()) throw ScriptError{why};
        // A matching board counts as one passed check, but each mismatch as a failure of its own:
        // three wrong tiles add 3 to failed and nothing to passed. The failures carry the number
        // of the last board row, where BoardLines left lineNumber_.
        if (mismatches.empty()) Expect(true, "", "");
        for (const auto& mismatch : mismatches) Expect(false, mismatch.expected, mismatch.got);
    }
};

// A member function, so that it can name the private handlers, and static, so that the help can
// list the rows without a session. Row order is the order of the help, and with two rows of one
// name the first would be taken.
const std::vector<CommandRow>& Session::Table() {
    using N = Needs;
    using S = Session;
    static const std::vector<CommandRow> table = {
        // Time
        {"dt", "SECONDS", N::Nothing, "the frame time of the following frames (more than 0, at most 1; 1/60 at first)", &S::Dt},
        {"frames", "N", N::Game, "run N frames (0 to 1000000)", &S::Frames},
        {"wait", "SECONDS", N::Game, "run frames until that much game time passed (0 to 36000)", &S::Wait},
        {"idle", "", N::Game, "run frames until the game waits for the player", &S::Idle},
        // Set-up
        {"seed", "N", N::Nothing, "reseed the game's random source", &S::Seed},
        {"data", "DIR", N::Nothing, "keep the game's files under DIR (before the game starts)", &S::Data},
        {"screen", "W H", N::Nothing, "the screen size in pixels (before start; 1080 1920 at first)", &S::ScreenSize},
        {"safearea", "X Y W H", N::Nothing, "the screen's safe area in pixels (before start)", &S::SafeArea},
        {"skiptutorial", "", N::Nothing, "a new player has already seen the first battle's tutorial (before start)", &S::SkipTutorial},
        {"start", "", N::Game, "the game's start-up, as at launch (once; other commands run it when needed)", &S::Start},
        {"relaunch", "", N::Game, "drop the game as a killed app would be (nothing saved on the way out) and start it again on the same data folder", &S::Relaunch},
        {"player", "FIELD VALUE", N::Game, "set a field of the player data by its name", &S::PlayerField},
        {"battle", "LEVEL", N::Game, "switch to the battle of that level as a level button does, then idle", &S::StartBattle},
        {"open", "SCREEN", N::Game, "switch to the screen of that NamesHolder field, then idle", &S::Open},
        {"board", "", N::Battle, "replace every item of the battle by the 6 lines that follow, row 5 first", &S::Board},
        {"place", "C R CELL", N::Battle, "replace the item of one tile", &S::Place},
        {"set health", "N", N::Battle, "the character's health, through the game's property", &S::SetHealth},
        {"set maxhealth", "N", N::Battle, "the character's maximum health (0 to 1000000)", &S::SetMaxHealth},
        {"set score", "N", N::Battle, "the battle's score, through the game's property", &S::SetScore},
        {"set turns", "N", N::Battle, "the number of turns played (up to 2147483647)", &S::SetTurns},
        {"set difficulty", "N", N::Battle, "the difficulty of new monsters", &S::SetDifficulty},
        {"set effect", "NAME", N::Battle, "the character's status effect", &S::SetEffect},
        {"set bluePotionTurns", "N", N::Battle, "how long the character's healing over time lasts", &S::SetBluePotionTurns},
        {"set weapon", "CELL|none", N::Battle, "the character's held weapon, or none", &S::SetWeapon},
        {"set character", "ID LEVEL", N::Battle, "the character played and its level", &S::SetCharacter},
        // Input
        {"press", "X Y", N::Game, "the pointer goes down at a point in board units (one frame)", &S::Press},
        {"move", "X Y", N::Game, "the pressed pointer moves to a point in board units (one frame)", &S::Move},
        {"release", "X Y", N::Game, "the pointer is lifted at a point in board units (one frame)", &S::Release},
        {"tap", "C R", N::Game, "press and release at a tile's centre", &S::Tap},
        {"drag", "C R up|down|left|right", N::Game, "drag a tile's item onto its neighbour", &S::Drag},
        {"hold", "C R SECONDS", N::Game, "press a tile's centre for that long (0 to 600), then release", &S::Hold},
        {"power", "SLOT", N::Battle, "press and release the battle power button of slot 0, 1 or 2", &S::Power},
        {"holdpower", "SLOT SECONDS", N::Battle, "press a power button for that long (0 to 600), then release", &S::HoldPower},
        {"button", "OPERATION [N]", N::Game, "press and release the (N-th) visible button bound to that operation", &S::PressButton},
        {"slide", "OPERATION DX DY [N]", N::Game, "press a visible button, move the finger DX, DY world units, lift it", &S::Slide},
        {"back", "", N::Game, "the back/escape key", &S::Back},
        // Observation
        {"dump", "", N::Game, "print the game's state as one JSON line", &S::Dump},
        {"expect tile", "C R CELL", N::Game, "a tile holds that item", &S::ExpectTile},
        {"expect board", "", N::Game, "the board is the 6 lines that follow, row 5 first", &S::ExpectBoard},
        {"expect state", "NAME|NUMBER", N::Game, "the battle's state", &S::ExpectState},
        {"expect health", "N", N::Game, "the character's health", &S::ExpectHealth},
        {"expect maxhealth", "N", N::Game, "the character's maximum health", &S::ExpectMaxHealth},
        {"expect score", "N", N::Game, "the battle's score", &S::ExpectScore},
        {"expect turns", "N", N::Game, "the number of turns played", &S::ExpectTurns},
        {"expect difficulty", "N", N::Game, "the difficulty of new monsters", &S::ExpectDifficulty},
        {"expect weapon", "CELL|none", N::Game, "the character's held weapon", &S::ExpectWeapon},
        {"expect effect", "NAME", N::Game, "the character's status effect", &S::ExpectEffect},
        {"expect locked", "C R true|false", N::Game, "whether a tile is locked by a monster", &S::ExpectLocked},
        {"expect screen", "FIELD", N::Game, "the active screen, by its NamesHolder field", &S::ExpectScreen},
        {"expect buttons", "OPERATION N", N::Game, "how many visible buttons are bound to that operation", &S::ExpectButtons},
        {"expect gold", "N", N::Game, "the player's gold", &S::ExpectGold},
        {"expect player", "FIELD VALUE...", N::Game, "a field of the player data", &S::ExpectPlayer},
        {"expect counter", "SLOT N", N::Battle, "a battle power button's counter", &S::ExpectCounter},
        {"expect log", "TEXT...", N::Nothing, "a log line since the last expect log holds the text", &S::ExpectLog},
        {"expect nolog", "TEXT...", N::Nothing, "no log line since the last expect log holds the text", &S::ExpectNoLog},
        {"expect message", "TEXT...", N::Game, "a message with that text was queued since the last expect message", &S::ExpectMessage},
        {"expect nomessage", "TEXT...", N::Game, "no message with that text was queued since then", &S::ExpectNoMessage},
        {"expect file", "PATH exists|missing", N::Game, "a file under the data folder exists or is missing", &S::ExpectFile},
    };
    return table;
}
}  // namespace

// Built from the table that Find and the argument check use, so the help matches the commands
// accepted.
std::vector<ScenarioRunner::CommandDescription> ScenarioRunner::Commands() {
    std::vector<CommandDescription> commands;
    for (const CommandRow& row : Session::Table()) commands.push_back({Synopsis(row.name, row.arguments), row.usage});
    return commands;
}

void ScenarioRunner::RunScript(const std::string& name, std::istream& script) {
    // Declared outside the try block so that the handlers below can still ask it for the line
    // number.
    Session session(out_, name, passed_, failed_);
    try {
        session.Run(script);
    } catch (const ScriptError& error) {
        ++errors_;
        out_ << "ERROR " << name << ":" << session.lineNumber() << ": " << error.why << "\n";
    } catch (const board_cells::CellError& error) {
        ++errors_;
        out_ << "ERROR " << name << ":" << session.lineNumber() << ": " << error.why << "\n";
    } catch (const std::exception& error) {
        ++errors_;
        out_ << "ERROR " << name << ":" << session.lineNumber() << ": " << error.what() << "\n";
    }
}

int ScenarioRunner::RunFiles(const std::vector<std::string>& files) {
    for (const auto& file : files) {
        // "-" stands for standard input.
        if (file == "-") {
            RunScript("-", std::cin);
            continue;
        }
        std::ifstream in(file);
        if (!in) {
            ++errors_;
            out_ << "ERROR " << file << ":0: cannot read this file\n";
            continue;
        }
        RunScript(file, in);
    }
    out_ << passed_ << " passed, " << failed_ << " failed\n";
    // Errors outrank failed checks: one error beside five failures gives 2, failures alone give 1.
    // The totals belong to the runner, so scripts it ran before this call count as well.
    if (errors_ > 0) return 2;
    return failed_ > 0 ? 1 : 0;
}
