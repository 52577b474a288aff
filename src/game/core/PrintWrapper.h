#pragma once
// The game's quiet diagnostic channel: some lines are handed here and deliberately go nowhere.
#include <string>

class PrintWrapper {
public:
    static void Print(const std::string& text);
};
