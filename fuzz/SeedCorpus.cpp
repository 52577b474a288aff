// Writes the fuzzer's seed corpus (tests/saves/corpus): valid copies, whose names begin with
// "valid-", and damaged ones, "damaged-". The save tests check every file there by its name.
//   gloamvat_seed_corpus FOLDER
#include <climits>
#include <cstdio>
#include <string>

#include "game/progression/GameDataDefaults.h"
#include "saves/DamagedSaves.h"
#include "saves/SaveTestSupport.h"

namespace {

// Serialises with the game's own writer and ends the program with status 1 if it refuses. Records
// with unusable values, such as character 999, also pass through here, so the writer has to accept
// them; the oversized ones below use UnboundedBytes instead.
std::vector<uint8_t> Bytes(const SerializedGameData& record) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!record.Serialize(bytes, error)) {
        std::fprintf(stderr, "cannot write a seed: %s\n", error.c_str());
        std::exit(1);
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    // Status 2 marks a wrong call, apart from the 1 of a seed that could not be serialised.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    auto write = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
        savetest::WriteAll(folder + "/" + name, bytes);
    };

    const SerializedGameData newPlayer = GameDataDefaults::NewPlayerRecord("1.4.0", 10);
    const SerializedGameData distinct = savetest::DistinctRecord(1);
    write("valid-new-player.dat", Bytes(newPlayer));
    write("valid-every-member-set.dat", Bytes(distinct));
    SerializedGameData blank;
    blank.languageID = 10;  // the one field of a blank record that the game cannot use as 0
    write("valid-blank-record.dat", Bytes(blank));
    SerializedGameData shortArrays = distinct;
    // Two character flags, a skin table of 0 rows by 30 columns and no recipes: shorter than
    // usual, but still meant to load. The other fields keep their distinct values.
    shortArrays.characterUnlocked = {false, true};
    shortArrays.characterSkinUnlocked = Array2D<bool>(0, 30);
    shortArrays.listOfUnlockedAlchemyRecipes.clear();
    write("valid-short-arrays.dat", Bytes(shortArrays));

    // 0 rows times any number of columns is 0 cells, so the table carries no data and the damage
    // lies in the column count alone. A check of the product by itself would let it through.
    SerializedGameData zeroRows = newPlayer;
    zeroRows.characterSkinUnlocked = Array2D<bool>(0, INT_MAX);
    write("damaged-skin-table-0-by-2147483647.dat", savetest::UnboundedBytes(zeroRows));
    // The same shape with a count far below INT_MAX, so that more than the extreme value is
    // covered.
    zeroRows.characterSkinUnlocked = Array2D<bool>(0, 1000000);
    write("damaged-skin-table-0-by-1000000.dat", savetest::UnboundedBytes(zeroRows));
    SerializedGameData manyRecipes = newPlayer;
    // One entry past the limit, the smallest list that breaks it.
    manyRecipes.listOfUnlockedAlchemyRecipes.assign(GameDataDefaults::kMaxUnlockedRecipes + 1, "Sword2");
    write("damaged-too-many-recipes.dat", savetest::UnboundedBytes(manyRecipes));

    // Values the game cannot use.
    write("damaged-blank-record-language-0.dat", Bytes(SerializedGameData{}));
    SerializedGameData outOfRange = newPlayer;
    outOfRange.characterSelected = 999;
    write("damaged-character-999.dat", Bytes(outOfRange));
    // Reset to the new player first, so that each file carries a single bad value.
    outOfRange = newPlayer;
    outOfRange.characterLevel[0] = 999;
    write("damaged-character-level-999.dat", Bytes(outOfRange));

    const std::vector<uint8_t> good = Bytes(distinct);
    // Integer division rounds down: 101 bytes would keep the first 50.
    write("damaged-cut-in-half.dat", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2));
    write("damaged-one-byte-short.dat", std::vector<uint8_t>(good.begin(), good.end() - 1));
    std::vector<uint8_t> otherClass = good;
    // Only the case of the last letter changes, so the name keeps its length and the bytes after
    // it keep their places.
    savetest::ReplaceFirst(otherClass, savetest::Text("SerializedGameData"), savetest::Text("SerializedGameDatA"));
    write("damaged-another-class.dat", otherClass);
    return 0;
}
