#include "game/screens/BattleKeeper.h"

#include <chrono>
#include <cstdio>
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
constexpr int kBattleVersion = 1;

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

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
}  // namespace

std::string BattleKeeper::BattleInProgressPath() {
    return BattleFile::PathInFolder(GameDataPlatform::Current().persistentDataPath, BattleFile::kBattleInProgressFileName);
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
    const std::string path = BattleInProgressPath();
    std::vector<uint8_t> bytes;
    std::string error;
    BattleFile::State state = BattleFile::Read(path, bytes, error, Files());
    if (state == BattleFile::State::Missing) return ShowTheContinueButton();

    KeptBattle saved;
    std::optional<json> settlement;
    if (state == BattleFile::State::Loaded) {
        json document = json::parse(bytes.begin(), bytes.end(), nullptr, false);
        if (document.is_discarded() || !document.is_object()) {
            error = path + " is not a JSON document";
        } else if (document.value("format", "") != kBattleFormat || !document.contains("version") ||
                   document["version"] != kBattleVersion) {
            error = path + " is not a battle of version " + std::to_string(kBattleVersion);
        } else if (!document.contains("battleID") || !document["battleID"].is_string()) {
            error = path + ": battleID is missing";
        } else if (!document.contains("battle") || !BattleSnapshot::FromJson(document["battle"], saved.battle, error)) {
            error = path + ": " + (document.contains("battle") ? error : "battle is missing");
        } else if (!document.contains("parts") || !BattleRecording::PartsFromJson(document["parts"], saved.parts, error)) {
            error = path + ": " + (document.contains("parts") ? error : "parts is missing");
        } else {
            saved.battleID = document["battleID"].get<std::string>();
            if (document.contains("settlement")) settlement = document["settlement"];
            for (const auto& [key, value] : document.items()) {
                (void)value;
                if (key != "format" && key != "version" && key != "battleID" && key != "battle" && key != "parts" &&
                    key != "settlement")
                    error = path + " has an unknown field " + key;
            }
            if (settlement && !(settlement->is_object() && settlement->size() == 4 && (*settlement)["score"].is_number_integer() &&
                                (*settlement)["goldOnceSettled"].is_number_integer() && (*settlement)["finalBoard"].is_string() &&
                                (*settlement)["end"].is_string()))
                error = path + ": its settlement is malformed";
            if (error.empty()) state = BattleFile::State::Loaded;
            else state = BattleFile::State::Damaged;
        }
        if (!error.empty()) state = BattleFile::State::Damaged;
    }
    if (state == BattleFile::State::Damaged) {
        std::string keptAs, why;
        if (BattleFile::KeepAside(path, keptAs, why, Files()))
            Log::Write("WARNING! the saved battle cannot be continued (" + error + "); it was kept as " + keptAs);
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
    saved_ = KeptBattle{NewBattleID(), battle, {}};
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
    lastWrittenBattle_ = saved.battle;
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
        WriteTheBattleFile(BattleDocument(saved.battleID, saved.battle, BattleRecording::PartsJson(saved.parts).dump(), settlement));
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
    writtenForThisBattle_ = false;
    lastWrittenBattle_.reset();
    lastSignature_.reset();
    ReplayPart part;
    part.start = ReplayPart::Start::Level;
    part.levelID = levelID;
    BeginPart(std::move(part));
}

void BattleKeeper::BeginPart(ReplayPart part) {
    part.randomState = Random::State();
    part.effectRandomState = EffectRandom::State();
    part.playerRecord = PlayerRecordBytes();
    part.screenWidth = Screen::width();
    part.screenHeight = Screen::height();
    part.frameTimes = {Time::unscaledDeltaTime()};
    current_ = std::move(part);
    firstFrame_ = Time::frameCount();
    firstFrameKnown_ = false;
    rawEvents_.clear();
    earlierPartsText_.clear();
    for (const ReplayPart& earlier : parts_) earlierPartsText_ += earlier.ToJson().dump() + ",";
    currentHeadText_.clear();
    currentMiddleText_.clear();
    currentTailText_.clear();
    eventsText_.clear();
    framesText_.clear();
    eventsWritten_ = framesWritten_ = 0;
    StartRoutine(NoteTheFirstFrame(firstFrame_));
}

Routine BattleKeeper::NoteTheFirstFrame(uint64_t beganAtFrame) {
    co_await EndOfFrame{};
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
    ReplayPart head = current_;
    head.frameTimes.clear();
    head.events.clear();
    // Kept as the text around the events' and the frames' lists, which grow.
    const std::string text = head.ToJson().dump();
    const size_t events = text.find("\"events\":[]"), frames = text.find("\"frames\":[]");
    if (events != std::string::npos && frames != std::string::npos && events < frames) {
        currentHeadText_ = text.substr(0, events + 10);
        currentMiddleText_ = text.substr(events + 10, frames + 10 - (events + 10));
        currentTailText_ = text.substr(frames + 10);
    }
}

std::string BattleKeeper::PartsText() {
    if (!firstFrameKnown_ || currentHeadText_.empty()) return BattleRecording::PartsJson(RecordingSoFar()).dump();
    // Events not yet in words; a frame they came in that is not counted yet counts now.
    for (; eventsWritten_ < rawEvents_.size(); ++eventsWritten_) {
        const auto& [frame, event] = rawEvents_[eventsWritten_];
        if (frame < firstFrame_) continue;
        const ReplayEvent one{static_cast<int64_t>(frame - firstFrame_), event.kind, event.screen.x, event.screen.y};
        eventsText_ += (eventsText_.empty() ? "" : ",") + ReplayPart::EventJson(one).dump();
        while (current_.frameTimes.size() <= static_cast<size_t>(frame - firstFrame_))
            current_.frameTimes.push_back(Time::unscaledDeltaTime());
    }
    // Runs of frames of one length that have ended; the last run may still grow.
    const std::vector<float>& times = current_.frameTimes;
    while (framesWritten_ < times.size()) {
        size_t end = framesWritten_;
        while (end < times.size() && times[end] == times[framesWritten_]) ++end;
        if (end == times.size()) break;
        framesText_ += (framesText_.empty() ? "" : ",") + json::array({times[framesWritten_], end - framesWritten_}).dump();
        framesWritten_ = end;
    }
    std::string frames = framesText_;
    if (framesWritten_ < times.size())
        frames += (frames.empty() ? "" : ",") + json::array({times[framesWritten_], times.size() - framesWritten_}).dump();
    std::string parts;
    parts.reserve(earlierPartsText_.size() + currentHeadText_.size() + eventsText_.size() + currentMiddleText_.size() +
                  frames.size() + currentTailText_.size() + 2);
    parts += "[";
    parts += earlierPartsText_;
    parts += currentHeadText_;
    parts += eventsText_;
    parts += currentMiddleText_;
    parts += frames;
    parts += currentTailText_;
    parts += "]";
    return parts;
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
    std::string why;
    std::optional<BattleSnapshot> battle = BattleSnapshot::Capture(why);
    if (!battle) return false;
    if (!WriteTheBattleFile(BattleDocument(battleID_, *battle, PartsText()))) return false;
    writtenForThisBattle_ = true;
    lastWrittenBattle_ = std::move(battle);
    return true;
}

std::string BattleKeeper::BattleDocument(const std::string& battleID, const BattleSnapshot& battle, const std::string& partsText,
                                         const json& settlement) {
    // The parts go in as text, already in words; so does the random state, digits and spaces.
    json battleJson = battle.ToJson();
    battleJson["random"] = "";
    std::string battleText = battleJson.dump();
    const size_t random = battleText.find("\"random\":\"\"");
    if (random != std::string::npos) battleText.insert(random + 10, battle.randomState);
    std::string text = "{\"format\":" + json(kBattleFormat).dump() + ",\"version\":" + std::to_string(kBattleVersion) +
                       ",\"battleID\":" + json(battleID).dump() + ",\"battle\":";
    text.reserve(text.size() + battleText.size() + partsText.size() + 64);
    text += battleText;
    text += ",\"parts\":";
    text += partsText;
    if (!settlement.is_null()) text += ",\"settlement\":" + settlement.dump();
    text += "}\n";
    return text;
}

bool BattleKeeper::WriteTheBattleFile(const std::string& document) {
    std::string error;
    if (BattleFile::Write(BattleInProgressPath(), Bytes(document), error, Files())) return true;
    Log::Write("WARNING! the battle in progress could not be saved: " + error);
    return false;
}

// ---- paying out ----

void BattleKeeper::BeforeTheBattleIsPaidOut(int32_t score, int64_t goldOnceSettled) {
    if (!recording_) return;
    BattleData* data = BattleData::Instance();
    const bool died = data && data->battleState == BattleState::SHOWING_GAME_OVER_PANEL;
    settlingEnd_ = died ? "gameOver" : "leftForTheMenu";
    if (!writtenForThisBattle_ || !lastWrittenBattle_) return;
    const json settlement = {{"score", score},
                             {"goldOnceSettled", goldOnceSettled},
                             {"finalBoard", BattleSnapshot::Take().DescribeBoard()},
                             {"end", settlingEnd_}};
    WriteTheBattleFile(BattleDocument(battleID_, *lastWrittenBattle_, PartsText(), settlement));
}

void BattleKeeper::AfterTheBattleWasPaidOut() {
    if (!recording_) return;
    const std::vector<ReplayPart> parts = RecordingSoFar();
    recording_ = false;
    std::string finalBoard = BattleSnapshot::Take().DescribeBoard();
    FinishThePaidOutBattle(battleID_, parts, finalBoard, settlingEnd_.empty() ? "leftForTheMenu" : settlingEnd_);
    writtenForThisBattle_ = false;
    settlingEnd_.clear();
    lastWrittenBattle_.reset();
}

void BattleKeeper::FinishThePaidOutBattle(const std::string& battleID, const std::vector<ReplayPart>& parts,
                                          const std::string& finalBoard, const std::string& end) {
    if (!parts.empty()) {
        BattleRecording recording{battleID, parts, finalBoard, end};
        std::string error;
        if (!BattleFile::Write(LastBattleReplayPath(), Bytes(recording.ToReplayText()), error, Files()))
            Log::Write("WARNING! the last battle's replay could not be written: " + error);
    }
    BattleFile::Remove(BattleInProgressPath(), Files());
}
