#pragma once
// gloamvat-sim replay FILE...: plays recorded battles back headless and checks that each ends
// on the board, score and turn count it recorded (and that each part ends where the next one
// goes on). Exit code 0 when all match, 1 when one does not, 2 for a file that is no replay.
#include <iosfwd>
#include <string>
#include <vector>

int RunReplays(const std::vector<std::string>& files, std::ostream& out, std::ostream& err);
