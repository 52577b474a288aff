/*
 * Checks text and values against a save record's layout: whether text is strict UTF-8, whether a
 * value is of the kind a member needs, and whether it stays within the member's limits. Kind and
 * size are separate questions. NrbfValueFits looks at which alternative the variant holds, while
 * NrbfValueWithinBounds measures what is inside and does not compare it with the member's type, so
 * passing one says nothing about the other. The functions keep no state between calls.
 */
#include "game/progression/NrbfLayout.h"

// The names are string literals, so the caller must not free them. The reader puts them into its
// messages about a reference to the wrong kind of object.
const char* NrbfMemberTypeName(NrbfMemberType type) {
    switch (type) {
        case NrbfMemberType::String:
            return "string";
        case NrbfMemberType::Boolean:
            return "bool";
        case NrbfMemberType::Int32:
            return "int";
        case NrbfMemberType::Int64:
            return "long";
        case NrbfMemberType::Single:
            return "float";
        case NrbfMemberType::BooleanArray:
            return "bool[]";
        case NrbfMemberType::Int32Array:
            return "int[]";
        case NrbfMemberType::SingleArray:
            return "float[]";
        case NrbfMemberType::StringArray:
            return "string[]";
        case NrbfMemberType::BooleanArray2D:
            return "bool[,]";
        case NrbfMemberType::StringList:
            return "List<string>";
    }
    // Each enumerator returns above, so this is reached only by a value outside the enum; the
    // caller still gets printable text instead of null.
    return "?";
}

// Walks one encoded character at a time, with `i` on its lead byte. Empty text is valid, and so is
// a zero byte inside the text, because the size comes from the string and not from a terminator.
bool NrbfIsValidUtf8(const std::string& text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        size_t extra;
        uint32_t code;
        // Starting at C2 makes a later range test needless for two-byte forms: the smallest, C2
        // 80, already gives 0x80.
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            code = lead & 0x07;
        } else {
            return false;  // continuation byte, C0/C1 (over-long) or F5..FF
        }
        // The sequence takes `extra` + 1 bytes with its lead, so two bytes left with `extra` 2 is
        // a cut-off character. `i` is below `size` here, so the subtraction cannot wrap.
        if (size - i <= extra) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const unsigned char next = bytes[i + k];
            if ((next & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits. E2 82 AC starts as 2, becomes 0x82, then
            // 0x20AC.
            code = (code << 6) | (next & 0x3F);
        }
        // E0 80 80 would give 0, which fits in one byte, and ED A0 80 gives the surrogate 0xD800.
        if (extra == 2 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) return false;
        // The lead F4 still allows too much: F4 90 80 80 gives 0x110000.
        if (extra == 3 && (code < 0x10000 || code > 0x10FFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// Nothing is converted: an int32_t does not fit an Int64 member, even though its number would.
bool NrbfValueFits(NrbfMemberType type, const NrbfValue& value) {
    // The four primitive kinds ignore this, because they are written inline and have no reference
    // that could be null.
    const bool isNull = std::holds_alternative<NrbfNull>(value);
    switch (type) {
        case NrbfMemberType::String:
            return isNull || std::holds_alternative<std::string>(value);
        case NrbfMemberType::Boolean:
            return std::holds_alternative<bool>(value);
        case NrbfMemberType::Int32:
            return std::holds_alternative<int32_t>(value);
        case NrbfMemberType::Int64:
            return std::holds_alternative<int64_t>(value);
        case NrbfMemberType::Single:
            return std::holds_alternative<float>(value);
        case NrbfMemberType::BooleanArray:
            return isNull || std::holds_alternative<std::vector<bool>>(value);
        case NrbfMemberType::Int32Array:
            return isNull || std::holds_alternative<std::vector<int32_t>>(value);
        case NrbfMemberType::SingleArray:
            return isNull || std::holds_alternative<std::vector<float>>(value);
        case NrbfMemberType::StringArray:
            return isNull || std::holds_alternative<NrbfStringArray>(value);
        case NrbfMemberType::BooleanArray2D:
            return isNull || std::holds_alternative<Array2D<bool>>(value);
        case NrbfMemberType::StringList:
            return isNull || std::holds_alternative<NrbfStringList>(value);
    }
    return false;
}

namespace {

bool TextWithin(const NrbfMember& member, const std::string& text, std::string& why) {
    // The limit itself is allowed, and it counts bytes, not characters. `why` is left untouched on
    // success.
    if (text.size() <= member.maxTextBytes) return true;
    why = "member " + member.name + " holds a text of " + std::to_string(text.size()) +
          " bytes, more than the " + std::to_string(member.maxTextBytes) + " the game accepts";
    return false;
}

bool TextsWithin(const NrbfMember& member, const std::vector<std::optional<std::string>>& texts,
                 std::string& why) {
    // Null entries have no text to measure and pass; the first text that is too long stops the
    // loop.
    for (const auto& text : texts)
        if (text && !TextWithin(member, *text, why)) return false;
    return true;
}

bool LengthWithin(const NrbfMember& member, size_t length, int32_t bound, const char* what, std::string& why) {
    if (length <= static_cast<size_t>(bound)) return true;
    why = "member " + member.name + " has " + std::to_string(length) + " " + what + ", more than the " +
          std::to_string(bound) + " the game accepts";
    return false;
}

}  // namespace

// The alternative the value holds picks the branch, so exactly one set of limits applies.
bool NrbfValueWithinBounds(const NrbfMember& member, const NrbfValue& value, std::string& why) {
    if (const auto* text = std::get_if<std::string>(&value)) return TextWithin(member, *text, why);
    if (const auto* flags = std::get_if<std::vector<bool>>(&value))
        return LengthWithin(member, flags->size(), member.maxLength, "entries", why);
    if (const auto* numbers = std::get_if<std::vector<int32_t>>(&value))
        return LengthWithin(member, numbers->size(), member.maxLength, "entries", why);
    if (const auto* numbers = std::get_if<std::vector<float>>(&value))
        return LengthWithin(member, numbers->size(), member.maxLength, "entries", why);
    // The entry count is tested first, so an oversized array is refused without walking its texts.
    if (const auto* texts = std::get_if<NrbfStringArray>(&value))
        return LengthWithin(member, texts->items.size(), member.maxLength, "entries", why) &&
               TextsWithin(member, texts->items, why);
    if (const auto* list = std::get_if<NrbfStringList>(&value))
        return LengthWithin(member, list->items.size(), member.maxLength, "entries", why) &&
               TextsWithin(member, list->items, why);
    // Rows and columns have limits of their own: with `maxLength` 10 and `maxColumns` 20, a table
    // of 2 by 30 is refused for its columns.
    if (const auto* table = std::get_if<Array2D<bool>>(&value))
        return LengthWithin(member, static_cast<size_t>(table->GetLength(0)), member.maxLength, "rows", why) &&
               LengthWithin(member, static_cast<size_t>(table->GetLength(1)), member.maxColumns, "columns", why);
    return true;  // null and the inline primitives
}
