/*
 * Produces a new player's values, fills out records whose arrays are too short and checks a record
 * against the usable ranges. NewPlayerRecord runs the header's Apply over a blank record;
 * PadArraysToGameSizes copies missing entries from one such record, so a padded field and a new
 * game agree. FieldOutOfRange looks up limits through RangeOf and returns text for the first bad
 * value. Padding and checking both walk the members with ForEachMember and pick their treatment by
 * member type at compile time.
 */
#include "game/progression/GameDataDefaults.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <sstream>
#include <type_traits>

#include "game/core/CharacterID.h"
#include "game/localisation/Languages.h"

std::vector<bool> GameDataDefaults::FirstOnly(int32_t length) {
    std::vector<bool> flags(static_cast<size_t>(length), false);
    // A length of 0 gives an empty vector, which has no entry to set.
    if (!flags.empty()) flags[0] = true;
    return flags;
}

Array2D<bool> GameDataDefaults::CharacterSkinUnlocked() {
    Array2D<bool> skins(kCharacterCount, kCharacterSkinCount, false);
    for (int32_t character = 0; character < kCharacterCount; ++character) skins(character, 0) = true;
    return skins;
}

std::vector<int32_t> GameDataDefaults::Zeros(int32_t length) {
    return std::vector<int32_t>(static_cast<size_t>(length < 0 ? 0 : length), 0);
}

SerializedGameData GameDataDefaults::NewPlayerRecord(const std::string& gameVersion, int32_t languageID) {
    SerializedGameData record;
    Apply(record, Group::All, gameVersion, languageID);
    return record;
}

void GameDataDefaults::PadArraysToGameSizes(SerializedGameData& record) {
    // Built on the first call and then reused. The empty version and language 0 never reach a
    // record, because only array members are copied from it.
    static const SerializedGameData fresh = NewPlayerRecord("", 0);
    SerializedGameData::ForEachMember([&](const char*, auto pointer) {
        auto& member = record.*pointer;
        const auto& wanted = fresh.*pointer;
        using T = std::remove_reference_t<decltype(member)>;
        if constexpr (std::is_same_v<T, Array2D<bool>>) {
            // Each side grows on its own: a 25 x 10 table becomes 25 x 15, keeping its extra rows.
            // Cell (3, 12) then comes from the new player's table, and (22, 12), outside both
            // tables, is false.
            const int32_t rows = std::max(member.GetLength(0), wanted.GetLength(0));
            const int32_t columns = std::max(member.GetLength(1), wanted.GetLength(1));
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
            // Copying starts at the same index in the new player's array, so 5 entries out of 20
            // gain entries 5 to 19 and a true meant for entry 0 is not repeated further on.
            if (member.size() < wanted.size())
                member.insert(member.end(), wanted.begin() + member.size(), wanted.end());
        }
    });
}

std::optional<GameDataDefaults::FieldRange> GameDataDefaults::RangeOf(const std::string& member) {
    constexpr double kNoEnd = std::numeric_limits<double>::infinity();
    // Both ends are inclusive, hence the counts minus 1. Keys must match the names ForEachMember
    // passes; a member not found here goes unchecked.
    static const std::map<std::string, FieldRange> ranges = {
        {"goldInPosession", {0, kNoEnd}},
        {"soundLevelFromZeroToOne", {0, 1}},
        {"musicLevelFromZeroToOne", {0, 1}},
        {"languageID", {Languages::kFirstLanguageID, Languages::kLastLanguageID}},
        {"arrayOfContractMaxNumberOfMonstersForEachLevel", {0, kNoEnd}},
        {"arrayOfContractMonsterKillProgressForEachLevel", {0, kNoEnd}},
        {"rewardForCurrentContract", {0, kNoEnd}},
        {"characterLevel", {0, kCharacterLevelCount - 1}},
        {"characterActiveSkin", {0, kCharacterSkinCount - 1}},
        {"characterSelected", {0, CharacterID::numberOfCharacters - 1}},
        {"IDofCharacterThatIsActiveInCharacterMenu", {0, CharacterID::numberOfCharacters - 1}},
        {"characterHighScore", {0, kNoEnd}},
        {"IDofPowerThatIsActiveInPowerMenu", {0, kPowersInTheGame - 1}},
        {"powerLevels", {0, kPowerLevelCount - 1}},
        {"levelHighScore", {0, kNoEnd}},
        {"achievementProgress", {0, kNoEnd}},
    };
    const auto found = ranges.find(member);
    if (found == ranges.end()) return std::nullopt;
    return found->second;
}

namespace {

// A NaN fails both comparisons and so is out of range too.
template <class Number>
bool InRange(Number value, const GameDataDefaults::FieldRange& range) {
    // A huge int64_t may round here, but rounding cannot carry it across 0, the lower end of the
    // gold range.
    const double asDouble = static_cast<double>(value);
    return asDouble >= range.lowest && asDouble <= range.highest;
}

template <class Number>
std::string OutOfRange(const std::string& name, Number value, const GameDataDefaults::FieldRange& range) {
    std::ostringstream text;
    text << name << " is " << value << ", outside " << range.lowest << " to ";
    if (std::isinf(range.highest))
        text << "any higher number";
    else
        text << range.highest;
    return text.str();
}

}  // namespace

std::string GameDataDefaults::FieldOutOfRange(const SerializedGameData& record) {
    // Every save checks the whole record, so the ranges are found once in member order, and a
    // field's name is spelt out only for the one value that is outside.
    static const std::vector<std::optional<FieldRange>> rangeOfMember = [] {
        std::vector<std::optional<FieldRange>> ranges;
        // Members without a range get an empty entry too, which keeps positions equal to the
        // visiting order.
        SerializedGameData::ForEachMember([&](const char* name, auto) { ranges.push_back(RangeOf(name)); });
        return ranges;
    }();
    std::string why;
    size_t index = 0;
    SerializedGameData::ForEachMember([&](const char* name, auto pointer) {
        // The index advances before the early return; otherwise later members would be checked
        // against the wrong range.
        const std::optional<FieldRange>& range = rangeOfMember[index++];
        if (!why.empty() || !range) return;
        const auto& member = record.*pointer;
        using T = std::remove_cv_t<std::remove_reference_t<decltype(member)>>;
        if constexpr (std::is_arithmetic_v<T>) {
            if (!InRange(member, *range)) why = OutOfRange(name, member, *range);
        } else if constexpr (std::is_same_v<T, std::vector<int32_t>> || std::is_same_v<T, std::vector<float>>) {
            // Stops at the first bad entry: {3, 999} in characterLevel gives "characterLevel[1] is
            // 999, outside 0 to 14". An empty array passes.
            for (size_t i = 0; i < member.size(); ++i)
                if (!InRange(member[i], *range)) {
                    why = OutOfRange(std::string(name) + "[" + std::to_string(i) + "]", member[i], *range);
                    break;
                }
        }
    });
    return why;
}
