/*
 * Turns a battle's recording into JSON text and back, in two shapes: the replay, one document with
 * the whole battle, and the journal, lines that can be appended while the battle goes on. A
 * journal is first gathered into the list of parts a replay would hold, so both shapes pass
 * through PartsFromJson and ReplayPart::FromJson and meet the same checks. The readers fill local
 * values and hand them over only when everything has passed: after a failure the caller's
 * recording or parts are unchanged and `why` holds the reason.
 */
#include "game/screens/BattleRecording.h"

#include <cmath>

using nlohmann::json;

namespace {
// FromReplayText accepts exactly this number, and there is no path that reads another.
constexpr int kReplayVersion = 1;
constexpr const char* kReplayFormat = "gloamvat-replay";
// Far more than any battle takes: a day of frames at 60 a second, and as many events.
constexpr size_t kMostFrames = 24u * 3600u * 60u;
constexpr size_t kMostEvents = kMostFrames;
// Checked while the journal is gathered as well as in PartsFromJson, so an overlong journal is
// refused before its parts are converted.
constexpr size_t kMostParts = 1000;

// The one table of event names, used for writing and, through EventKindFrom, for reading. A new
// kind needs a case here and a place in that function's list, or its events are written but can't
// be read back.
const char* EventName(Input::EventKind kind) {
    switch (kind) {
        case Input::EventKind::PointerDown: return "down";
        case Input::EventKind::PointerMove: return "move";
        case Input::EventKind::PointerUp: return "up";
        case Input::EventKind::BackKey: return "back";
    }
    return "?";
}

bool EventKindFrom(const std::string& name, Input::EventKind& kind) {
    for (Input::EventKind k : {Input::EventKind::PointerDown, Input::EventKind::PointerMove, Input::EventKind::PointerUp,
                               Input::EventKind::BackKey})
        if (name == EventName(k)) {
            kind = k;
            return true;
        }
    return false;
}

// Returns false so that a check can set the reason and leave in a single statement.
bool Fail(std::string& why, const std::string& what) {
    why = what;
    return false;
}

bool IsFrameTime(const json& value) {
    if (!value.is_number()) return false;
    const double seconds = value.get<double>();
    return std::isfinite(seconds) && seconds >= 0 && seconds <= 10;
}
// The battle machine's timers end a little below 0 and wait at most a few seconds.
bool IsTimer(const json& value) {
    if (!value.is_number()) return false;
    const double seconds = value.get<double>();
    return std::isfinite(seconds) && std::abs(seconds) <= 1000;
}
}  // namespace

// Three bytes become four letters of 6 bits each; a short last group is filled with zero bits and
// marked with '='. The single byte 0x4D gives the word 0x4D0000, whose first two sixes are 19 and
// 16, so the text is "TQ==".
std::string Base64Encode(const std::vector<uint8_t>& bytes) {
    static const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t word = static_cast<uint32_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) word |= static_cast<uint32_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) word |= bytes[i + 2];
        text += kLetters[(word >> 18) & 63];
        text += kLetters[(word >> 12) & 63];
        text += i + 1 < bytes.size() ? kLetters[(word >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? kLetters[word & 63] : '=';
    }
    return text;
}

// Strict: the length must be a multiple of 4, and line breaks or other foreign characters are
// refused. An empty text decodes to no bytes and counts as success, so a caller that needs bytes
// must check for that itself.
bool Base64Decode(const std::string& text, std::vector<uint8_t>& bytes) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    if (text.size() % 4 != 0) return false;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int v[4];
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            char c = text[i + static_cast<size_t>(k)];
            // Padding may stand only in the last two places of the last group. Anywhere else '='
            // falls through to value(), which answers -1, and the text is refused.
            if (c == '=' && last && k >= 2) {
                v[k] = 0;
                ++padding;
                continue;
            }
            if (padding) return false;  // nothing after padding
            v[k] = value(c);
            if (v[k] < 0) return false;
        }
        // Joins the four sixes into 24 bits, and the padding tells how many of the three bytes are
        // real. "TQ==" gives 0x4D0000 with two paddings, so only 0x4D is kept.
        uint32_t word = static_cast<uint32_t>(v[0] << 18 | v[1] << 12 | v[2] << 6 | v[3]);
        out.push_back(static_cast<uint8_t>(word >> 16));
        if (padding < 2) out.push_back(static_cast<uint8_t>(word >> 8));
        if (padding < 1) out.push_back(static_cast<uint8_t>(word));
    }
    bytes = std::move(out);
    return true;
}

// The fields are told apart by place alone; FromJson reads them back by index, so the order must
// stay the same on both sides.
json ReplayPart::EventJson(const ReplayEvent& event) { return json::array({event.frame, EventName(event.kind), event.x, event.y}); }

json ReplayPart::ToJson() const {
    // Runs of frames of one length, as [seconds, count]: most frames of a battle are alike.
    json frames = json::array();
    // Lengths are compared exactly, so joining them loses nothing: 0.5, 0.5, 0.25 becomes [0.5,
    // 2], [0.25, 1]. `i` moves on by whole runs.
    for (size_t i = 0; i < frameTimes.size();) {
        size_t run = 1;
        while (i + run < frameTimes.size() && frameTimes[i + run] == frameTimes[i]) ++run;
        frames.push_back({frameTimes[i], run});
        i += run;
    }
    json eventList = json::array();
    for (const ReplayEvent& event : events) eventList.push_back(EventJson(event));
    // The effect state is written as text, which keeps all its digits even in tools that hold JSON
    // numbers as doubles; FromJson expects a text too.
    json out = {{"start", start == Start::Level ? "level" : "savedBattle"},
                {"random", randomState},
                {"effectRandom", std::to_string(effectRandomState)},
                {"playerRecord", Base64Encode(playerRecord)},
                {"screen", {screenWidth, screenHeight}},
                {"afterFirstFrame",
                 {{"state", BattleStateName(stateAfterFirstFrame)},
                  {"executionTimer", executionTimerAfterFirstFrame},
                  {"visualsTimer", visualsTimerAfterFirstFrame}}},
                {"frames", frames},
                {"events", eventList}};
    // The two fields exclude each other on reading. A Level part that also carries a battle, or a
    // SavedBattle part without one, would be written here but refused by FromJson.
    if (start == Start::Level) out["levelID"] = levelID;
    if (battle) out["battle"] = battle->ToJson();
    return out;
}

// Checks each field before using it, since a wrong type would make the JSON library throw rather
// than return false. The frames are read before the events because an event's frame is checked
// against their number.
bool ReplayPart::FromJson(const json& in, ReplayPart& out, std::string& why) {
    if (!in.is_object()) return Fail(why, "a part is not an object");
    ReplayPart part;
    auto text = [&](const char* name, std::string& value) {
        auto found = in.find(name);
        if (found == in.end() || !found->is_string()) return Fail(why, std::string("the part's ") + name + " is missing or not a text");
        value = found->get<std::string>();
        return true;
    };
    std::string start, effect, record;
    if (!text("start", start) || !text("random", part.randomState) || !text("effectRandom", effect) ||
        !text("playerRecord", record))
        return false;
    for (const auto& [key, value] : in.items()) {
        (void)value;
        // A field added to ToJson must be added here too, or parts just written will no longer be
        // readable.
        static const char* known[] = {"start", "random", "effectRandom", "playerRecord", "screen", "afterFirstFrame",
                                      "frames", "events", "levelID", "battle"};
        bool ok = false;
        for (const char* name : known) ok = ok || key == name;
        if (!ok) return Fail(why, "the part has an unknown field " + key);
    }
    if (start == "level") {
        part.start = Start::Level;
        auto level = in.find("levelID");
        // The range is checked on the 64-bit value, before narrowing: 4294967301 cut to 32 bits
        // would pass as level 5.
        if (level == in.end() || !level->is_number_integer() || level->get<int64_t>() < 0 || level->get<int64_t>() > 59)
            return Fail(why, "the part's levelID is missing or outside 0 to 59");
        part.levelID = level->get<int32_t>();
        if (in.contains("battle")) return Fail(why, "a part that builds a level has no saved battle");
    } else if (start == "savedBattle") {
        part.start = Start::SavedBattle;
        auto battle = in.find("battle");
        if (battle == in.end()) return Fail(why, "the part's saved battle is missing");
        BattleSnapshot snapshot;
        if (!BattleSnapshot::FromJson(*battle, snapshot, why)) return false;
        part.battle = snapshot;
        if (in.contains("levelID")) return Fail(why, "a part that rebuilds a saved battle has no levelID");
    } else {
        return Fail(why, "the part's start '" + start + "' is neither level nor savedBattle");
    }
    // std::stoull alone would let through leading spaces and a minus sign, which wraps to a huge
    // number. Twenty digits is the length of the largest 64-bit value, but some numbers of that
    // length are still too large, and those end in the catch below.
    if (effect.empty() || effect.size() > 20 || effect.find_first_not_of("0123456789") != std::string::npos)
        return Fail(why, "the part's effectRandom is not a whole number");
    try {
        part.effectRandomState = std::stoull(effect);
    } catch (...) {
        return Fail(why, "the part's effectRandom is too large");
    }
    // The record must hold something: an empty text passes the decoder, so it is refused here.
    if (!Base64Decode(record, part.playerRecord) || part.playerRecord.empty())
        return Fail(why, "the part's playerRecord is not base64");
    auto screen = in.find("screen");
    if (screen == in.end() || !screen->is_array() || screen->size() != 2 || !(*screen)[0].is_number_integer() ||
        !(*screen)[1].is_number_integer())
        return Fail(why, "the part's screen is not [width, height]");
    const int64_t width = (*screen)[0].get<int64_t>(), height = (*screen)[1].get<int64_t>();
    if (width < 1 || width > 16384 || height < 1 || height > 16384) return Fail(why, "the part's screen size is outside 1 to 16384");
    part.screenWidth = static_cast<int32_t>(width);
    part.screenHeight = static_cast<int32_t>(height);
    auto after = in.find("afterFirstFrame");
    // Exactly three fields, together with finding the three names below, leaves no room for an
    // unknown one.
    if (after == in.end() || !after->is_object() || after->size() != 3) return Fail(why, "the part's afterFirstFrame is malformed");
    auto state = after->find("state");
    auto execution = after->find("executionTimer");
    auto visuals = after->find("visualsTimer");
    if (state == after->end() || !state->is_string() || execution == after->end() || !IsTimer(*execution) ||
        visuals == after->end() || !IsTimer(*visuals))
        return Fail(why, "the part's afterFirstFrame is malformed");
    auto battleState = BattleStateFromText(state->get<std::string>());
    if (!battleState) return Fail(why, "the part's afterFirstFrame.state is no battle state");
    part.stateAfterFirstFrame = *battleState;
    part.executionTimerAfterFirstFrame = execution->get<float>();
    part.visualsTimerAfterFirstFrame = visuals->get<float>();

    auto frames = in.find("frames");
    if (frames == in.end() || !frames->is_array()) return Fail(why, "the part's frames are not a list");
    for (const json& run : *frames) {
        // A count of 0 is refused because ToJson never writes an empty run.
        if (!run.is_array() || run.size() != 2 || !IsFrameTime(run[0]) || !run[1].is_number_unsigned() || run[1].get<uint64_t>() == 0)
            return Fail(why, "a run of frames is not [seconds from 0 to 10, count]");
        const uint64_t count = run[1].get<uint64_t>();
        // `count` is tested alone first, because a count near the 64-bit limit could wrap the sum
        // around to a small number. The limit must hold before the insert below, where a few
        // characters of text can ask for billions of entries.
        if (count > kMostFrames || part.frameTimes.size() + count > kMostFrames) return Fail(why, "the part has too many frames");
        // Unpacks the run, so that an index in frameTimes is a frame number again: [0.5, 3] adds
        // three entries of 0.5.
        part.frameTimes.insert(part.frameTimes.end(), static_cast<size_t>(count), run[0].get<float>());
    }
    if (part.frameTimes.empty()) return Fail(why, "the part has no frame");
    auto events = in.find("events");
    if (events == in.end() || !events->is_array() || events->size() > kMostEvents) return Fail(why, "the part's events are not a list");
    int64_t previous = 0;
    for (const json& e : *events) {
        ReplayEvent event;
        if (!e.is_array() || e.size() != 4 || !e[0].is_number_integer() || !e[1].is_string() || !e[2].is_number() || !e[3].is_number())
            return Fail(why, "an event is not [frame, kind, x, y]");
        event.frame = e[0].get<int64_t>();
        // Several events may share a frame, but none may go back. With `previous` starting at 0
        // this also refuses negative frames, and with 100 frames the last one allowed is 99.
        if (event.frame < previous || event.frame >= static_cast<int64_t>(part.frameTimes.size()))
            return Fail(why, "an event's frame is out of order or beyond the part's frames");
        previous = event.frame;
        if (!EventKindFrom(e[1].get<std::string>(), event.kind)) return Fail(why, "an event's kind is not down, move, up or back");
        const double x = e[2].get<double>(), y = e[3].get<double>();
        // Checked while still double: converting a value beyond float's range would be undefined.
        if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > 1e6 || std::abs(y) > 1e6)
            return Fail(why, "an event's place is not a point near the screen");
        event.x = static_cast<float>(x);
        event.y = static_cast<float>(y);
        part.events.push_back(event);
    }
    out = std::move(part);
    return true;
}

json BattleRecording::PartsJson(const std::vector<ReplayPart>& parts) {
    json list = json::array();
    for (const ReplayPart& part : parts) list.push_back(part.ToJson());
    return list;
}

// A recording is a chain: the first part builds a level and each later one goes on from a saved
// battle. Any break in that order refuses the whole list.
bool BattleRecording::PartsFromJson(const json& in, std::vector<ReplayPart>& parts, std::string& why) {
    if (!in.is_array() || in.empty() || in.size() > kMostParts) return Fail(why, "parts is not a list of 1 to 1000 parts");
    std::vector<ReplayPart> read;
    for (size_t i = 0; i < in.size(); ++i) {
        ReplayPart part;
        if (!ReplayPart::FromJson(in[i], part, why)) {
            // Puts the part's number, counted from 1, before the reason FromJson gave.
            why = "part " + std::to_string(i + 1) + ": " + why;
            return false;
        }
        if (i > 0 && part.start != ReplayPart::Start::SavedBattle)
            return Fail(why, "part " + std::to_string(i + 1) + " does not go on from a saved battle");
        read.push_back(std::move(part));
    }
    if (read.front().start != ReplayPart::Start::Level) return Fail(why, "the first part does not build a level");
    parts = std::move(read);
    return true;
}

// Writes the part without its frames and events, which follow in lines from JournalAddedLine. The
// dump has no line breaks of its own and escapes those inside texts, so the closing one is the
// only one, as the reader's splitting needs.
std::string BattleRecording::JournalPartLine(const ReplayPart& part) {
    json head = part.ToJson();
    head.erase("frames");
    head.erase("events");
    return json{{"part", head}}.dump() + "\n";
}

// Takes JSON elements already joined by commas, without the outer brackets: "[0.5,2]" and no
// events give {"frames":[[0.5,2]]}. An empty side is left out because the reader refuses an empty
// list, and with nothing new there is no line at all.
std::string BattleRecording::JournalAddedLine(const std::string& framesText, const std::string& eventsText) {
    if (framesText.empty() && eventsText.empty()) return "";
    std::string line = "{";
    if (!framesText.empty()) line += "\"frames\":[" + framesText + "]";
    if (!eventsText.empty()) line += std::string(framesText.empty() ? "" : ",") + "\"events\":[" + eventsText + "]";
    line += "}\n";
    return line;
}

// Gathers the lines into the list of parts a replay holds. `openFrames` is the last run of frames,
// kept outside the journal while it can still grow, or null when there is none.
bool BattleRecording::PartsFromJournal(std::string_view journal, const json& openFrames, std::vector<ReplayPart>& parts,
                                       std::string& why) {
    json list = json::array();
    size_t lineNumber = 0;
    for (size_t at = 0; at < journal.size();) {
        const size_t end = journal.find('\n', at);
        ++lineNumber;
        const std::string where = "the journal's line " + std::to_string(lineNumber);
        // A last line without its line break counts as cut short and refuses the journal, so the
        // caller must pass text that ends with a whole line.
        if (end == std::string_view::npos) return Fail(why, where + " does not end");
        json line = json::parse(journal.substr(at, end - at), nullptr, false);
        at = end + 1;
        if (line.is_discarded() || !line.is_object()) return Fail(why, where + " is not a JSON object");
        if (line.contains("part")) {
            json& head = line["part"];
            // Frames and events inside the head are refused, as the empty lists set below would
            // silently replace them.
            if (line.size() != 1 || !head.is_object() || head.contains("frames") || head.contains("events"))
                return Fail(why, where + " is not a part's beginning");
            if (list.size() >= kMostParts) return Fail(why, "the journal holds more than 1000 parts");
            // FromJson demands both lists, even for a part with no added lines after it.
            head["frames"] = json::array();
            head["events"] = json::array();
            list.push_back(std::move(head));
            continue;
        }
        if (list.empty()) return Fail(why, "the journal does not begin with a part");
        // Added lines name no part: they belong to the latest one begun, so the order of the lines
        // carries meaning.
        json& part = list.back();
        for (auto& [key, value] : line.items()) {
            if ((key != "frames" && key != "events") || !value.is_array() || value.empty())
                return Fail(why, where + " holds " + key + ", not frames or events");
            json& into = part[key];
            // Counts list entries, and a run is one entry however many frames it stands for;
            // FromJson checks the unpacked total later. The limit for events is the same number,
            // so one test serves both.
            if (into.size() + value.size() > kMostFrames) return Fail(why, "the journal's part has too many " + key);
            for (json& element : value) into.push_back(std::move(element));
        }
    }
    if (list.empty()) return Fail(why, "the journal holds no part");
    // The open run belongs at the end of the last part. It may be that part's only run, without
    // which FromJson would refuse the part for having no frame. Its form is checked there too.
    if (!openFrames.is_null()) list.back()["frames"].push_back(openFrames);
    return PartsFromJson(list, parts, why);
}

std::string BattleRecording::ToReplayText() const {
    json document = {{"format", kReplayFormat},
                     {"version", kReplayVersion},
                     {"battleID", battleID},
                     {"end", end},
                     {"finalBoard", finalBoard},
                     {"parts", PartsJson(parts)}};
    return document.dump() + "\n";
}

bool BattleRecording::FromReplayText(const std::string& text, BattleRecording& out, std::string& why) {
    // With exceptions switched off, bad text comes back as a discarded value, which has to be
    // tested before anything else.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) return Fail(why, "the replay is not JSON");
    if (!document.is_object() || document.value("format", "") != kReplayFormat) return Fail(why, "the file is not a Gloamvat replay");
    auto version = document.find("version");
    if (version == document.end() || !version->is_number_integer() || version->get<int64_t>() != kReplayVersion)
        return Fail(why, "the replay's version is not " + std::to_string(kReplayVersion));
    for (const auto& [key, value] : document.items()) {
        (void)value;
        if (key != "format" && key != "version" && key != "battleID" && key != "end" && key != "finalBoard" && key != "parts")
            return Fail(why, "the replay has an unknown field " + key);
    }
    BattleRecording recording;
    // Pairs each name with the member it fills, so the three texts share one check.
    for (auto [name, field] : {std::pair{"battleID", &recording.battleID}, std::pair{"end", &recording.end},
                               std::pair{"finalBoard", &recording.finalBoard}}) {
        auto found = document.find(name);
        if (found == document.end() || !found->is_string()) return Fail(why, std::string("the replay's ") + name + " is missing");
        *field = found->get<std::string>();
    }
    if (recording.end != "gameOver" && recording.end != "leftForTheMenu" && recording.end != "givenUp")
        return Fail(why, "the replay's end '" + recording.end + "' is not gameOver, leftForTheMenu or givenUp");
    // On a document without "parts" the brackets add a null, which PartsFromJson refuses as not
    // being a list.
    if (!PartsFromJson(document["parts"], recording.parts, why)) return false;
    out = std::move(recording);
    return true;
}
