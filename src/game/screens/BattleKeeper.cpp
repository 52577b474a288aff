#include "game/screens/BattleKeeper.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattleStateMachine.h"
#include "game/battle/LevelCreator.h"
#include "game/powers/BattlePower.h"
#include "game/powers/BattlePowerLogic.h"
#include "game/presentation/EffectRandom.h"
#include "game/presentation/NamesHolder.h"
#include "game/progression/BattleFile.h"
#include "game/progression/GameData.h"
#include "game/progression/GameDataPlatform.h"
#include "game/screens/BattleSettlement.h"
#include "game/ui/ApplicationPause.h"
#include "game/ui/MenuManager.h"
#include "game/localisation/ScreenElements.h"

using nlohmann::json;

namespace {
constexpr const char* kBattleFormat = "gloamvat-battle";
constexpr int kBattleVersion = 3;
// Far more numbers than a battle draws in one launch; a larger count is not ours.
constexpr uint64_t kMostDraws = 1000000000;

SaveFileSystem& Files() { return GameDataPlatform::Current().FileSystem(); }

// Names one battle across launches; drawn from the system, never from the battle's own source.
std::string NewBattleID() {
    std::random_device entropy;
    const uint64_t now = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    const uint64_t id = (static_cast<uint64_t>(entropy()) << 32 ^ entropy()) ^ now;
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(id));
    return text;
}

std::vector<uint8_t> PlayerRecordBytes() {
    std::vector<uint8_t> bytes;
    std::string error;
    if (GameData* data = GameData::Instance())
        if (!data->GetSerializedCopyOfGameData().Serialize(bytes, error))
            Log::Write("WARNING! the battle's recording holds no player record: " + error);
    return bytes;
}

bool BattleScreenIsUp() {
    NamesHolder* names = NamesHolder::Instance();
    return names && names->battleScreen && names->battleScreen->activeInHierarchy();
}

// [seconds, count] as the JSON writer writes it. Frames are nearly all of one length, so the text
// of the last length is kept: a save writes the run still open without building JSON values.
void AppendFrameRun(std::string& out, float seconds, uint64_t count) {
    static uint32_t knownBits = 0;
    static std::string knownText = json(0.0f).dump();
    uint32_t bits = 0;
    std::memcpy(&bits, &seconds, sizeof bits);
    if (bits != knownBits) {
        knownBits = bits;
        knownText = json(seconds).dump();
    }
    out += '[';
    out += knownText;
    out += ',';
    out += std::to_string(count);
    out += ']';
}

std::string FrameRunText(float seconds, uint64_t count) {
    std::string text;
    AppendFrameRun(text, seconds, count);
    return text;
}

// A number of the recording as the JSON writer writes it (the recording's floats go in as doubles).
void AppendRecordedNumber(std::string& out, float value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char digits[64];
    out.append(digits, nlohmann::detail::to_chars(digits, digits + sizeof digits, static_cast<double>(value)));
}

// An event of the journal, [frame, "kind", x, y], as ReplayPart::EventJson writes it: a save in
// the middle of a battle puts the turn's events into words without building JSON values.
void AppendEventText(std::string& out, const ReplayEvent& event) {
    static std::array<std::string, 8> kindTexts;  // each kind's name as JSON text, once it is known
    const auto kind = static_cast<size_t>(event.kind);
    std::string kindText;
    if (kind >= kindTexts.size()) kindText = ReplayPart::EventJson(event)[1].dump();
    else if (kindTexts[kind].empty()) kindTexts[kind] = ReplayPart::EventJson(event)[1].dump();
    out += '[';
    out += std::to_string(event.frame);
    out += ',';
    out += kind < kindTexts.size() ? kindTexts[kind] : kindText;
    out += ',';
    AppendRecordedNumber(out, event.x);
    out += ',';
    AppendRecordedNumber(out, event.y);
    out += ']';
}

// The battle's name as JSON text: a running battle is written again and again under one name.
const std::string& QuotedBattleID(const std::string& battleID) {
    static std::string knownID, knownText;
    if (knownText.empty() || battleID != knownID) {
        knownText = json(battleID).dump();
        knownID = battleID;
    }
    return knownText;
}

// The battle file's "random" field for a battle that holds the source's whole state.
std::string QuotedState(const std::string& state) { return '"' + state + '"'; }
}  // namespace

std::string BattleKeeper::BattleInProgressPath() {
    return BattleFile::PathInFolder(GameDataPlatform::Current().persistentDataPath, BattleFile::kBattleInProgressFileName);
}

std::string BattleKeeper::BattleJournalPath() {
    return BattleFile::PathInFolder(GameDataPlatform::Current().persistentDataPath, BattleFile::kBattleJournalFileName);
}

std::string BattleKeeper::LastBattleReplayPath() {
    return BattleFile::PathInFolder(GameDataPlatform::Current().persistentDataPath, BattleFile::kLastBattleReplayFileName);
}

void BattleKeeper::Awake() {
    if (LevelCreator* creator = LevelCreator::Instance())
        creator->beforeBuildingALevel = [this](int32_t levelID) { ALevelIsAboutToBeBuilt(levelID); };
    if (MenuManager* menus = MenuManager::Instance()) menus->arriveAtASavedBattle = [this] { return ArriveAtTheSavedBattle(); };
    Input::onEventApplied = [this](const Input::Event& event) { NoteInputEvent(event); };
    ApplicationPause::beforeSaving = [this] { SaveTheBattleIfItWaits(); };
    LookForTheSavedBattle();
}

void BattleKeeper::OnDestroy() {
    Input::onEventApplied = nullptr;
    ApplicationPause::beforeSaving = nullptr;
}

// ---- start-up ----

void BattleKeeper::LookForTheSavedBattle() {
    const std::string path = BattleInProgressPath(), journalPath = BattleJournalPath();
    KeptBattle saved;
    std::optional<json> settlement;
    std::string error;
    const BattleFile::State state = ReadTheSavedBattle(saved, settlement, error);
    if (state == BattleFile::State::Missing) {
        // A journal left when its battle's file was removed and the app ended belongs to no battle.
        if (!journalPath.empty() && Files().Exists(journalPath)) BattleFile::Remove(journalPath, Files());
        return ShowTheContinueButton();
    }
    if (state == BattleFile::State::Damaged) {
        // The journal first: a battle file whose journal is gone is still found damaged next time.
        std::string keptAs, journalKeptAs, why;
        const bool kept = (!Files().Exists(journalPath) || BattleFile::KeepAside(journalPath, journalKeptAs, why, Files())) &&
                          BattleFile::KeepAside(path, keptAs, why, Files());
        if (kept)
            Log::Write("WARNING! the saved battle cannot be continued (" + error + "); it was kept as " + keptAs +
                       (journalKeptAs.empty() ? "" : " and its journal as " + journalKeptAs));
        else
            Log::Write("WARNING! the saved battle cannot be continued (" + error + ") nor kept aside: " + why);
        return ShowTheContinueButton();
    }

    if (settlement) {
        // The last launch was ended while paying this battle out: pay it now unless the record
        // already holds the payment.
        GameData* data = GameData::Instance();
        const int32_t score = (*settlement)["score"].get<int32_t>();
        const int64_t goldOnceSettled = (*settlement)["goldOnceSettled"].get<int64_t>();
        if (data && data->goldInPosession != goldOnceSettled) {
            Log::Write("the battle " + saved.battleID + " was ended before its score reached the record; it is paid out now");
            BattleSettlement::PayOut(score, saved.battle.currentLevelID, saved.battle.characterID);
        } else {
            Log::Write("the battle " + saved.battleID + " was paid out already; its file is removed");
        }
        FinishThePaidOutBattle(saved.battleID, saved.parts, (*settlement)["finalBoard"].get<std::string>(),
                               (*settlement)["end"].get<std::string>());
        return ShowTheContinueButton();
    }
    saved_ = std::move(saved);
    ShowTheContinueButton();
}

BattleFile::State BattleKeeper::ReadTheSavedBattle(KeptBattle& saved, std::optional<json>& settlement, std::string& error) {
    const std::string path = BattleInProgressPath();
    std::vector<uint8_t> bytes;
    const BattleFile::State state = BattleFile::Read(path, bytes, error, Files());
    if (state != BattleFile::State::Loaded) return state;
    auto damaged = [&](const std::string& why) {
        error = why;
        return BattleFile::State::Damaged;
    };
    json document = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) return damaged(path + " is not a JSON document");
    if (document.value("format", "") != kBattleFormat || !document.contains("version") || document["version"] != kBattleVersion)
        return damaged(path + " is not a battle of version " + std::to_string(kBattleVersion));
    for (const auto& [key, value] : document.items()) {
        (void)value;
        if (key != "format" && key != "version" && key != "battleID" && key != "battle" && key != "journal" && key != "settlement")
            return damaged(path + " has an unknown field " + key);
    }
    if (!document.contains("battleID") || !document["battleID"].is_string()) return damaged(path + ": battleID is missing");
    saved.battleID = document["battleID"].get<std::string>();
    if (!document.contains("battle")) return damaged(path + ": battle is missing");
    if (document.contains("settlement")) {
        settlement = document["settlement"];
        if (!(settlement->is_object() && settlement->size() == 4 && (*settlement)["score"].is_number_integer() &&
              (*settlement)["goldOnceSettled"].is_number_integer() && (*settlement)["finalBoard"].is_string() &&
              (*settlement)["end"].is_string()))
            return damaged(path + ": its settlement is malformed");
    }
    // The journal: how much of it this file vouches for, and the last run of frames kept here.
    const auto journal = document.find("journal");
    if (journal == document.end()) return damaged(path + ": journal is missing");
    const auto journalBytes = journal->is_object() ? journal->find("bytes") : journal->end();
    const auto journalCrc = journal->is_object() ? journal->find("crc32c") : journal->end();
    const auto openFrames = journal->is_object() ? journal->find("openFrames") : journal->end();
    if (!journal->is_object() || journalBytes == journal->end() || !journalBytes->is_number_unsigned() ||
        journalCrc == journal->end() || !journalCrc->is_number_unsigned() || journalCrc->get<uint64_t>() > 0xFFFFFFFFu ||
        journal->size() != (openFrames == journal->end() ? 2u : 3u))
        return damaged(path + ": its journal is not {bytes, crc32c, openFrames}");
    saved.journal = {journalBytes->get<uint64_t>(), static_cast<uint32_t>(journalCrc->get<uint64_t>())};
    std::string journalText, why;
    uint64_t ignoredBytes = 0;
    if (BattleFile::ReadJournal(BattleJournalPath(), saved.journal, journalText, ignoredBytes, why, Files()) !=
        BattleFile::State::Loaded)
        return damaged(why);
    if (ignoredBytes > 0)
        Log::Write("the journal of the saved battle held " + std::to_string(ignoredBytes) +
                   " bytes of a save that did not finish; the battle goes on from the save before");
    const json openRun = openFrames == journal->end() ? json(nullptr) : *openFrames;
    if (!BattleRecording::PartsFromJournal(journalText, openRun, saved.parts, why)) return damaged(path + ": " + why);
    if (!openRun.is_null()) saved.openRun = FrameRun{openRun[0].get<float>(), openRun[1].get<uint64_t>()};
    // The random source is either its whole state or counted from the state the journal's last
    // part began with.
    json& battle = document["battle"];
    if (const auto random = battle.is_object() ? battle.find("random") : battle.end(); random != battle.end() && random->is_object()) {
        const auto draws = random->find("drawsSincePartBegan");
        if (random->size() != 1 || draws == random->end() || !draws->is_number_unsigned() || draws->get<uint64_t>() > kMostDraws)
            return damaged(path + ": battle.random is not {drawsSincePartBegan: 0 to " + std::to_string(kMostDraws) + "}");
        std::string state;
        if (!Random::StateAfter(saved.parts.back().randomState, draws->get<uint64_t>(), state))
            return damaged(path + ": its journal's last part holds no state of the random source");
        *random = std::move(state);
    }
    if (!BattleSnapshot::FromJson(battle, saved.battle, error)) return damaged(path + ": " + error);
    return BattleFile::State::Loaded;
}

void BattleKeeper::ShowTheContinueButton() {
    const bool waits = saved_.has_value();
    if (continueButton) continueButton->SetActive(waits);
    if (playBesideContinue) playBesideContinue->SetActive(waits);
    if (playButton) playButton->SetActive(!waits);
}

// ---- continuing and giving up ----

void BattleKeeper::ContinueBattleClicked() {
    if (!saved_) return;
    MenuManager* menus = MenuManager::Instance();
    NamesHolder* names = NamesHolder::Instance();
    if (!menus || !names) return;
    continueOnArrival_ = true;
    menus->chosenLevelID = saved_->battle.currentLevelID;
    menus->SwitchScreenToThis(names->battleScreen, true, Direction::DOWN);
}

void BattleKeeper::ContinueThisBattleOnArrival(const BattleSnapshot& battle) {
    saved_ = KeptBattle{NewBattleID(), battle, {}, {}, std::nullopt};
    continueOnArrival_ = true;
}

bool BattleKeeper::ArriveAtTheSavedBattle() {
    if (!continueOnArrival_ || !saved_) return false;
    continueOnArrival_ = false;
    KeptBattle saved = std::move(*saved_);
    saved_.reset();
    saved.battle.Restore();
    recording_ = true;
    battleID_ = saved.battleID;
    parts_ = saved.parts;
    journal_ = saved.journal;
    journalMayRunOn_ = true;
    unwritten_.clear();
    earlierOpenRun_ = saved.openRun;
    lastWrittenBattle_ = saved.battle;
    lastWrittenRandomAt_ = 0;
    lastWrittenRandom_ = QuotedState(saved.battle.randomState);
    writtenForThisBattle_ = true;
    ReplayPart part;
    part.start = ReplayPart::Start::SavedBattle;
    part.battle = saved.battle;
    BeginPart(std::move(part));
    lastSignature_ = CurrentSignature();
    ShowTheContinueButton();
    Log::Write("the saved battle " + battleID_ + " goes on at turn " + std::to_string(saved.battle.numberOfTurnsSinceBattleStart));
    return true;
}

bool BattleKeeper::AsksBeforeGivingUpTheSavedBattle(std::function<void()> thenPlay) {
    if (!saved_ || !giveUpQuestionPanel) return false;
    thenPlay_ = std::move(thenPlay);
    MenuManager* menus = MenuManager::Instance();
    askedOnScreen_ = menus ? menus->activeScreen : nullptr;
    ScreenElements::Show(giveUpQuestionPanel, true);
    return true;
}

void BattleKeeper::GiveUpSavedBattleClicked() {
    ScreenElements::Show(giveUpQuestionPanel, false);
    GiveUpTheSavedBattle();
    if (auto play = std::move(thenPlay_)) {
        thenPlay_ = nullptr;
        play();
    }
}

void BattleKeeper::KeepSavedBattleClicked() {
    ScreenElements::Show(giveUpQuestionPanel, false);
    thenPlay_ = nullptr;
}

void BattleKeeper::GiveUpTheSavedBattle() {
    if (!saved_) return;
    KeptBattle saved = std::move(*saved_);
    saved_.reset();
    ShowTheContinueButton();
    GameData* data = GameData::Instance();
    const int32_t score = saved.battle.gameScore;
    const std::string finalBoard = saved.battle.DescribeBoard();
    if (data) {
        const json settlement = {{"score", score},
                                 {"goldOnceSettled", data->goldInPosession + score},
                                 {"finalBoard", finalBoard},
                                 {"end", "givenUp"}};
        lastWrittenRandomAt_ = 0;
        BattleDocument(document_, saved.battleID, saved.battle, QuotedState(saved.battle.randomState), saved.journal,
                       saved.openRun, settlement);
        WriteTheBattleFile(document_);
        BattleSettlement::PayOut(score, saved.battle.currentLevelID, saved.battle.characterID);
    }
    Log::Write("the saved battle " + saved.battleID + " was given up with a score of " + std::to_string(score));
    FinishThePaidOutBattle(saved.battleID, saved.parts, finalBoard, "givenUp");
}

// ---- the running battle ----

void BattleKeeper::ALevelIsAboutToBeBuilt(int32_t levelID) {
    // Nothing is lost unpaid: a battle saved by an earlier launch that another battle replaces
    // without the question (a battle started from the command line) is given up first.
    if (saved_) GiveUpTheSavedBattle();
    recording_ = true;
    battleID_ = NewBattleID();
    parts_.clear();
    journal_ = {};
    journalMayRunOn_ = true;
    unwritten_.clear();
    earlierOpenRun_.reset();
    writtenForThisBattle_ = false;
    lastWrittenRandomAt_ = 0;
    lastSignature_.reset();
    ReplayPart part;
    part.start = ReplayPart::Start::Level;
    part.levelID = levelID;
    BeginPart(std::move(part));
}

void BattleKeeper::BeginPart(ReplayPart part) {
    part.randomState = Random::State();
    partBeganAtDraw_ = Random::Draws();
    partBeganAtReset_ = Random::Resets();
    part.effectRandomState = EffectRandom::State();
    part.playerRecord = PlayerRecordBytes();
    part.screenWidth = Screen::width();
    part.screenHeight = Screen::height();
    part.frameTimes = {Time::unscaledDeltaTime()};
    current_ = std::move(part);
    firstFrame_ = Time::frameCount();
    firstFrameKnown_ = false;
    rawEvents_.clear();
    eventsJournaled_ = openRunStart_ = framesLookedAt_ = 0;
    StartRoutine(NoteTheFirstFrame(firstFrame_, ++partsBegun_));
}

Routine BattleKeeper::NoteTheFirstFrame(uint64_t beganAtFrame, uint64_t part) {
    co_await EndOfFrame{};
    // A part begun again within the frame is noted by its own routine.
    if (part != partsBegun_) co_return;
    // Begun between two frames (a command, a test): the part's first frame is the one after.
    if (Time::frameCount() != beganAtFrame && !current_.frameTimes.empty()) {
        current_.frameTimes.erase(current_.frameTimes.begin());
        firstFrame_ = beganAtFrame + 1;
    }
    firstFrameKnown_ = true;
    if (BattleStateMachine* machine = BattleStateMachine::Instance()) {
        current_.executionTimerAfterFirstFrame = machine->programExecutionTimer;
        current_.visualsTimerAfterFirstFrame = machine->programVisualsTimer;
    }
    if (BattleData* data = BattleData::Instance()) current_.stateAfterFirstFrame = data->battleState;
    // The part begins in the journal, after the earlier part's last run of frames, which ends here.
    if (earlierOpenRun_)
        unwritten_ += BattleRecording::JournalAddedLine(FrameRunText(earlierOpenRun_->seconds, earlierOpenRun_->count), "");
    earlierOpenRun_.reset();
    unwritten_ += BattleRecording::JournalPartLine(current_);
}

void BattleKeeper::JournalWhatIsNew() {
    if (!recording_ || !firstFrameKnown_) return;
    // Events not yet in words; a frame they came in that is not counted yet counts now.
    std::string events;
    for (; eventsJournaled_ < rawEvents_.size(); ++eventsJournaled_) {
        const auto& [frame, event] = rawEvents_[eventsJournaled_];
        if (frame < firstFrame_) continue;
        const ReplayEvent one{static_cast<int64_t>(frame - firstFrame_), event.kind, event.screen.x, event.screen.y};
        if (!events.empty()) events += ',';
        AppendEventText(events, one);
        while (current_.frameTimes.size() <= static_cast<size_t>(frame - firstFrame_))
            current_.frameTimes.push_back(Time::unscaledDeltaTime());
    }
    // Runs of frames of one length that have ended; the last run may still grow. Each frame is
    // looked at once.
    std::string frames;
    const std::vector<float>& times = current_.frameTimes;
    for (; framesLookedAt_ < times.size(); ++framesLookedAt_) {
        if (times[framesLookedAt_] == times[openRunStart_]) continue;
        if (!frames.empty()) frames += ',';
        frames += FrameRunText(times[openRunStart_], framesLookedAt_ - openRunStart_);
        openRunStart_ = framesLookedAt_;
    }
    unwritten_ += BattleRecording::JournalAddedLine(frames, events);
}

std::optional<BattleKeeper::FrameRun> BattleKeeper::OpenRun() const {
    if (!firstFrameKnown_) return earlierOpenRun_;
    const std::vector<float>& times = current_.frameTimes;
    if (openRunStart_ >= times.size()) return std::nullopt;
    return FrameRun{times[openRunStart_], times.size() - openRunStart_};
}

void BattleKeeper::RecordFrames(uint64_t lastFrame) {
    if (!recording_) return;
    while (firstFrame_ + current_.frameTimes.size() <= lastFrame) current_.frameTimes.push_back(Time::unscaledDeltaTime());
}

void BattleKeeper::NoteInputEvent(const Input::Event& event) {
    if (recording_) rawEvents_.push_back({Time::frameCount(), event});
}

std::vector<ReplayPart> BattleKeeper::RecordingSoFar() const {
    std::vector<ReplayPart> parts = parts_;
    if (!recording_) return parts;
    ReplayPart part = current_;
    for (const auto& [frame, event] : rawEvents_)
        if (frame >= firstFrame_)
            part.events.push_back({static_cast<int64_t>(frame - firstFrame_), event.kind, event.screen.x, event.screen.y});
    // Events of a frame the recording has not counted yet (the current one) count it.
    if (!part.events.empty())
        while (part.frameTimes.size() <= static_cast<size_t>(part.events.back().frame)) part.frameTimes.push_back(Time::unscaledDeltaTime());
    parts.push_back(std::move(part));
    return parts;
}

void BattleKeeper::Update() {
    // The question belongs to the screen it was asked on: leaving it (the back key) drops it.
    if (giveUpQuestionPanel && giveUpQuestionPanel->activeSelf())
        if (MenuManager* menus = MenuManager::Instance(); menus && menus->activeScreen != askedOnScreen_) KeepSavedBattleClicked();
    RecordFrames(Time::frameCount());
    SaveIfChanged();
}

void BattleKeeper::CatchUp() {
    RecordFrames(Time::frameCount());
    SaveIfChanged();
}

BattleKeeper::Signature BattleKeeper::CurrentSignature() const {
    Signature signature;
    signature.draws = Random::Draws();
    if (BattleData* data = BattleData::Instance()) {
        signature.health = data->CurrentCharacterHealth();
        signature.score = data->GameScore();
        signature.turns = data->numberOfTurnsSinceBattleStart;
    }
    if (BattlePowerLogic* powers = BattlePowerLogic::Instance())
        for (int32_t slot = 0; slot < BattlePowerLogic::numberOfSlots; ++slot)
            if (BattlePower* power = powers->BattlePowerInSlot(slot)) signature.counters = signature.counters * 31 + power->currentCounter;
    return signature;
}

void BattleKeeper::SaveIfChanged() {
    if (!recording_ || !firstFrameKnown_ || !BattleScreenIsUp()) return;
    BattleData* data = BattleData::Instance();
    if (!data || data->battleWasSettled || data->battleState != BattleState::WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_NOT_PENDING)
        return;
    // Written once the turn has ended, and again only when something changed since: a power used
    // at once, or numbers drawn afterwards by the board's last animations.
    const Signature signature = CurrentSignature();
    if (lastSignature_ && *lastSignature_ == signature) return;
    if (Save()) lastSignature_ = signature;
}

void BattleKeeper::SaveTheBattleIfItWaits() {
    if (!recording_ || !firstFrameKnown_) return;
    BattleData* data = BattleData::Instance();
    if (!data || data->battleWasSettled) return;
    // In the middle of a turn the file already holds the battle as the last turn ended.
    if (Save()) lastSignature_ = CurrentSignature();
}

bool BattleKeeper::Save() {
    // The random source is counted from the state the journal's current part began with, unless
    // it was seeded or set since (a test's seed): then its whole state goes in the file.
    const bool counted = Random::Resets() == partBeganAtReset_;
    std::string why;
    if (!BattleSnapshot::CaptureInto(capturing_, why, counted ? BattleSnapshot::RandomSource::Left : BattleSnapshot::RandomSource::Taken))
        return false;
    capturingRandom_.clear();
    if (counted) {
        capturingRandom_ += "{\"drawsSincePartBegan\":";
        capturingRandom_ += std::to_string(Random::Draws() - partBeganAtDraw_);
        capturingRandom_ += '}';
    } else {
        capturingRandom_ = QuotedState(capturing_.randomState);
    }
    // The same battle as last written (the board's last animations drew numbers, or the app goes
    // to the background) is written from the text kept of it.
    const bool same = writtenForThisBattle_ && capturing_ == lastWrittenBattle_;
    if (same) std::swap(capturingRandom_, lastWrittenRandom_);
    if (!WriteTheRunningBattle(same ? lastWrittenBattle_ : capturing_, same ? lastWrittenRandom_ : capturingRandom_)) {
        if (same) std::swap(capturingRandom_, lastWrittenRandom_);
        return false;
    }
    writtenForThisBattle_ = true;
    if (same) return true;
    // The battle written is kept; the one before lends its lists to the next capture.
    std::swap(capturing_, lastWrittenBattle_);
    std::swap(capturingRandom_, lastWrittenRandom_);
    return true;
}

bool BattleKeeper::WriteTheRunningBattle(const BattleSnapshot& battle, const std::string& random, const json& settlement) {
    JournalWhatIsNew();
    const BattleFile::JournalMark mark = BattleFile::Extended(journal_, unwritten_);
    if (!unwritten_.empty()) {
        const std::string& path = JournalPath();
        std::string error;
        bool appended = mark.bytes <= BattleFile::kMaxFileBytes;
        if (!appended) error = "its journal would grow beyond " + std::to_string(BattleFile::kMaxFileBytes) + " bytes";
        if (appended && journalMayRunOn_) {
            // A new battle's journal takes the place of one another battle file vouched for: that
            // file goes first, so that it never vouches for a journal cut under it.
            if (journal_.bytes == 0) BattleFile::Remove(BattleInProgressPath(), Files());
            appended = BattleFile::CutJournal(path, journal_, error, Files());
        }
        // From here until the file vouches for it, the journal may hold more than it says.
        journalMayRunOn_ = true;
        if (appended) appended = BattleFile::AppendToJournal(path, unwritten_, error, Files());
        if (!appended) {
            Log::Write("WARNING! the battle in progress could not be saved: " + error);
            return false;
        }
    }
    // The battle as last written, whose text the document still begins with: only what follows
    // its "random" field is written anew (numbers drawn while the battle waits, the frames since).
    size_t randomAt = 0;
    if (&battle == &lastWrittenBattle_ && lastWrittenRandomAt_ > 0) {
        randomAt = lastWrittenRandomAt_;
        document_.resize(randomAt);
        document_ += random;
        document_ += '}';
        AppendTheJournalsMark(document_, mark, OpenRun(), settlement);
    } else {
        BattleDocument(document_, battleID_, battle, random, mark, OpenRun(), settlement, &randomAt);
    }
    lastWrittenRandomAt_ = 0;
    if (!WriteTheBattleFile(document_)) return false;
    // The battle written is the one last written from here (Save keeps it so).
    lastWrittenRandomAt_ = randomAt;
    journal_ = mark;
    unwritten_.clear();
    journalMayRunOn_ = false;
    return true;
}

void BattleKeeper::BattleDocument(std::string& text, const std::string& battleID, const BattleSnapshot& battle,
                                  std::string_view random, const BattleFile::JournalMark& journal,
                                  const std::optional<FrameRun>& openRun, const json& settlement, size_t* randomAt) {
    text.clear();
    text += "{\"format\":\"";
    text += kBattleFormat;
    text += "\",\"version\":";
    text += std::to_string(kBattleVersion);
    text += ",\"battleID\":";
    text += QuotedBattleID(battleID);
    text += ",\"battle\":";
    battle.AppendJsonText(text, random);
    // The battle's text ends with its "random" field and the brace that closes it.
    if (randomAt) *randomAt = text.size() - random.size() - 1;
    AppendTheJournalsMark(text, journal, openRun, settlement);
}

void BattleKeeper::AppendTheJournalsMark(std::string& text, const BattleFile::JournalMark& journal,
                                         const std::optional<FrameRun>& openRun, const json& settlement) {
    text += ",\"journal\":{\"bytes\":";
    text += std::to_string(journal.bytes);
    text += ",\"crc32c\":";
    text += std::to_string(journal.crc32c);
    if (openRun) {
        text += ",\"openFrames\":";
        AppendFrameRun(text, openRun->seconds, openRun->count);
    }
    text += '}';
    if (!settlement.is_null()) text += ",\"settlement\":" + settlement.dump();
    text += "}\n";
}

const SaveFiles::FileNames& BattleKeeper::BattleFileNames() {
    const std::string& folder = GameDataPlatform::Current().persistentDataPath;
    if (!battleFileNames_ || namesFolder_ != folder) {
        battleFileNames_.emplace(BattleInProgressPath());
        journalPath_ = BattleJournalPath();
        namesFolder_ = folder;
    }
    return *battleFileNames_;
}

const std::string& BattleKeeper::JournalPath() {
    BattleFileNames();
    return journalPath_;
}

bool BattleKeeper::WriteTheBattleFile(const std::string& document) {
    std::string error;
    if (BattleFile::Write(BattleFileNames(), document, error, Files())) return true;
    Log::Write("WARNING! the battle in progress could not be saved: " + error);
    return false;
}

// ---- paying out ----

void BattleKeeper::BeforeTheBattleIsPaidOut(int32_t score, int64_t goldOnceSettled) {
    if (!recording_) return;
    BattleData* data = BattleData::Instance();
    const bool died = data && data->battleState == BattleState::SHOWING_GAME_OVER_PANEL;
    settlingEnd_ = died ? "gameOver" : "leftForTheMenu";
    if (!writtenForThisBattle_) return;
    const json settlement = {{"score", score},
                             {"goldOnceSettled", goldOnceSettled},
                             {"finalBoard", BattleSnapshot::Take().DescribeBoard()},
                             {"end", settlingEnd_}};
    WriteTheRunningBattle(lastWrittenBattle_, lastWrittenRandom_, settlement);
}

void BattleKeeper::AfterTheBattleWasPaidOut() {
    if (!recording_) return;
    const std::vector<ReplayPart> parts = RecordingSoFar();
    recording_ = false;
    std::string finalBoard = BattleSnapshot::Take().DescribeBoard();
    FinishThePaidOutBattle(battleID_, parts, finalBoard, settlingEnd_.empty() ? "leftForTheMenu" : settlingEnd_);
    writtenForThisBattle_ = false;
    lastWrittenRandomAt_ = 0;
    settlingEnd_.clear();
}

void BattleKeeper::FinishThePaidOutBattle(const std::string& battleID, const std::vector<ReplayPart>& parts,
                                          const std::string& finalBoard, const std::string& end) {
    if (!parts.empty()) {
        BattleRecording recording{battleID, parts, finalBoard, end};
        std::string error;
        if (!BattleFile::Write(LastBattleReplayPath(), recording.ToReplayText(), error, Files()))
            Log::Write("WARNING! the last battle's replay could not be written: " + error);
    }
    // The battle file first: a journal without one is removed at the next start.
    BattleFile::Remove(BattleInProgressPath(), Files());
    if (const std::string journal = BattleJournalPath(); !journal.empty() && Files().Exists(journal))
        BattleFile::Remove(journal, Files());
}
