/*
 * Plays recorded battles through a SimGame frame by frame and compares the board reached with the
 * recorded one. RunReplays hands each file to RunOne, which parses it and gives each part its own
 * game and a BattleReplayPlayer whose frames are fed to the app. The first bad part ends its file,
 * but not the run over the other files.
 */
#include "app/sim/ReplayRunner.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "app/sim/SimGame.h"
#include "engine/Screen.h"
#include "game/screens/BattleSnapshot.h"
#include "game/progression/BattleFile.h"
#include "game/screens/BattleRecording.h"
#include "game/screens/BattleReplayPlayer.h"

namespace {
bool ReadText(const std::string& path, std::string& text, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot open " + path;
        return false;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg gives -1 on failure, so a stream that cannot be measured is refused here too. The size
    // is tested before the read, so an oversized file is not loaded.
    if (size < 0 || static_cast<size_t>(size) > BattleFile::kMaxFileBytes) {
        why = path + " is larger than a replay may be";
        return false;
    }
    in.seekg(0);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Where the board differs, line by line.
std::string Difference(const std::string& expected, const std::string& got) {
    std::istringstream a(expected), b(got);
    std::string out, lineA, lineB;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB) break;
        if (lineA != lineB) out += "    line " + std::to_string(line) + ": expected '" + lineA + "', got '" + lineB + "'\n";
        // A getline on a stream that has already ended leaves its string alone; without clearing,
        // the last line of the shorter board would be compared again.
        lineA.clear();
        lineB.clear();
    }
    return out;
}

// 0 when it matched, 1 when not, 2 for a bad file.
int RunOne(const std::string& path, std::ostream& out, std::ostream& err) {
    std::string text, why;
    BattleRecording recording;
    if (!ReadText(path, text, why) || !BattleRecording::FromReplayText(text, recording, why)) {
        err << "gloamvat-sim replay: " << path << ": " << why << "\n";
        return 2;
    }
    for (size_t i = 0; i < recording.parts.size(); ++i) {
        const ReplayPart& part = recording.parts[i];
        // Each part in a game launched afresh, as the battle was.
        SimGame game;
        // In-memory saves and the part's screen size are set before Start, so that the start-up
        // already runs under them.
        game.savesInMemory = true;
        Screen::SetSize(part.screenWidth, part.screenHeight);
        Screen::ResetSafeArea();
        game.Start();
        BattleReplayPlayer player(part);
        if (!player.Begin(why)) {
            err << "gloamvat-sim replay: " << path << ": part " << i + 1 << ": " << why << "\n";
            return 2;
        }
        while (!player.Done()) {
            game.app().Frame(player.NextFrame(), false);
            player.AfterFrame();
        }
        const std::string reached = BattleSnapshot::Take().DescribeBoard();
        const bool last = i + 1 == recording.parts.size();
        // With three parts, part 0 must reach the start of part 1, part 1 that of part 2, and part
        // 2 the final board; `last` keeps parts[i + 1] inside the list.
        const std::string expected = last ? recording.finalBoard : recording.parts[i + 1].battle->DescribeBoard();
        if (reached != expected) {
            out << "MISMATCH " << path << ": part " << i + 1 << " of " << recording.parts.size() << " ends elsewhere than "
                << (last ? "the battle did" : "the next part goes on") << ":\n"
                << Difference(expected, reached);
            return 1;
        }
    }
    out << "OK " << path << ": " << recording.parts.size() << (recording.parts.size() == 1 ? " part" : " parts") << ", "
        << recording.finalBoard.substr(recording.finalBoard.rfind("score")) ;
    return 0;
}
}  // namespace

int RunReplays(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
    int worst = 0;
    // The highest code wins: results of 0, 2 and 1 give 2.
    for (const std::string& file : files) worst = std::max(worst, RunOne(file, out, err));
    return worst;
}
