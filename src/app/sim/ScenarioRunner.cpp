#include "app/sim/ScenarioRunner.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include "app/sim/BoardCells.h"
#include "app/sim/PlayerFields.h"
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

std::vector<std::string> Words(const std::string& line) {
    std::string text = line.substr(0, line.find('#'));
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The longest line a script may hold: far above any real command, and read no further, so a
// damaged file cannot make the runner swallow it whole.
constexpr size_t kMaxLineLength = 4096;

// Limits the game itself keeps: six characters, their upgrade levels, and values far above any
// the game reaches yet low enough that its sums stay inside 32 bits.
constexpr long long kCharacterIdCount = 6;
constexpr long long kMaxHealthValue = 1000000;
constexpr long long kMaxScore = 1000000000;
constexpr long long kMaxPotionTurns = 1000000;
// How far from the board, in tiles, a pointer may be moved.
constexpr float kMaxPointerDistance = 100;

long long ToWhole(const std::string& text, const char* what) {
    char* end = nullptr;
    errno = 0;
    long long value = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end || errno) throw ScriptError{std::string(what) + " must be a whole number, not '" + text + "'"};
    return value;
}

// A whole number the game itself would accept here; the error names the range.
int ToIntIn(const std::string& text, const char* what, long long low, long long high) {
    long long value = ToWhole(text, what);
    if (value < low || value > high)
        throw ScriptError{std::string(what) + " must lie in " + std::to_string(low) + " to " + std::to_string(high) + ", not " + text};
    return static_cast<int>(value);
}

int ToInt(const std::string& text, const char* what) {
    long long value = ToWhole(text, what);
    if (value < INT32_MIN || value > INT32_MAX) throw ScriptError{std::string(what) + " must be a whole number, not '" + text + "'"};
    return static_cast<int>(value);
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
    if (at == end) return false;
    for (; at != end; ++at) {
        char c = *at;
        if (c == '\n') {
            ++at;
            break;
        }
        if (c == '\0') throw ScriptError{"the line holds a NUL byte"};
        if (line.size() == kMaxLineLength) throw ScriptError{"the line is longer than " + std::to_string(kMaxLineLength) + " characters"};
        line += c;
    }
    return true;
}

float ToFloat(const std::string& text, const char* what) {
    char* end = nullptr;
    float value = std::strtof(text.c_str(), &end);
    if (text.empty() || *end || !std::isfinite(value)) throw ScriptError{std::string(what) + " must be a number, not '" + text + "'"};
    return value;
}

void NeedWords(const std::vector<std::string>& words, size_t count, const char* usage) {
    if (words.size() != count) throw ScriptError{std::string("usage: ") + usage};
}

class Session {
public:
    Session(std::ostream& out, std::string file, int& passed, int& failed) : out_(out), file_(std::move(file)), passed_(passed), failed_(failed) {
        Log::Clear();
        Random::Seed(1);
    }

    void Run(std::istream& script) {
        for (std::string line;;) {
            lineNumber_ = lines_.size() + 1;
            if (!ReadLine(script, line)) break;
            lines_.push_back(line);
        }
        const int checksBefore = passed_ + failed_;
        for (index_ = 0; index_ < lines_.size(); ++index_) {
            lineNumber_ = index_ + 1;
            auto words = Words(lines_[index_]);
            if (words.empty()) continue;
            Command(words);
        }
        // A script that checks nothing passes whatever the game does.
        lineNumber_ = lines_.size();
        if (passed_ + failed_ == checksBefore) throw ScriptError{"nothing was checked: the file has no expectation"};
    }

    size_t lineNumber() const { return lineNumber_; }

private:
    std::ostream& out_;
    std::string file_;
    int& passed_;
    int& failed_;
    std::vector<std::string> lines_;
    size_t index_ = 0;
    size_t lineNumber_ = 0;
    std::optional<std::filesystem::path> dataFolder_;
    int screenWidth_ = 1080, screenHeight_ = 1920;
    std::optional<Rect> safeArea_;
    std::unique_ptr<SimGame> game_;
    size_t dumpLogIndex_ = 0;
    size_t expectLogIndex_ = 0;
    bool battleStepsShown_ = false;

    // The game, created and started on first need.
    SimGame& Game() {
        if (!game_) {
            game_ = std::make_unique<SimGame>(dataFolder_);
            Screen::SetSize(screenWidth_, screenHeight_);
            if (safeArea_) Screen::SetSafeArea(*safeArea_);
        }
        if (!game_->started()) game_->Start();
        return *game_;
    }

    void Expect(bool held, const std::string& expected, const std::string& got) {
        if (held) {
            ++passed_;
            return;
        }
        ++failed_;
        out_ << "FAIL " << file_ << ":" << lineNumber_ << ": expected " << expected << ", got " << got << "\n";
        // The first failure of a file also shows the battle's last steps, to tell where it went astray.
        if (!battleStepsShown_ && game_ && game_->started())
            if (BattleStateMachine* machine = BattleStateMachine::Instance()) {
                battleStepsShown_ = true;
                std::vector<std::string> steps = machine->RecentSteps();
                size_t first = steps.size() > 16 ? steps.size() - 16 : 0;
                if (first < steps.size()) out_ << "  the battle's last steps:\n";
                for (size_t i = first; i < steps.size(); ++i) out_ << "    " << steps[i] << "\n";
            }
    }

    BattleData& Battle() {
        Game();
        BattleData* data = BattleData::Instance();
        if (!data) throw ScriptError{"the battle data is not available"};
        return *data;
    }

    bool InBattle() {
        NamesHolder* names = NamesHolder::Instance();
        return names && names->battleScreen && names->battleScreen->activeInHierarchy();
    }

    void NeedBattle(const char* command) {
        Game();
        if (!InBattle()) throw ScriptError{std::string(command) + " needs a running battle (use 'battle LEVEL' first)"};
    }

    std::vector<std::string> BoardLines() {
        std::vector<std::string> rows;
        while (rows.size() < 6) {
            if (++index_ >= lines_.size()) throw ScriptError{"the board needs 6 lines, row 5 (the top) first"};
            lineNumber_ = index_ + 1;
            auto words = Words(lines_[index_]);
            if (words.empty()) continue;
            if (words.size() != 5) throw ScriptError{"a board line needs 5 cells, one per column"};
            std::string joined;
            for (const auto& w : words) joined += w + " ";
            rows.push_back(joined);
        }
        return rows;
    }

    void Command(const std::vector<std::string>& w) {
        const std::string& c = w[0];
        if (c == "dt") {
            NeedWords(w, 2, "dt SECONDS");
            float seconds = ToFloat(w[1], "the frame time");
            if (seconds <= 0 || seconds > 1) throw ScriptError{"the frame time must lie in (0, 1] seconds"};
            pendingFrameTime_ = seconds;
        } else if (c == "frames") {
            NeedWords(w, 2, "frames N");
            int n = ToInt(w[1], "the number of frames");
            if (n < 0 || n > 1000000) throw ScriptError{"the number of frames must lie in 0 to 1000000"};
            Stepper().Frames(n);
        } else if (c == "wait") {
            NeedWords(w, 2, "wait SECONDS");
            float seconds = ToFloat(w[1], "the time");
            if (seconds < 0 || seconds > 36000) throw ScriptError{"the time must lie in 0 to 36000 seconds"};
            if (!Stepper().Wait(seconds)) throw FrameCapError(seconds);
        } else if (c == "idle") {
            NeedWords(w, 1, "idle");
            if (!Stepper().Idle()) throw IdleError("the game");
        } else if (c == "seed") {
            NeedWords(w, 2, "seed N");
            Random::Seed(static_cast<uint64_t>(ToInt(w[1], "the seed")));
        } else if (c == "data") {
            NeedWords(w, 2, "data DIR");
            if (game_) throw ScriptError{"data belongs before the game starts"};
            std::error_code error;
            std::filesystem::create_directories(w[1], error);
            if (error) throw ScriptError{"cannot use folder '" + w[1] + "': " + error.message()};
            dataFolder_ = std::filesystem::path(w[1]);
        } else if (c == "screen") {
            NeedWords(w, 3, "screen W H");
            if (game_ && game_->started()) throw ScriptError{"screen belongs before start"};
            screenWidth_ = ToInt(w[1], "the width");
            screenHeight_ = ToInt(w[2], "the height");
            if (screenWidth_ < 100 || screenHeight_ < 100 || screenWidth_ > 10000 || screenHeight_ > 10000)
                throw ScriptError{"the screen size must lie in 100 to 10000 pixels"};
        } else if (c == "safearea") {
            NeedWords(w, 5, "safearea X Y W H");
            if (game_ && game_->started()) throw ScriptError{"safearea belongs before start"};
            safeArea_ = Rect{ToFloat(w[1], "x"), ToFloat(w[2], "y"), ToFloat(w[3], "width"), ToFloat(w[4], "height")};
        } else if (c == "start") {
            NeedWords(w, 1, "start");
            Game();
        } else if (c == "relaunch") {
            NeedWords(w, 1, "relaunch");
            Game().Relaunch();
        } else if (c == "player") {
            NeedWords(w, 3, "player FIELD VALUE");
            Game();
            GameData* data = GameData::Instance();
            std::string why;
            if (!data || !player_fields::Write(*data, w[1], w[2], why)) throw ScriptError{why.empty() ? "no player data" : why};
        } else if (c == "battle") {
            NeedWords(w, 2, "battle LEVEL");
            int level = ToIntIn(w[1], "the level", 0, GameDataDefaults::kLevelCount - 1);
            Game();
            MenuManager* menus = MenuManager::Instance();
            NamesHolder* names = NamesHolder::Instance();
            if (!menus || !names) throw ScriptError{"the menus are not available"};
            menus->chosenLevelID = level;
            menus->SwitchScreenToThis(names->battleScreen, true, Direction::DOWN);
            if (!Stepper().Idle()) throw IdleError("the battle");
        } else if (c == "open") {
            NeedWords(w, 2, "open SCREEN");
            Game();
            MenuManager* menus = MenuManager::Instance();
            NamesHolder* names = NamesHolder::Instance();
            if (!menus || !names) throw ScriptError{"the menus are not available"};
            SceneObject* target = nullptr;
            for (const auto& screen : names->Screens())
                if (w[1] == screen.field) target = screen.object;
            if (!target) throw ScriptError{"no screen named '" + w[1] + "'"};
            menus->SwitchScreenToThis(target, true, Direction::NULL_);
            if (!Stepper().Idle()) throw IdleError("the screen");
        } else if (c == "board") {
            NeedWords(w, 1, "board");
            NeedBattle("board");
            auto rows = BoardLines();
            board_cells::ReplaceBoard(rows);
        } else if (c == "place") {
            NeedWords(w, 4, "place C R CELL");
            NeedBattle("place");
            board_cells::PlaceOne(ToInt(w[1], "the column"), ToInt(w[2], "the row"), w[3]);
        } else if (c == "set") {
            Set(w);
        } else if (c == "press" || c == "move" || c == "release") {
            NeedWords(w, 3, "press|move|release X Y");
            Game();
            Vector2 screen = Stepper().BoardToScreen(NearTheBoard(w[1], "x"), NearTheBoard(w[2], "y"));
            if (c == "press") Stepper().Press(screen);
            else if (c == "move") Stepper().Move(screen);
            else Stepper().Release(screen);
        } else if (c == "tap") {
            NeedWords(w, 3, "tap C R");
            Game();
            Vector2 centre = Centre(w[1], w[2]);
            Stepper().Press(centre);
            Stepper().Release(centre);
        } else if (c == "drag") {
            NeedWords(w, 4, "drag C R up|down|left|right");
            Game();
            int column = ToInt(w[1], "the column"), row = ToInt(w[2], "the row");
            NeedTile(column, row);
            int dc = 0, dr = 0;
            if (w[3] == "up") dr = 1;
            else if (w[3] == "down") dr = -1;
            else if (w[3] == "left") dc = -1;
            else if (w[3] == "right") dc = 1;
            else throw ScriptError{"a drag goes up, down, left or right, not '" + w[3] + "'"};
            SimGame& game = Stepper();
            game.Press(game.BoardToScreen(column + 0.5f, row + 0.5f));
            for (int step = 1; step <= 6; ++step) {
                float t = step / 6.0f;
                game.Move(game.BoardToScreen(column + 0.5f + dc * t, row + 0.5f + dr * t));
            }
            game.Release(game.BoardToScreen(column + dc + 0.5f, row + dr + 0.5f));
        } else if (c == "hold") {
            NeedWords(w, 4, "hold C R SECONDS");
            Game();
            Vector2 centre = Centre(w[1], w[2]);
            float seconds = ToFloat(w[3], "the time");
            if (seconds < 0 || seconds > 600) throw ScriptError{"a hold lasts 0 to 600 seconds"};
            Stepper().Press(centre);
            if (!Stepper().Wait(seconds)) throw FrameCapError(seconds);
            Stepper().Release(centre);
        } else if (c == "button") {
            if (w.size() != 2 && w.size() != 3) throw ScriptError{"usage: button OPERATION [N]"};
            Game();
            std::vector<Button*> buttons = Button::FindAllVisible(w[1]);
            if (buttons.empty()) throw ScriptError{"no visible button for '" + w[1] + "'"};
            int index = w.size() == 3 ? ToInt(w[2], "the button's index") : 0;
            if (index < 0 || index >= static_cast<int>(buttons.size()))
                throw ScriptError{"there are " + std::to_string(buttons.size()) + " visible buttons for '" + w[1] +
                                  "', not " + w[2]};
            Button* button = buttons[static_cast<size_t>(index)];
            Camera* camera = Camera::main();
            TouchArea* area = button->GetComponent<TouchArea>();
            if (!camera || !area) throw ScriptError{"the button '" + w[1] + "' cannot be pressed"};
            Vector3 pixel = camera->WorldToScreenPoint(button->gameObject()->TransformPoint({area->center.x, area->center.y, 0}));
            Stepper().Press({pixel.x, pixel.y});
            Stepper().Release({pixel.x, pixel.y});
        } else if (c == "slide") {
            // A drag that starts on a button: a slider's knob, or a row of a scrolling list.
            if (w.size() != 4 && w.size() != 5) throw ScriptError{"usage: slide OPERATION DX DY [N]"};
            Game();
            std::vector<Button*> buttons = Button::FindAllVisible(w[1]);
            if (buttons.empty()) throw ScriptError{"no visible button for '" + w[1] + "'"};
            int index = w.size() == 5 ? ToInt(w[4], "the button's index") : 0;
            if (index < 0 || index >= static_cast<int>(buttons.size()))
                throw ScriptError{"there are " + std::to_string(buttons.size()) + " visible buttons for '" + w[1] + "', not " + w[4]};
            float dx = ToFloat(w[2], "dx"), dy = ToFloat(w[3], "dy");
            if (std::fabs(dx) > 20 || std::fabs(dy) > 20) throw ScriptError{"a slide moves at most 20 world units each way"};
            Button* button = buttons[static_cast<size_t>(index)];
            Camera* camera = Camera::main();
            TouchArea* area = button->GetComponent<TouchArea>();
            if (!camera || !area) throw ScriptError{"the button '" + w[1] + "' cannot be pressed"};
            Vector3 start = button->gameObject()->TransformPoint({area->center.x, area->center.y, 0});
            auto pixelAt = [&](float t) {
                Vector3 pixel = camera->WorldToScreenPoint({start.x + dx * t, start.y + dy * t, start.z});
                return Vector2{pixel.x, pixel.y};
            };
            Stepper().Press(pixelAt(0));
            for (int step = 1; step <= 6; ++step) Stepper().Move(pixelAt(step / 6.0f));
            Stepper().Release(pixelAt(1));
        } else if (c == "back") {
            NeedWords(w, 1, "back");
            Game();
            Input::QueueBackKey();
            Stepper().Frames(1);
        } else if (c == "power" || c == "holdpower") {
            if (c == "power") NeedWords(w, 2, "power SLOT");
            else NeedWords(w, 3, "holdpower SLOT SECONDS");
            NeedBattle(c.c_str());
            Vector2 pixel = PowerButtonPixel(w[1]);
            float seconds = 0;
            if (c == "holdpower") {
                seconds = ToFloat(w[2], "the time");
                if (seconds < 0 || seconds > 600) throw ScriptError{"a hold lasts 0 to 600 seconds"};
            }
            Stepper().Press(pixel);
            if (c == "holdpower") Stepper().Wait(seconds);
            Stepper().Release(pixel);
        } else if (c == "dump") {
            NeedWords(w, 1, "dump");
            Game();
            out_ << sim_json::Dump(dumpLogIndex_) << "\n";
            dumpLogIndex_ = Log::Lines().size();
        } else if (c == "expect") {
            ExpectCommand(w);
        } else {
            throw ScriptError{"unknown command '" + c + "'"};
        }
    }

    std::optional<float> pendingFrameTime_;
    SimGame& Stepper() {
        SimGame& game = Game();
        if (pendingFrameTime_) game.frameTime = *pendingFrameTime_;
        return game;
    }

    // The button of a battle power slot; an error for a slot outside 0 to 2 or one without a power.
    BattlePower* PowerInSlot(const std::string& text) {
        int slot = ToInt(text, "the slot");
        if (slot < 0 || slot >= BattlePowerLogic::numberOfSlots) throw ScriptError{"a power slot is 0, 1 or 2, not " + text};
        BattlePowerLogic* logic = BattlePowerLogic::Instance();
        BattlePower* power = logic ? logic->BattlePowerInSlot(slot) : nullptr;
        if (!power) throw ScriptError{"power slot " + text + " holds no power"};
        return power;
    }

    Vector2 PowerButtonPixel(const std::string& slot) {
        BattlePower* power = PowerInSlot(slot);
        Camera* camera = Camera::main();
        TouchArea* area = power->GetComponent<TouchArea>();
        if (!camera || !area || !power->gameObject()->activeInHierarchy()) throw ScriptError{"power slot " + slot + " cannot be pressed"};
        Vector3 pixel = camera->WorldToScreenPoint(power->gameObject()->TransformPoint({area->center.x, area->center.y, 0}));
        return {pixel.x, pixel.y};
    }

    Vector2 Centre(const std::string& column, const std::string& row) {
        int c = ToInt(column, "the column"), r = ToInt(row, "the row");
        NeedTile(c, r);
        return Stepper().BoardToScreen(c + 0.5f, r + 0.5f);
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

    void Set(const std::vector<std::string>& w) {
        if (w.size() < 2) throw ScriptError{"usage: set NAME VALUE"};
        NeedBattle("set");
        BattleData& data = Battle();
        const std::string& name = w[1];
        if (name == "weapon") {
            NeedWords(w, 3, "set weapon CELL|none");
            board_cells::SetHeldWeapon(w[2]);
        } else if (name == "character") {
            NeedWords(w, 4, "set character ID LEVEL");
            data.characterID = ToIntIn(w[2], "the character", 0, kCharacterIdCount - 1);
            data.characterLevel = ToIntIn(w[3], "the character's level", 0, GameDataDefaults::kCharacterLevelCount - 1);
        } else if (name == "effect") {
            NeedWords(w, 3, "set effect NAME");
            auto effect = board_cells::EffectFromText(w[2]);
            if (!effect) throw ScriptError{"unknown effect '" + w[2] + "'"};
            data.SetCharacterCurrentEffect(*effect);
        } else {
            NeedWords(w, 3, "set NAME VALUE");
            const std::string& v = w[2];
            // The health property would cut a value above the maximum silently.
            if (name == "health") data.SetCurrentCharacterHealth(ToIntIn(v, "the health", 0, data.maxCharacterHealth));
            else if (name == "maxhealth") data.maxCharacterHealth = ToIntIn(v, "the maximum health", 1, kMaxHealthValue);
            else if (name == "score") data.SetGameScore(ToIntIn(v, "the score", 0, kMaxScore));
            else if (name == "turns") data.numberOfTurnsSinceBattleStart = ToIntIn(v, "the number of turns", 0, INT32_MAX);
            else if (name == "difficulty")
                data.currentDifficulty =
                    ToIntIn(v, "the difficulty", 0, BattleDifficulty::GetCurrentDifficultyBasedOnNumberOfTurns(INT32_MAX));
            else if (name == "bluePotionTurns") data.numberOfTurnsThatBluePotionShouldWork = ToIntIn(v, "the number of turns", 0, kMaxPotionTurns);
            else throw ScriptError{"unknown battle value '" + name + "'"};
        }
    }

    void ExpectCommand(const std::vector<std::string>& w) {
        if (w.size() < 2) throw ScriptError{"usage: expect WHAT ..."};
        const std::string& what = w[1];
        auto joinFrom = [&](size_t from) {
            std::string text;
            for (size_t i = from; i < w.size(); ++i) text += (i > from ? " " : "") + w[i];
            return text;
        };
        if (what == "log" || what == "nolog") {
            if (w.size() < 3) throw ScriptError{"usage: expect log TEXT..."};
            std::string text = joinFrom(2);
            const auto& lines = Log::Lines();
            bool found = false;
            for (size_t i = expectLogIndex_; i < lines.size() && !found; ++i) found = lines[i].find(text) != std::string::npos;
            if (what == "log") {
                Expect(found, "a log line with \"" + text + "\"", "none");
                expectLogIndex_ = lines.size();
            } else {
                Expect(!found, "no log line with \"" + text + "\"", "one");
            }
            return;
        }
        if (what == "file") {
            NeedWords(w, 4, "expect file PATH exists|missing");
            Game();
            if (w[3] != "exists" && w[3] != "missing") throw ScriptError{"a file either exists or is missing"};
            std::filesystem::path path(w[2]);
            for (const auto& part : path)
                if (part == "..") throw ScriptError{"a file path stays inside the data folder"};
            if (path.is_absolute()) throw ScriptError{"a file path is relative to the data folder"};
            std::error_code error;
            bool exists = std::filesystem::is_regular_file(Game().dataFolder() / path, error);
            Expect(exists == (w[3] == "exists"), w[3], exists ? "exists" : "missing");
            return;
        }
        if (what == "screen") {
            NeedWords(w, 3, "expect screen FIELD");
            Game();
            NamesHolder* names = NamesHolder::Instance();
            if (!names) throw ScriptError{"the screens are not available"};
            bool known = false;
            std::string fields;
            for (const auto& screen : names->Screens()) {
                known = known || w[2] == screen.field;
                fields += std::string(fields.empty() ? "" : ", ") + screen.field;
            }
            if (!known) throw ScriptError{"no screen '" + w[2] + "'; the screens are " + fields};
            std::string active = names->ActiveScreenField();
            Expect(active == w[2], w[2], active.empty() ? "none" : active);
            return;
        }
        if (what == "buttons") {
            NeedWords(w, 4, "expect buttons OPERATION N");
            Game();
            int expected = ToInt(w[3], "the number of buttons");
            int got = static_cast<int>(Button::FindAllVisible(w[2]).size());
            Expect(got == expected, w[3] + " visible '" + w[2] + "' buttons", std::to_string(got));
            return;
        }
        if (what == "player") {
            if (w.size() < 4) throw ScriptError{"usage: expect player FIELD VALUE"};
            Game();
            GameData* data = GameData::Instance();
            std::string value;
            if (!data || !player_fields::Read(*data, w[2], value)) throw ScriptError{"no player field '" + w[2] + "'"};
            std::string expected = joinFrom(3);
            Expect(value == expected, expected, value);
            return;
        }
        if (what == "gold") {
            NeedWords(w, 3, "expect gold N");
            Game();
            GameData* data = GameData::Instance();
            long long expected = ToWhole(w[2], "the gold");
            long long got = data ? data->goldInPosession : 0;
            Expect(got == expected, w[2], std::to_string(got));
            return;
        }
        if (what == "message" || what == "nomessage") {
            // A match moves past the notice it found, so consecutive expectations check the order;
            // nomessage looks at the same unread notices without moving.
            if (w.size() < 3) throw ScriptError{"usage: expect " + what + " TEXT..."};
            Game();
            const std::string text = joinFrom(2);
            std::vector<std::string> unread = sim_messages::PeekNewTexts(sim_messages::Reader::Expect);
            std::string got;
            for (const auto& queued : unread) got += (got.empty() ? "\"" : ", \"") + queued + "\"";
            if (what == "nomessage") {
                bool found = false;
                for (const auto& queued : unread) found = found || queued == text;
                Expect(!found, "no message \"" + text + "\"", got);
            } else {
                Expect(sim_messages::ConsumeText(sim_messages::Reader::Expect, text), "a message \"" + text + "\"",
                       got.empty() ? "none" : got);
            }
            return;
        }
        if (what == "counter") {
            NeedWords(w, 4, "expect counter SLOT N");
            NeedBattle("expect counter");
            BattlePower* power = PowerInSlot(w[2]);
            int expected = ToInt(w[3], "the counter");
            Expect(power->currentCounter == expected, w[3], std::to_string(power->currentCounter));
            return;
        }

        BattleData& data = Battle();
        if (what == "state") {
            NeedWords(w, 3, "expect state NAME|NUMBER");
            auto expected = BattleStateFromText(w[2]);
            if (!expected) throw ScriptError{"unknown battle state '" + w[2] + "'"};
            Expect(data.battleState == *expected, BattleStateName(*expected), BattleStateName(data.battleState));
        } else if (what == "turns" || what == "difficulty" || what == "health" || what == "maxhealth" || what == "score") {
            NeedWords(w, 3, "expect turns|difficulty|health|maxhealth|score N");
            int expected = ToInt(w[2], "the value");
            int got = what == "turns"        ? data.numberOfTurnsSinceBattleStart
                      : what == "difficulty" ? data.currentDifficulty
                      : what == "health"     ? data.CurrentCharacterHealth()
                      : what == "maxhealth"  ? data.maxCharacterHealth
                                             : data.GameScore();
            Expect(got == expected, w[2], std::to_string(got));
        } else if (what == "effect") {
            NeedWords(w, 3, "expect effect NAME");
            auto expected = board_cells::EffectFromText(w[2]);
            if (!expected) throw ScriptError{"unknown effect '" + w[2] + "'"};
            Expect(data.CharacterCurrentEffect() == *expected, ItemCurrentEffectName(*expected),
                   ItemCurrentEffectName(data.CharacterCurrentEffect()));
        } else if (what == "weapon") {
            NeedWords(w, 3, "expect weapon CELL|none");
            std::string got = board_cells::DescribeHeldWeapon();
            std::string why;
            bool held = board_cells::WeaponMatches(w[2], why);
            if (!why.empty()) throw ScriptError{why};
            Expect(held, w[2], got);
        } else if (what == "locked") {
            NeedWords(w, 5, "expect locked C R true|false");
            int column = ToInt(w[2], "the column"), row = ToInt(w[3], "the row");
            NeedTile(column, row);
            if (w[4] != "true" && w[4] != "false") throw ScriptError{"locked is true or false"};
            bool got = data.thisTileIsLockedByEnemyArray[column][row];
            Expect(got == (w[4] == "true"), w[4], got ? "true" : "false");
        } else if (what == "tile") {
            NeedWords(w, 5, "expect tile C R CELL");
            int column = ToInt(w[2], "the column"), row = ToInt(w[3], "the row");
            std::string got, why;
            bool held = board_cells::TileMatches(column, row, w[4], got, why);
            if (!why.empty()) throw ScriptError{why};
            Expect(held, w[4], got);
        } else if (what == "board") {
            NeedWords(w, 2, "expect board");
            auto rows = BoardLines();
            std::string why;
            auto mismatches = board_cells::CompareBoard(rows, why);
            if (!why.empty()) throw ScriptError{why};
            if (mismatches.empty()) Expect(true, "", "");
            for (const auto& mismatch : mismatches) Expect(false, mismatch.expected, mismatch.got);
        } else {
            throw ScriptError{"unknown expectation '" + what + "'"};
        }
    }
};
}  // namespace

void ScenarioRunner::RunScript(const std::string& name, std::istream& script) {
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
    if (errors_ > 0) return 2;
    return failed_ > 0 ? 1 : 0;
}
