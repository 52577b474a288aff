#pragma once
// What the save-file serialiser knows about a record: the class's layout (name, library, members in
// order with their kinds) and the value of each member. The writer and the reader both work from
// a layout, so a file is only ever accepted for the exact class it was written for.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/core/Array2D.h"

// The member kinds a player record uses and how each one is written.
enum class NrbfMemberType : uint8_t {
    String,          // string member, BinaryObjectString or null
    Boolean,         // primitive, inline
    Int32,           // primitive, inline
    Int64,           // primitive, inline
    Single,          // primitive, inline
    BooleanArray,    // bool[]: ArraySinglePrimitive
    Int32Array,      // int[]: ArraySinglePrimitive
    SingleArray,     // float[]: ArraySinglePrimitive
    StringArray,     // string[]: ArraySingleString, entries may be null
    BooleanArray2D,  // bool[,]: rectangular BinaryArray of rank 2
    StringList,      // List<string>: the runtime's generic list class record
};

const char* NrbfMemberTypeName(NrbfMemberType type);

struct NrbfMember {
    std::string name;
    NrbfMemberType type;
    // The most that a member may hold, for both the reader and the writer: entries of an array or
    // list (rows of a two-dimensional table), columns of a table, and bytes of each text (a string
    // member, or each entry of a string array or list). Unbounded unless the layout says so.
    int32_t maxLength = std::numeric_limits<int32_t>::max();
    int32_t maxColumns = std::numeric_limits<int32_t>::max();
    size_t maxTextBytes = std::numeric_limits<int32_t>::max();
};

struct NrbfClassLayout {
    std::string className;    // full class name, without the library
    std::string libraryName;  // full name of the library record
    std::vector<NrbfMember> members;
};

// Type names the runtime gives the two system-class members.
inline constexpr const char* kNrbfBooleanArray2DTypeName = "System.Boolean[,]";
inline constexpr const char* kNrbfStringListTypeName =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
// Older runtimes spell the library version differently, so a reader only matches this much.
inline constexpr const char* kNrbfStringListTypeNamePrefix =
    "System.Collections.Generic.List`1[[System.String,";

// A null reference (string, array or list member).
struct NrbfNull {
    bool operator==(const NrbfNull&) const = default;
};

struct NrbfStringArray {
    std::vector<std::optional<std::string>> items;
    bool operator==(const NrbfStringArray&) const = default;
};

// List<string>: `items` are the list's entries (its _size); `capacity` is the length of the list's
// backing array as written (never less than the number of entries; slots past them are null).
struct NrbfStringList {
    std::vector<std::optional<std::string>> items;
    int32_t capacity = 0;
    bool operator==(const NrbfStringList&) const = default;
};

using NrbfValue =
    std::variant<NrbfNull, std::string, bool, int32_t, int64_t, float, std::vector<bool>,
                 std::vector<int32_t>, std::vector<float>, NrbfStringArray, Array2D<bool>, NrbfStringList>;

// Strict UTF-8: no over-long forms, no surrogates, nothing above U+10FFFF.
bool NrbfIsValidUtf8(const std::string& text);

// Whether `value` may stand for a member of `type` (reference kinds may also be null).
bool NrbfValueFits(NrbfMemberType type, const NrbfValue& value);
// Whether `value` stays within the member's bounds; if not, `why` says which bound it passes.
bool NrbfValueWithinBounds(const NrbfMember& member, const NrbfValue& value, std::string& why);

// Record kinds, binary types and primitive types of the format, as its note numbers them.
namespace nrbf_codes {
constexpr uint8_t kRecordHeader = 0x00;
constexpr uint8_t kRecordClassWithId = 0x01;
constexpr uint8_t kRecordSystemClassWithMembersAndTypes = 0x04;
constexpr uint8_t kRecordClassWithMembersAndTypes = 0x05;
constexpr uint8_t kRecordBinaryObjectString = 0x06;
constexpr uint8_t kRecordBinaryArray = 0x07;
constexpr uint8_t kRecordMemberReference = 0x09;
constexpr uint8_t kRecordObjectNull = 0x0A;
constexpr uint8_t kRecordMessageEnd = 0x0B;
constexpr uint8_t kRecordBinaryLibrary = 0x0C;
constexpr uint8_t kRecordObjectNullMultiple256 = 0x0D;
constexpr uint8_t kRecordObjectNullMultiple = 0x0E;
constexpr uint8_t kRecordArraySinglePrimitive = 0x0F;
constexpr uint8_t kRecordArraySingleString = 0x11;

constexpr uint8_t kBinaryTypePrimitive = 0;
constexpr uint8_t kBinaryTypeString = 1;
constexpr uint8_t kBinaryTypeSystemClass = 3;
constexpr uint8_t kBinaryTypeStringArray = 6;
constexpr uint8_t kBinaryTypePrimitiveArray = 7;

constexpr uint8_t kPrimitiveBoolean = 1;
constexpr uint8_t kPrimitiveInt32 = 8;
constexpr uint8_t kPrimitiveInt64 = 9;
constexpr uint8_t kPrimitiveSingle = 0x0B;

constexpr uint8_t kBinaryArrayRectangular = 2;
}  // namespace nrbf_codes
