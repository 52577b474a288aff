/*
 * Turns a player record into a save file's bytes and back, by way of a list with one NrbfValue for
 * each member. The writer and the reader both work from the layout that Layout() derives with
 * ForEachMember, and the values are gathered and handed out by that same walk, so position alone
 * ties a value to its member. The form of each member type is chosen at compile time, and the
 * choices for the layout, for writing and for reading must agree. Layout() also sets the size
 * bounds of the members, mostly from a fresh player's record.
 */
#include "game/progression/SerializedGameData.h"

#include <type_traits>

#include "game/progression/GameDataDefaults.h"
#include "game/progression/NrbfReader.h"
#include "game/progression/NrbfWriter.h"

namespace {

// How each C++ member type goes into the file.
template <class T>
constexpr NrbfMemberType MemberTypeOf() {
    if constexpr (std::is_same_v<T, std::string>)
        return NrbfMemberType::String;
    else if constexpr (std::is_same_v<T, bool>)
        return NrbfMemberType::Boolean;
    else if constexpr (std::is_same_v<T, int32_t>)
        return NrbfMemberType::Int32;
    else if constexpr (std::is_same_v<T, int64_t>)
        return NrbfMemberType::Int64;
    else if constexpr (std::is_same_v<T, float>)
        return NrbfMemberType::Single;
    else if constexpr (std::is_same_v<T, std::vector<bool>>)
        return NrbfMemberType::BooleanArray;
    else if constexpr (std::is_same_v<T, std::vector<int32_t>>)
        return NrbfMemberType::Int32Array;
    else if constexpr (std::is_same_v<T, std::vector<float>>)
        return NrbfMemberType::SingleArray;
    else if constexpr (std::is_same_v<T, std::vector<std::optional<std::string>>>)
        return NrbfMemberType::StringArray;
    else if constexpr (std::is_same_v<T, Array2D<bool>>)
        return NrbfMemberType::BooleanArray2D;
    else {
        // The condition depends on T, so it is tested only when this branch is instantiated: a
        // record member of a type not listed above stops the build instead of going into the file
        // in a wrong form.
        static_assert(std::is_same_v<T, std::vector<std::string>>, "member type without a file form");
        return NrbfMemberType::StringList;
    }
}

template <class T>
NrbfValue ToValue(const T& member) {
    if constexpr (std::is_same_v<T, std::vector<std::optional<std::string>>>) {
        // The wrapper keeps the entries optional, so a null string stays distinct from an empty
        // one.
        return NrbfStringArray{member};
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        NrbfStringList list;
        list.items.assign(member.begin(), member.end());
        // The list form carries a capacity besides its items. It is set to the item count, so
        // three strings give a capacity of 3.
        list.capacity = static_cast<int32_t>(member.size());
        return list;
    } else {
        return member;
    }
}

// The reader has already checked that each value has its member's kind (or is null).
template <class T>
void FromValue(NrbfValue&& value, T& member) {
    if (std::holds_alternative<NrbfNull>(value)) {
        member = T{};
        return;
    }
    if constexpr (std::is_same_v<T, std::vector<std::optional<std::string>>>) {
        member = std::move(std::get<NrbfStringArray>(value).items);
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        member.clear();
        // Null entries are skipped and later ones move up: "a", null, "b" is read as two items,
        // with "b" at index 1.
        for (auto& item : std::get<NrbfStringList>(value).items)
            if (item) member.push_back(std::move(*item));
    } else {
        member = std::move(std::get<T>(value));
    }
}

}  // namespace

const NrbfClassLayout& SerializedGameData::Layout() {
    // Built on the first call and kept until the program ends, so a returned reference stays
    // valid.
    static const NrbfClassLayout layout = [] {
        NrbfClassLayout built{kClassName, kLibraryName, {}};
        const SerializedGameData newPlayer = GameDataDefaults::NewPlayerRecord("", 0);
        constexpr int32_t margin = GameDataDefaults::kSizeMargin;
        ForEachMember([&](const char* name, auto pointer) {
            using T = std::remove_reference_t<decltype(std::declval<SerializedGameData&>().*pointer)>;
            NrbfMember member{name, MemberTypeOf<T>()};
            // Bounds: a new player's sizes times the margin.
            const T& fresh = newPlayer.*pointer;
            member.maxTextBytes = GameDataDefaults::kMaxTextBytes;
            if constexpr (std::is_same_v<T, Array2D<bool>>) {
                member.maxLength = fresh.GetLength(0) * margin;
                member.maxColumns = fresh.GetLength(1) * margin;
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                // A list of strings has a fixed bound; neither the fresh record's length nor the
                // margin plays a part.
                member.maxLength = GameDataDefaults::kMaxUnlockedRecipes;
            } else if constexpr (!std::is_same_v<T, std::string> && !std::is_arithmetic_v<T>) {
                // Strings, numbers and flags get no length here. For an array, 15 fresh entries
                // and a margin of 2 would allow 30.
                member.maxLength = static_cast<int32_t>(fresh.size()) * margin;
            }
            built.members.push_back(std::move(member));
        });
        return built;
    }();
    return layout;
}

bool SerializedGameData::Serialize(std::vector<uint8_t>& bytes, std::string& error) const {
    std::vector<NrbfValue> values;
    values.reserve(Layout().members.size());
    ForEachMember([&](const char*, auto pointer) { values.push_back(ToValue(this->*pointer)); });
    NrbfWriter writer(Layout());
    if (!writer.Write(values, bytes)) {
        error = writer.error();
        return false;
    }
    return true;
}

bool SerializedGameData::Deserialize(const uint8_t* data, size_t size, SerializedGameData& record,
                                     std::string& error) {
    std::vector<NrbfValue> values;
    NrbfReader reader(Layout());
    if (!reader.Read(data, size, values)) {
        error = reader.error();
        return false;
    }
    // Filled apart from the caller's record, which is replaced only when the members are in place.
    // A failed read returns above and leaves that record as it was.
    SerializedGameData read;
    size_t index = 0;
    ForEachMember([&](const char*, auto pointer) { FromValue(std::move(values[index++]), read.*pointer); });
    record = std::move(read);
    return true;
}
