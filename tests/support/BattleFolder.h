#pragma once
// A game's data folder for the tests of the battle in progress: where its battle file and journal
// lie, and whole-file reads and writes to damage them on purpose.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/TempFolder.h"

struct BattleFolder {
    TempFolder folder{"gloamvat-battle"};
    std::filesystem::path path{folder.path};

    std::filesystem::path persistent() const { return path / "persistent"; }
    std::filesystem::path battleFile() const { return persistent() / "battleInProgress.json"; }
    std::filesystem::path journal() const { return persistent() / "battleInProgress.journal"; }
};

inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteAll(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}
