/*
 * Runs a soak of whole battles in a simulated game, choosing random legal moves and sending them
 * as pointer presses, drags and releases. RunBot reads the options and then takes one of two
 * paths. Without a data folder it keeps saves in memory, seeds every battle from the run's seed
 * and prints a JSON line for each battle plus a summary. With a data folder it first checks what
 * the last launch left on disk, continues a saved battle if there is one, and keeps each paid
 * battle's replay so that the gold can be recounted. On both paths the game must settle through
 * Idle before the battle state is read and the next move chosen.
 */
#include "app/sim/Bot.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include "app/sim/ScriptNumbers.h"
#include "app/sim/SimGame.h"
#include "app/sim/SimJson.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "game/alchemy/AlchemyRecipes.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattleInput.h"
#include "game/core/BoardSize.h"
#include "game/items/Devices.h"
#include "game/items/Monsters.h"
#include "game/items/Weapons.h"
#include "game/items/Item.h"
#include "game/items/ItemNamesHolder.h"
#include "game/powers/BattlePower.h"
#include "game/powers/BattlePowerLogic.h"
#include "game/presentation/NamesHolder.h"
#include "game/progression/BattleFile.h"
#include "game/progression/GameData.h"
#include "game/progression/GameDataPlatform.h"
#include "game/screens/BattleKeeper.h"
#include "game/screens/BattleRecording.h"
#include "game/screens/GameOverPanel.h"
#include "game/ui/MenuManager.h"

namespace {
// The zeros of battles and seed never reach a run, because ParseOptions refuses arguments that
// lack either one. The other defaults stand when their option is left out.
struct Options {
    int battles = 0;
    long long seed = 0;
    int level = 0;
    int character = 0;
    int maxMoves = 3000;
    // Where each finished battle's replay goes ("" for nowhere).
    std::string replays;
    // Play in this data folder as one player across launches ("" for a throwaway one).
    std::string data;
};

// Both bounds are inclusive, and value is written only on success, so a refused number leaves the
// caller's variable as it was.
bool ParseNumber(const std::string& text, long long low, long long high, long long& value) {
    std::optional<long long> number = script_numbers::Whole(text);
    if (!number || *number < low || *number > high) return false;
    value = *number;
    return true;
}

// Arguments are taken strictly in pairs of name and value, and a repeated option keeps its last
// value. Options read before a bad one stay changed, so the caller must not use them after false.
bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& why) {
    bool haveBattles = false, haveSeed = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (i + 1 >= args.size()) {
            why = "'" + name + "' needs a value";
            return false;
        }
        long long value = 0;
        const std::string& text = args[++i];
        // Folder names are taken as they are, without a number check, so they are handled before
        // the chain below and skip it with continue.
        if (name == "--replays" || name == "--data") {
            (name == "--data" ? options.data : options.replays) = text;
            continue;
        }
        // The name and the range are tested together, so a known option with a bad number falls
        // through to the last branch. For example, --level 60 fails its 0 to 59 check, matches
        // nothing after it and is reported as "bad option '--level 60'".
        if (name == "--battles" && ParseNumber(text, 1, 100000, value)) {
            options.battles = static_cast<int>(value);
            haveBattles = true;
        } else if (name == "--seed" && ParseNumber(text, 0, 1LL << 40, value)) {
            // The top seed, 2 to the 40th, times 1000003 is about 1.1e18, so the battle seed
            // computed in RunBot still fits in 64 bits.
            options.seed = value;
            haveSeed = true;
        } else if (name == "--level" && ParseNumber(text, 0, 59, value)) {
            options.level = static_cast<int>(value);
        } else if (name == "--character" && ParseNumber(text, 0, 5, value)) {
            options.character = static_cast<int>(value);
        } else if (name == "--max-moves" && ParseNumber(text, 1, 1000000, value)) {
            options.maxMoves = static_cast<int>(value);
        } else {
            why = "bad option '" + name + " " + text + "'";
            return false;
        }
    }
    if (!haveBattles || !haveSeed) why = "--battles and --seed are required";
    return haveBattles && haveSeed;
}

// A drag goes exactly one tile, along a column or a row: dc and dr are then 1 or -1 in one of them
// and 0 in the other.
struct Move {
    int column, row;
    int dc = 0, dr = 0;  // zero for a tap
};

// What the merge check asks of a tile's object, found once per tile.
struct TileFacts {
    Item* item = nullptr;
    bool tools = false, weapon = false, enemy = false;

    static TileFacts Of(SceneObject* object) {
        // An absent object gives facts with a null item, which Mergeable turns down, so callers
        // need no null check of their own.
        if (!object) return {};
        return {object->GetComponent<Item>(), object->GetComponent<Tools>() != nullptr,
                object->GetComponent<WeaponItem>() != nullptr, object->GetComponent<EnemyItem>() != nullptr};
    }
};

// Says whether dragging one of two neighbours onto the other counts as a legal move. The
// undiscovered tile is ruled out first, because the ruby rule further down would otherwise accept
// it beside a ruby.
bool Mergeable(const TileFacts& a, const TileFacts& b) {
    if (!a.item || !b.item || a.item->thisItemType == ItemType::UndiscoveredTile || b.item->thisItemType == ItemType::UndiscoveredTile)
        return false;
    if (AlchemyRecipes::GetRecipeFromMergingThisItemTypes(a.item->thisItemType, b.item->thisItemType)) return true;
    // A ruby goes with whatever discovered item lies beside it, even where no recipe exists for
    // the pair.
    if (a.item->thisItemType == ItemType::Ruby || b.item->thisItemType == ItemType::Ruby) return true;
    if ((a.tools && b.weapon) || (b.tools && a.weapon)) return true;
    // A weapon strikes a monster.
    return (a.weapon && b.enemy) || (b.weapon && a.enemy);
}

// Lists every tap and one-tile drag the bot may choose from. A pair that merges is found from both
// of its tiles, so it gives two drags in opposite directions and is drawn more often than a tap.
std::vector<Move> LegalMoves(BattleData& data) {
    // The board is looked at once, as every tile is asked about again beside its neighbours.
    SceneObject* board[BoardSize::columns][BoardSize::rows] = {};
    TileFacts facts[BoardSize::columns][BoardSize::rows];
    data.ForEveryTile(BoardWalk::ColumnByColumn, [&](SceneObject* object, int column, int row) {
        board[column][row] = object;
        facts[column][row] = TileFacts::Of(object);
    });
    auto at = [&](int column, int row) {
        // A neighbour beyond the board's edge is still asked of the battle data, since the facts
        // array has no place for it. If an object is kept there, a drag from an edge tile can
        // reach it; if not, the empty facts make the pair unmergeable.
        return BoardSize::Contains(column, row) ? facts[column][row]
                                                : TileFacts::Of(data.GetItemObjectAtThisCoordinate(column, row));
    };
    std::vector<Move> moves;
    // One tap and four drags are the most a tile can give, so a 5 x 6 board never needs more than
    // 150 places.
    moves.reserve(5 * BoardSize::columns * BoardSize::rows);
    BoardSize::ForEveryTile(BoardWalk::ColumnByColumn, [&](int column, int row) {
        if (!board[column][row]) return;
        // An enemy's lock takes away only the tap; the drags from a locked tile are still offered
        // below.
        if (!data.thisTileIsLockedByEnemyArray[column][row]) moves.push_back({column, row});
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& step : steps)
            if (Mergeable(facts[column][row], at(column + step[0], row + step[1]))) moves.push_back({column, row, step[0], step[1]});
    });
    return moves;
}

// While a power waits for its target every item is a legal tap (locks do not count then); the
// bot prefers the tiles the power marks.
std::vector<Move> TargetTaps(BattleData& data) {
    // Both lists are filled in one walk, so that the full one can stand in when no tile is marked.
    // The result is empty only if the board holds no objects at all.
    std::vector<Move> marked, any;
    data.ForEveryTile(BoardWalk::ColumnByColumn, [&](SceneObject* object, int column, int row) {
        if (!object) return;
        any.push_back({column, row});
        auto* parts = object->GetComponent<ItemNamesHolder>();
        if (parts && ((parts->tileFlashingLayerForPowerActivation && parts->tileFlashingLayerForPowerActivation->activeSelf()) ||
                      (parts->tileDirectionArrowHolder && parts->tileDirectionArrowHolder->activeSelf())))
            marked.push_back({column, row});
    });
    return marked.empty() ? any : marked;
}

// Presses a charged power's button through the pointer, as a finger would; false if none is charged.
bool UseAChargedPower(SimGame& game, std::mt19937_64& choices) {
    BattlePowerLogic* logic = BattlePowerLogic::Instance();
    Camera* camera = Camera::main();
    if (!logic || !camera) return false;
    // The slots are looked through before a random number is drawn, so a call that finds nothing
    // charged leaves the sequence of choices untouched.
    std::vector<BattlePower*> charged;
    for (int slot = 0; slot < BattlePowerLogic::numberOfSlots; ++slot)
        if (BattlePower* power = logic->BattlePowerInSlot(slot); power && power->IsCharged()) charged.push_back(power);
    if (charged.empty()) return false;
    BattlePower* power = charged[std::uniform_int_distribution<size_t>(0, charged.size() - 1)(choices)];
    Vector3 pixel = camera->WorldToScreenPoint(power->gameObject()->position());
    // Pressing and releasing on the same pixel makes a tap. If the power then wants a target, the
    // battle state says so, and the next move is picked by TargetTaps.
    game.Press({pixel.x, pixel.y});
    game.Release({pixel.x, pixel.y});
    return true;
}

// Board coordinates count tiles, so adding 0.5 aims at a tile's middle. A drag from column 2, row
// 3 with dc 1 starts at (2.5, 3.5), moves in sixths of a tile through about 2.67 and 2.83, and is
// released at (3.5, 3.5).
void Play(SimGame& game, const Move& move) {
    float x = move.column + 0.5f, y = move.row + 0.5f;
    game.Press(game.BoardToScreen(x, y));
    if (move.dc || move.dr) {
        for (int step = 1; step <= 6; ++step)
            game.Move(game.BoardToScreen(x + move.dc * step / 6.0f, y + move.dr * step / 6.0f));
        game.Release(game.BoardToScreen(x + move.dc, y + move.dr));
    } else {
        game.Release(game.BoardToScreen(x, y));
    }
}
// The finished battle's replay, as the game kept it beside the saves, into DIR/battle-N.replay.
bool CopyTheReplay(const std::string& folder, int battle, std::ostream& err) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (BattleFile::Read(BattleKeeper::LastBattleReplayPath(), bytes, error, GameDataPlatform::Current().FileSystem()) !=
        BattleFile::State::Loaded) {
        err << "gloamvat-sim bot: battle " << battle << " left no replay: " << error << "\n";
        return false;
    }
    std::error_code made;
    // The error code is not looked at, because a folder that could not be made shows up as a
    // failed stream below, where it is reported with the path.
    std::filesystem::create_directories(folder, made);
    const std::filesystem::path path = std::filesystem::path(folder) / ("battle-" + std::to_string(battle) + ".replay");
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        err << "gloamvat-sim bot: cannot write " << path.string() << "\n";
        return false;
    }
    return true;
}

// From the end of a battle to the main menu: the game-over panel's menu button, or for a battle
// left unfinished the way out a player would take; then the menu settles.
bool BackToTheMenu(SimGame& game) {
    NamesHolder* names = NamesHolder::Instance();
    MenuManager* menus = MenuManager::Instance();
    if (!names || !menus) return false;
    // The holder and the panel are separate objects: the holder carries the component to click,
    // while the panel's own visibility tells whether the battle has ended.
    auto* panel = names->gameOverPanelHolder ? names->gameOverPanelHolder->GetComponent<GameOverPanel>() : nullptr;
    if (panel && names->gameOverPanel && names->gameOverPanel->activeInHierarchy()) {
        panel->ClickToMenu();
    } else {
        menus->SwitchScreenToThis(names->mainMenuScreen, false, Direction::NULL_);
    }
    // Idle has to come first, since the screen change needs time to finish before the menu can be
    // seen as active.
    return game.Idle() && names->mainMenuScreen && names->mainMenuScreen->activeInHierarchy();
}
// One move of the bot: now and then a charged power, otherwise a legal move; false when stuck.
bool PlayOneMove(SimGame& game, BattleData& data, std::mt19937_64& choices) {
    // While a power waits for its target, no second power is tried and only target taps are
    // offered.
    const bool pending = data.battleState == BattleState::WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_PENDING;
    // One draw in four tries a power. If none is charged, the same call goes on to an ordinary
    // move, so the turn is not lost.
    if (!pending && std::uniform_int_distribution<int>(0, 3)(choices) == 0 && UseAChargedPower(game, choices)) return true;
    std::vector<Move> legal = pending ? TargetTaps(data) : LegalMoves(data);
    if (legal.empty()) return false;
    Play(game, legal[std::uniform_int_distribution<size_t>(0, legal.size() - 1)(choices)]);
    return true;
}

// The score a replay's battle was paid, from its last board line ("score N turns M").
long long ScoreOf(const BattleRecording& recording) {
    // The search runs from the end so that the last "score " wins, and the 6 skips that word and
    // its space. In "score 120 turns 8" atoll reads 120 and stops at the next space. Without such
    // a line the score is 0.
    const size_t at = recording.finalBoard.rfind("score ");
    return at == std::string::npos ? 0 : std::atoll(recording.finalBoard.c_str() + at + 6);
}

// Keeps the last paid-out battle's replay under DIR/paid/ID.replay, once per battle: the list of
// every battle ever paid, which the gold must add up to.
bool KeepThePaidBattle(const std::filesystem::path& folder, std::ostream& err) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (BattleFile::Read(BattleKeeper::LastBattleReplayPath(), bytes, error, GameDataPlatform::Current().FileSystem()) !=
        BattleFile::State::Loaded)
        return true;  // none paid yet
    BattleRecording recording;
    if (!BattleRecording::FromReplayText(std::string(bytes.begin(), bytes.end()), recording, error)) {
        err << "gloamvat-sim bot: the last battle's replay does not read: " << error << "\n";
        return false;
    }
    std::error_code made;
    std::filesystem::create_directories(folder / "paid", made);
    const std::filesystem::path kept = folder / "paid" / (recording.battleID + ".replay");
    // The battle's ID names the file, so calling this again for the same replay, at the next
    // launch for instance, does not count its score twice.
    if (std::filesystem::exists(kept)) return true;
    // Written whole and then renamed, so a kill leaves it there or not at all.
    const std::filesystem::path temporary = kept.string() + ".tmp";
    {
        // The inner block closes the stream, and so flushes it, before the rename. An earlier
        // run's leftover temporary file is overwritten through trunc.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::filesystem::rename(temporary, kept, made);
    return true;
}

// What must hold at every launch, however the last one ended: the player record loads, the gold
// is exactly the scores of the battles paid out (each once), and a saved battle goes on exactly
// where its file says, with the same next draws.
bool CheckTheLaunch(const std::filesystem::path& folder, bool recordExisted, std::ostream& out, std::ostream& err) {
    GameData* data = GameData::Instance();
    // A first launch has no record to lose, so the log is searched only if one was there. This
    // relies on the caller clearing the log before the start and not after it.
    if (recordExisted)
        for (const auto& line : Log::Lines())
            if (line.find("the player starts anew") != std::string::npos) {
                err << "gloamvat-sim bot: the player record was lost\n";
                return false;
            }
    // A kill may come after a battle was paid but before its replay was kept. Keeping it now,
    // ahead of the sum, stops the gold from looking too high by that one score.
    if (!KeepThePaidBattle(folder, err)) return false;
    long long paid = 0;
    int battles = 0;
    std::error_code error;
    if (std::filesystem::exists(folder / "paid", error))
        for (const auto& entry : std::filesystem::directory_iterator(folder / "paid", error)) {
            // Skips a temporary file left by a kill: its name ends in ".replay.tmp", so its
            // extension is ".tmp".
            if (entry.path().extension() != ".replay") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            BattleRecording recording;
            std::string why;
            if (!BattleRecording::FromReplayText(text, recording, why)) {
                err << "gloamvat-sim bot: " << entry.path().string() << ": " << why << "\n";
                return false;
            }
            paid += ScoreOf(recording);
            ++battles;
        }
    out << "{\"launch\":true,\"paidBattles\":" << battles << ",\"paidScores\":" << paid
        << ",\"gold\":" << data->goldInPosession << "}\n";
    // The match must be exact: kept scores of 120 and 80 demand 200 gold. Gold spent or earned in
    // this folder by other means would therefore fail the launch.
    if (data->goldInPosession != paid) {
        err << "gloamvat-sim bot: the gold is " << data->goldInPosession << " but the battles paid out scored " << paid << "\n";
        return false;
    }
    return true;
}

// Plays one launch in a lasting data folder and returns 0, or 1 at the first broken check. It can
// be killed at any moment and run again with the same folder, and the next launch then checks what
// was left.
int RunBotAcrossLaunches(const Options& options, std::ostream& out, std::ostream& err) {
    const std::filesystem::path folder(options.data);
    std::error_code error;
    // Looked up before the game is created, because starting it may write a record of its own. The
    // spare file counts too, as a player with either one is not new.
    const bool recordExisted = std::filesystem::exists(folder / "persistent" / "gameSave.dat", error) ||
                               std::filesystem::exists(folder / "persistent" / "spareGameSave.dat", error);
    Log::Clear();
    SimGame game(folder);
    game.Start();
    if (!CheckTheLaunch(folder, recordExisted, out, err)) return 1;
    GameData* gameData = GameData::Instance();
    BattleKeeper* keeper = BattleKeeper::Instance();
    BattleData* data = BattleData::Instance();
    // The gold is mixed in so that launches with the same seed can still play differently as the
    // gold grows: seed 5 gives 5 with no gold and 9 with 12 gold.
    std::mt19937_64 choices(static_cast<uint64_t>(options.seed) ^ static_cast<uint64_t>(gameData->goldInPosession));
    if (keeper->HasASavedBattle()) {
        // A copy is taken before continuing, so the comparison does not depend on what the keeper
        // holds once the battle is running again.
        const BattleSnapshot saved = *keeper->SavedBattle();
        keeper->ContinueBattleClicked();
        if (!game.Idle()) {
            err << "gloamvat-sim bot: the saved battle did not come back\n";
            return 1;
        }
        std::string why;
        std::optional<BattleSnapshot> now = BattleSnapshot::Capture(why);
        // A capture that failed counts as a mismatch as well; the message then shows "nothing" for
        // the board.
        if (!now || !(*now == saved)) {
            err << "gloamvat-sim bot: the continued battle is not the saved one (" << why << "):\n"
                << saved.DescribeBoard() << "became\n" << (now ? now->DescribeBoard() : std::string("nothing")) << "\n";
            return 1;
        }
        out << "{\"continued\":true,\"turns\":" << saved.numberOfTurnsSinceBattleStart << ",\"score\":" << saved.gameScore << "}\n";
    }
    for (int battle = 0; battle < options.battles; ++battle) {
        NamesHolder* names = NamesHolder::Instance();
        MenuManager* menus = MenuManager::Instance();
        // True on the first round if a saved battle was just continued. That battle is then played
        // on as battle 0 and uses up one of the requested battles.
        const bool inBattle = names->battleScreen->activeInHierarchy() && !data->battleWasSettled &&
                              data->battleState != BattleState::SHOWING_GAME_OVER_PANEL;
        if (!inBattle) {
            // Battle 0 skips the way back, since the game has only just started.
            if (battle > 0 && !BackToTheMenu(game)) {
                err << "gloamvat-sim bot: the menu did not come back\n";
                return 1;
            }
            menus->chosenLevelID = options.level;
            menus->SwitchScreenToThis(names->battleScreen, false, Direction::NULL_);
        }
        for (int moves = 0; moves < options.maxMoves; ++moves) {
            if (!game.Idle()) {
                err << "gloamvat-sim bot: the battle stuck\n";
                return 1;
            }
            if (data->battleState == BattleState::SHOWING_GAME_OVER_PANEL) break;
            if (!PlayOneMove(game, *data, choices)) break;
        }
        // Running out of legal moves also leads here, because a false from PlayOneMove leaves the
        // loop with the panel not shown.
        if (data->battleState != BattleState::SHOWING_GAME_OVER_PANEL) {
            err << "gloamvat-sim bot: a battle did not end within " << options.maxMoves << " moves\n";
            return 1;
        }
        if (!KeepThePaidBattle(folder, err)) return 1;
        out << "{\"battle\":" << battle << ",\"turns\":" << data->numberOfTurnsSinceBattleStart << ",\"score\":" << data->GameScore()
            << "}\n";
    }
    return 0;
}
}  // namespace

// Returns 2 for bad arguments, 1 for a run that failed or had unfinished battles or error lines,
// and 0 otherwise. An early return of 1 inside the loop prints no summary.
int RunBot(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options options;
    std::string why;
    if (!ParseOptions(args, options, why)) {
        err << "gloamvat-sim bot: " << why << "\n"
            << "usage: gloamvat-sim bot " << kBotOptions << "\n";
        return 2;
    }
    if (!options.data.empty()) return RunBotAcrossLaunches(options, out, err);
    int died = 0, unfinished = 0;
    long long totalTurns = 0, totalScore = 0, errorLines = 0;
    std::map<std::string, int> errorKinds;
    // One player plays the battles one after another in one scene, going back to the menu
    // between them as a player would; building the whole scene for every battle was a third of
    // the bot's time.
    SimGame game;
    game.savesInMemory = true;
    for (int battle = 0; battle < options.battles; ++battle) {
        // The battle number stays below 100000, less than the factor, so no two pairs of seed and
        // battle share a value. Seed 2 with battle 3 gives 2000009.
        uint64_t battleSeed = static_cast<uint64_t>(options.seed) * 1000003ULL + static_cast<uint64_t>(battle);
        // Cleared for each battle so that the error count below covers this one alone, including
        // the way back to the menu before it.
        Log::Clear();
        Random::Seed(battleSeed);
        // The bot's choices have a generator apart from the game's, so a change in how often the
        // bot draws does not by itself shift the game's random numbers.
        std::mt19937_64 choices(battleSeed ^ 0x9E3779B97F4A7C15ULL);
        if (battle == 0) game.Start();
        else if (!BackToTheMenu(game)) {
            err << "gloamvat-sim bot: the menu did not come back after battle " << battle - 1 << "\n";
            return 1;
        }
        if (GameData* data = GameData::Instance()) {
            if (options.character < static_cast<int>(data->characterUnlocked.size())) data->characterUnlocked[options.character] = true;
            data->characterSelected = options.character;
            // Three of the nine powers go into each battle, so the soak uses all of them.
            std::vector<int> powers{0, 1, 2, 3, 4, 5, 6, 7, 8};
            std::shuffle(powers.begin(), powers.end(), choices);
            // Clears the last battle's selection, or the powers would pile up beyond three. Powers
            // unlocked for earlier battles stay unlocked.
            data->powerIsSelected.assign(data->powerIsSelected.size(), false);
            for (size_t i = 0; i < 3 && i < powers.size(); ++i) {
                // The shuffled numbers run from 0 to 8, so both lists must hold at least nine
                // entries.
                data->powerUnlocked[static_cast<size_t>(powers[i])] = true;
                data->powerIsSelected[static_cast<size_t>(powers[i])] = true;
            }
        }
        MenuManager* menus = MenuManager::Instance();
        NamesHolder* names = NamesHolder::Instance();
        menus->chosenLevelID = options.level;
        menus->SwitchScreenToThis(names->battleScreen, false, Direction::NULL_);
        const double battleStart = Time::timeAsDouble();
        BattleData* data = BattleData::Instance();
        int moves = 0, powersUsed = 0;
        bool over = false, stuck = false;
        // The end is noticed only at the top of a round. With --max-moves 1 the single move is
        // played and the loop stops without another look, so the battle is reported as unfinished.
        while (moves < options.maxMoves) {
            if (!game.Idle()) {
                stuck = true;
                break;
            }
            if (data->battleState == BattleState::SHOWING_GAME_OVER_PANEL) {
                over = true;
                break;
            }
            const bool pending = data->battleState == BattleState::WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_PENDING;
            // Now and then a charged power is used instead of a move.
            if (!pending && std::uniform_int_distribution<int>(0, 3)(choices) == 0 && UseAChargedPower(game, choices)) {
                // Using a power spends one of the allowed moves, and the tap on its target
                // afterwards spends another, counted in moves alone.
                ++moves;
                ++powersUsed;
                continue;
            }
            std::vector<Move> legal = pending ? TargetTaps(*data) : LegalMoves(*data);
            if (legal.empty()) {
                stuck = true;
                break;
            }
            Play(game, legal[std::uniform_int_distribution<size_t>(0, legal.size() - 1)(choices)]);
            ++moves;
        }
        int battleErrors = 0;
        for (const auto& line : Log::Lines())
            if (line.rfind("ERROR", 0) == 0) {
                ++battleErrors;
                // Lines are grouped by their first 120 characters, so errors that differ only
                // further on count as one kind.
                ++errorKinds[line.substr(0, 120)];
            }
        errorLines += battleErrors;
        const char* result = over ? "died" : (stuck ? "stuck" : "unfinished");
        if (over) ++died;
        else ++unfinished;
        // Only a battle that reached the game-over panel has its replay copied. If the copy fails,
        // the run ends before this battle's JSON line is printed.
        if (over && !options.replays.empty() && !CopyTheReplay(options.replays, battle, err)) return 1;
        totalTurns += data->numberOfTurnsSinceBattleStart;
        totalScore += data->GameScore();
        sim_json::Json line;
        line["battle"] = battle;
        line["result"] = result;
        line["level"] = options.level;
        line["character"] = options.character;
        line["turns"] = data->numberOfTurnsSinceBattleStart;
        line["score"] = data->GameScore();
        line["moves"] = moves;
        line["powers"] = powersUsed;
        // The subtraction is done in doubles and narrowed afterwards, so a clock grown large over
        // many battles does not cost the difference its precision.
        line["gameTime"] = sim_json::Number(static_cast<float>(Time::timeAsDouble() - battleStart));
        line["errors"] = battleErrors;
        out << sim_json::Line(line) << "\n";
    }
    sim_json::Json summary;
    summary["summary"] = true;
    summary["battles"] = options.battles;
    summary["died"] = died;
    summary["unfinished"] = unfinished;
    // ParseOptions accepts no fewer than one battle, so the division is never by zero. Stuck and
    // unfinished battles are part of both means.
    summary["meanTurns"] = sim_json::Number(static_cast<double>(totalTurns) / options.battles);
    summary["meanScore"] = sim_json::Number(static_cast<double>(totalScore) / options.battles);
    summary["errorLines"] = errorLines;
    sim_json::Json kinds = sim_json::Json::array();
    // The map keeps its keys sorted, so the kinds come out in order of their text and not of their
    // count.
    for (const auto& [text, count] : errorKinds) {
        sim_json::Json kind;
        kind["line"] = text;
        kind["count"] = count;
        kinds.push_back(kind);
    }
    summary["errorKinds"] = kinds;
    out << sim_json::Line(summary) << "\n";
    return unfinished == 0 && errorLines == 0 ? 0 : 1;
}
