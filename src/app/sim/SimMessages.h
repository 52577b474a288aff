#pragma once
// The on-screen notices the simulator reports: each reader (the dump, the expectations) keeps its
// own place in the game's list of notice texts, and starts again with every new game.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace sim_messages {
enum class Reader { Dump, Expect };

// Every notice text queued since this reader's last call (since start-up for a new game); the
// reader's place moves to the end.
std::vector<std::string> TakeNewTexts(Reader reader);

// The texts this reader has not yet passed, without moving its place.
std::vector<std::string> PeekNewTexts(Reader reader);
// Moves the reader's place just past the first unread notice with exactly this text and gives
// true; leaves the place as it was and gives false when no unread notice has it.
bool ConsumeText(Reader reader, const std::string& text);
}  // namespace sim_messages
