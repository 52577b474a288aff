/*
 * Builds a new player's arrays and record, and uses such a record as the pattern for lengthening
 * arrays in a loaded one. Padding only adds entries: values that are present stay, and nothing is
 * shortened.
 */
#include "game/progression/GameDataDefaults.h"

#include <algorithm>
#include <type_traits>

std::vector<bool> GameDataDefaults::FirstOnly(int32_t length) {
    std::vector<bool> flags(static_cast<size_t>(length), false);
    if (!flags.empty()) flags[0] = true;
    return flags;
}

Array2D<bool> GameDataDefaults::CharacterSkinUnlocked() {
    Array2D<bool> skins(kCharacterCount, kCharacterSkinCount, false);
    for (int32_t character = 0; character < kCharacterCount; ++character) skins(character, 0) = true;
    return skins;
}

std::vector<int32_t> GameDataDefaults::Zeros(int32_t length) {
    // A negative length counts as 0, since the cast to size_t would otherwise turn it into an
    // enormous one.
    return std::vector<int32_t>(static_cast<size_t>(length < 0 ? 0 : length), 0);
}

SerializedGameData GameDataDefaults::NewPlayerRecord(const std::string& gameVersion, int32_t languageID) {
    SerializedGameData record;
    Apply(record, Group::All, gameVersion, languageID);
    return record;
}

void GameDataDefaults::PadArraysToGameSizes(SerializedGameData& record) {
    // Built once and kept. Version text and language do not matter here, because only arrays are
    // read from it.
    static const SerializedGameData fresh = NewPlayerRecord("", 0);
    SerializedGameData::ForEachMember([&](const char*, auto pointer) {
        auto& member = record.*pointer;
        const auto& wanted = fresh.*pointer;
        using T = std::remove_reference_t<decltype(member)>;
        if constexpr (std::is_same_v<T, Array2D<bool>>) {
            // Each side is the larger of the two. A loaded 25 x 10 table against 20 x 15 becomes
            // 25 x 15: entry (3, 12) comes from the new player, and (22, 12), which neither table
            // has, is false.
            const int32_t rows = std::max(member.GetLength(0), wanted.GetLength(0));
            const int32_t columns = std::max(member.GetLength(1), wanted.GetLength(1));
            // Leaves only the visit of this member; the other members are still padded.
            if (rows == member.GetLength(0) && columns == member.GetLength(1)) return;
            Array2D<bool> padded(rows, columns, false);
            for (int32_t i = 0; i < rows; ++i)
                for (int32_t j = 0; j < columns; ++j)
                    padded(i, j) = member.Contains(i, j) ? bool(member(i, j)) : wanted.GetOr(i, j, false);
            member = std::move(padded);
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
            // A list has no fixed size.
        } else if constexpr (std::is_same_v<T, std::vector<bool>> ||
                             std::is_same_v<T, std::vector<int32_t>> ||
                             std::is_same_v<T, std::vector<float>> ||
                             std::is_same_v<T, std::vector<std::optional<std::string>>>) {
            // With 12 entries present and 20 wanted, the new player's entries 12 to 19 are
            // appended.
            if (member.size() < wanted.size())
                member.insert(member.end(), wanted.begin() + member.size(), wanted.end());
        }
    });
}
