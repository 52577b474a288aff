#include "app/sim/Bot.h"

#include <ostream>

// The bot needs the whole merge loop and every item at work; until then it says so.
int RunBot(const std::vector<std::string>&, std::ostream&, std::ostream& err) {
    err << "gloamvat-sim bot: the battles cannot be played through yet (merging and item behaviour are not in the game)\n";
    return 2;
}
