/*
 * Reads and sets one member of GameData by its textual name, with text as the value in both
 * directions. Read and Write both go through Run, which splits the name and passes an Access
 * visitor to GameData::ForEachRecordField; the visitor acts on the member whose field name
 * matches. Access chooses its behaviour at compile time from the member's type: vector, Array2D or
 * single value. Write also takes a serialized copy beforehand, so a value that parses but lies out
 * of range can be rolled back.
 */
#include "app/sim/PlayerFields.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <type_traits>

#include "app/sim/ScriptNumbers.h"
#include "game/localisation/Utf8Text.h"
#include "game/progression/GameData.h"
#include "game/progression/GameDataDefaults.h"

namespace player_fields {
namespace {
// An index stays -1 when its bracket is absent; Access::Visit relies on that to tell a whole array
// from one entry.
struct Name {
    std::string field;
    int index1 = -1;
    int index2 = -1;
};

// For "FIELD[2][3]" the first pass stores 2 and leaves `at` on the second '[', the next stores 3
// and leaves `at` at the end. Without a bracket `at` is npos and both indices stay -1.
bool ParseName(const std::string& text, Name& name) {
    size_t bracket = text.find('[');
    name.field = text.substr(0, bracket);
    if (name.field.empty()) return false;
    size_t at = bracket;
    int* targets[] = {&name.index1, &name.index2};
    for (int* target : targets) {
        if (at == std::string::npos || at >= text.size()) break;
        if (text[at] != '[') return false;
        size_t close = text.find(']', at);
        if (close == std::string::npos) return false;
        std::string number = text.substr(at + 1, close - at - 1);
        // Six digits at most keep atoi inside an int, and a sign or a space is refused like any
        // other non-digit.
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos || number.size() > 6) return false;
        *target = std::atoi(number.c_str());
        at = close + 1;
    }
    // Text left over after a second index, as in "A[1][2]x", makes the name malformed.
    return at == std::string::npos || at == text.size();
}

std::string Format(bool v) { return v ? "true" : "false"; }
std::string Format(int32_t v) { return std::to_string(v); }
std::string Format(int64_t v) { return std::to_string(v); }
// The stream's default of six significant digits applies: 0.1f gives "0.1", while 1234567 gives
// "1.23457e+06".
std::string Format(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
std::string Format(const std::string& v) { return v; }
std::string Format(const std::optional<std::string>& v) { return v ? *v : ""; }

bool Parse(const std::string& text, bool& v) {
    if (text == "true") v = true;
    else if (text == "false") v = false;
    else return false;
    return true;
}
template <class Int>
bool ParseInt(const std::string& text, Int& v) {
    std::optional<long long> number = script_numbers::Whole(text);
    if (!number) return false;
    long long parsed = *number;
    // The range is tested before the cast, so 2147483648 is refused for an int32_t instead of
    // wrapping, and `v` keeps its old value.
    if (parsed < static_cast<long long>(std::numeric_limits<Int>::min()) ||
        parsed > static_cast<long long>(std::numeric_limits<Int>::max()))
        return false;
    v = static_cast<Int>(parsed);
    return true;
}
bool Parse(const std::string& text, int32_t& v) { return ParseInt(text, v); }
bool Parse(const std::string& text, int64_t& v) { return ParseInt(text, v); }
bool Parse(const std::string& text, float& v) {
    std::optional<float> number = script_numbers::Decimal(text);
    if (number) v = *number;
    return number.has_value();
}
bool Parse(const std::string& text, std::string& v) {
    v = text;
    return true;
}
// Empty text gives an optional that holds an empty string, so an entry cannot be set to null this
// way.
bool Parse(const std::string& text, std::optional<std::string>& v) {
    v = text;
    return true;
}

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsArray2D : std::false_type {};
template <class T>
struct IsArray2D<Array2D<T>> : std::true_type {};

// Reads or writes one member; `value` is text either way.
struct Access {
    const Name& name;
    bool write;
    std::string& value;
    std::string& why;
    // `found` says that a member matched the name, `ok` that it was then read or set. A match that
    // fails leaves `ok` false with the cause in `why`, which Run then keeps.
    bool found = false;
    bool ok = false;

    template <class Member>
    void operator()(const char* field, Member GameData::*member, GameData& data) {
        if (found || name.field != field) return;
        found = true;
        Visit(data.*member);
    }

    template <class T>
    void Visit(T& member) {
        if constexpr (IsVector<T>::value) {
            if (name.index1 < 0) {
                if (write) {
                    why = "an array is set entry by entry, as FIELD[I]";
                    return;
                }
                std::string joined;
                for (size_t i = 0; i < member.size(); ++i) {
                    if (i) joined += ",";
                    // The cast turns the proxy that std::vector<bool> yields into a plain bool
                    // before a Format overload is chosen.
                    joined += Format(static_cast<typename T::value_type>(member[i]));
                }
                value = joined;
                ok = true;
                return;
            }
            if (name.index2 >= 0 || static_cast<size_t>(name.index1) >= member.size()) {
                why = "no such entry";
                return;
            }
            // Parsing goes into a copy: a failed parse leaves the entry as it was, and Parse can
            // take a bool by reference, which an element of std::vector<bool> cannot offer.
            typename T::value_type entry = member[static_cast<size_t>(name.index1)];
            if (write) {
                if (!Parse(value, entry)) {
                    why = "'" + value + "' does not fit this field";
                    return;
                }
                member[static_cast<size_t>(name.index1)] = entry;
            } else {
                value = Format(entry);
            }
            ok = true;
        } else if constexpr (IsArray2D<T>::value) {
            // Reading without any index joins the cells. A write without indices, a single index,
            // or a pair outside the array ends in "no such entry".
            if (name.index1 < 0 || name.index2 < 0 || !member.Contains(name.index1, name.index2)) {
                if (!write && name.index1 < 0) {
                    std::string joined;
                    for (size_t i = 0; i < member.Cells().size(); ++i) {
                        if (i) joined += ",";
                        joined += Format(static_cast<bool>(member.Cells()[i]));
                    }
                    value = joined;
                    ok = true;
                    return;
                }
                why = "no such entry";
                return;
            }
            bool entry = member(name.index1, name.index2);
            if (write) {
                if (!Parse(value, entry)) {
                    why = "'" + value + "' does not fit this field";
                    return;
                }
                member(name.index1, name.index2) = entry;
            } else {
                value = Format(entry);
            }
            ok = true;
        } else {
            if (name.index1 >= 0) {
                why = "this field is not an array";
                return;
            }
            if (write) {
                if (!Parse(value, member)) {
                    why = "'" + value + "' does not fit this field";
                    return;
                }
            } else {
                value = Format(member);
            }
            ok = true;
        }
    }
};

bool Run(GameData& data, const std::string& text, bool write, std::string& value, std::string& why) {
    Name name;
    if (!ParseName(text, name)) {
        why = "malformed field name '" + text + "'";
        return false;
    }
    Access access{name, write, value, why};
    // The lambda is generic because the member pointers differ in type from field to field.
    GameData::ForEachRecordField([&](const char* field, auto member) { access(field, member, data); });
    if (!access.found) {
        why = "no player field '" + name.field + "'";
        return false;
    }
    return access.ok;
}
}  // namespace

bool Read(const GameData& data, const std::string& name, std::string& value) {
    std::string why;
    // Access takes a mutable GameData for both directions; with `write` false, Visit assigns
    // nothing to the member.
    return Run(const_cast<GameData&>(data), name, false, value, why);
}

bool Write(GameData& data, const std::string& name, const std::string& value, std::string& why) {
    // A text the save files cannot hold would make every later save fail.
    if (!Utf8Text::IsValid(value)) {
        why = "the value for '" + name + "' is not valid UTF-8";
        return false;
    }
    std::string copy = value;
    // A value the game cannot use (a character, power or language that does not exist, a level
    // beyond the tables, a count below zero) is refused, as a save file holding it would be.
    const SerializedGameData before = data.GetSerializedCopyOfGameData();
    if (!Run(data, name, true, copy, why)) return false;
    // The whole record is checked as it stands after the change. An empty answer lets the write
    // stand; otherwise the copy is put back and the answer opens the message.
    const std::string outOfRange = GameDataDefaults::FieldOutOfRange(data.GetSerializedCopyOfGameData());
    if (outOfRange.empty()) return true;
    data.CopyDataFromSerializedData(before);
    why = outOfRange + ", which the game cannot use";
    return false;
}
}  // namespace player_fields
