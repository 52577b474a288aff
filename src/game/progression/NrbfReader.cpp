/*
 * Parses the bytes of one save file into member values in the layout's order, and refuses a stream
 * whose class, members or types differ from that layout. The record loop walks the stream once and
 * stores objects by id; references are checked and values built only after the message end,
 * because a reference may point forwards. Bare bool, int and float array values stay in the
 * caller's buffer and are found by offset, so buffer and layout must outlive the parse. The first
 * failure ends it, and NrbfReader::Read then returns an empty list with a message.
 */
#include "game/progression/NrbfReader.h"

#include <cstring>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace {
using namespace nrbf_codes;



// Shared references may make the decoded record larger than the file (one long string named by
// many slots); decoding stops once it has produced this many units per input byte, plus a margin.
constexpr size_t kDecodedUnitsPerInputByte = 4;
// A file of 2,100 bytes may decode to 8,400 + 65,536 = 73,936 units. The margin keeps small files
// with a few shared strings or null runs from being refused.
constexpr size_t kDecodedUnitsMargin = 64 * 1024;

// Two digits are written even for small values, so 0x0A becomes "0x0A" and not "0xA".
std::string Hex(uint8_t value) {
    const char* digits = "0123456789ABCDEF";
    return std::string("0x") + digits[value >> 4] + digits[value & 15];
}

// A slot of a string array or a reference member: a reference to object `ref` (> 0), or `nulls`
// null entries.
struct Slot {
    // Zero can stand for "no reference" because NewId and RefId refuse ids below 1.
    int32_t ref = 0;
    // A whole run is one slot, so an array of a million nulls costs one entry here until it is
    // decoded.
    int32_t nulls = 0;
};

// Libraries and the root class have no kind here: they are kept apart from `objects_`, so a
// reference to one of them is reported as a missing object.
enum class ObjectKind { String, PrimitiveArray, StringArray, Grid, List };

// One struct serves all kinds, and `kind` tells which fields mean anything; the others keep their
// defaults.
struct ParsedObject {
    ObjectKind kind = ObjectKind::String;
    std::string text;               // String
    uint8_t primitive = 0;          // PrimitiveArray: element type
    // An offset into the parser's input, not a copy. The record readers check that the values lie
    // within the file before storing it, and decoding relies on that.
    size_t offset = 0;              // PrimitiveArray, Grid: where the bare values start
    int32_t length = 0;             // PrimitiveArray, StringArray: element count
    int32_t rows = 0, columns = 0;  // Grid
    std::vector<Slot> slots;        // StringArray
    Slot items;                     // List: its backing array
    // It may be smaller than the backing array, whose remaining slots are spare capacity. The two
    // are compared only in DecodeMember, since the array may come later in the stream than the
    // list.
    int32_t size = 0;               // List: number of entries
};

// A member of the root object as it stood in the stream.
struct RootMember {
    // Stays NrbfNull for members that are held by reference.
    NrbfValue inlineValue;  // primitives
    Slot slot;              // strings, arrays, the list
};

// What the stream must declare for one member. The binary type is compared for each member, the
// other fields only where the format writes that extra information.
struct ExpectedType {
    uint8_t binaryType;
    uint8_t primitive;
    // Set only for members of a system class; MemberList reads it for no other binary type, so
    // null is fine elsewhere.
    const char* systemClass;
    bool systemClassIsPrefix;
};

// Turns a layout kind into the codes expected in the stream. The list is matched by prefix because
// the library version inside its name may differ; the other names must match exactly.
ExpectedType ExpectedTypeOf(NrbfMemberType type) {
    switch (type) {
        case NrbfMemberType::String:
            return {kBinaryTypeString, 0, nullptr, false};
        case NrbfMemberType::Boolean:
            return {kBinaryTypePrimitive, kPrimitiveBoolean, nullptr, false};
        case NrbfMemberType::Int32:
            return {kBinaryTypePrimitive, kPrimitiveInt32, nullptr, false};
        case NrbfMemberType::Int64:
            return {kBinaryTypePrimitive, kPrimitiveInt64, nullptr, false};
        case NrbfMemberType::Single:
            return {kBinaryTypePrimitive, kPrimitiveSingle, nullptr, false};
        case NrbfMemberType::BooleanArray:
            return {kBinaryTypePrimitiveArray, kPrimitiveBoolean, nullptr, false};
        case NrbfMemberType::Int32Array:
            return {kBinaryTypePrimitiveArray, kPrimitiveInt32, nullptr, false};
        case NrbfMemberType::SingleArray:
            return {kBinaryTypePrimitiveArray, kPrimitiveSingle, nullptr, false};
        case NrbfMemberType::StringArray:
            return {kBinaryTypeStringArray, 0, nullptr, false};
        case NrbfMemberType::BooleanArray2D:
            return {kBinaryTypeSystemClass, 0, kNrbfBooleanArray2DTypeName, false};
        case NrbfMemberType::StringList:
            return {kBinaryTypeSystemClass, 0, kNrbfStringListTypeNamePrefix, true};
    }
    return {0xFF, 0, nullptr, false};
}

// Covers the element types that array members can have. Zero means the type is not supported in
// arrays, which also goes for 64-bit integers: those occur only as inline members.
size_t PrimitiveSize(uint8_t primitive) {
    switch (primitive) {
        case kPrimitiveBoolean:
            return 1;
        case kPrimitiveInt32:
            return 4;
        case kPrimitiveSingle:
            return 4;
        default:
            return 0;
    }
}

class Parser {
public:
    // Borrows the layout and the bytes without copying either. The budget is size * 4 + 65,536,
    // and the comparison is done by division first so that a huge size gives the largest budget
    // instead of wrapping to a small one.
    Parser(const NrbfClassLayout& layout, const uint8_t* data, size_t size)
        : layout_(layout),
          data_(data),
          size_(size),
          budget_(size <= (std::numeric_limits<size_t>::max() - kDecodedUnitsMargin) /
                              kDecodedUnitsPerInputByte
                      ? size * kDecodedUnitsPerInputByte + kDecodedUnitsMargin
                      : std::numeric_limits<size_t>::max()) {}

    // The order matters. Records fills `root_` and `objects_`, CheckReferences proves that each
    // stored reference leads somewhere, and Decode then follows references without testing for a
    // missing object.
    bool Run(std::vector<NrbfValue>& values) {
        return Header() && Records() && CheckReferences() && Decode(values);
    }
    const std::string& error() const { return error_; }

private:
    // ---- failures ----
    bool Fail(const std::string& why) {
        // The first message is kept, since it is nearest to the cause. The position is taken from
        // `pos_`, which is why callers move it back to the offending item before they fail.
        if (error_.empty()) error_ = "at byte " + std::to_string(pos_) + ": " + why;
        return false;
    }
    // For problems found once the stream has been read: `pos_` then stands at the end and would
    // point at the wrong place, so no position is given.
    bool FailAfterEnd(const std::string& why) {
        if (error_.empty()) error_ = why;
        return false;
    }

    // ---- primitive reads ----
    size_t Remaining() const { return size_ - pos_; }
    bool Need(size_t count, const char* what) {
        // Compared with what remains, not as `pos_ + count`, which could overflow. `pos_` never
        // passes `size_`, so Remaining cannot wrap either.
        if (count > Remaining()) return Fail(std::string("the file ends inside ") + what);
        return true;
    }
    bool U8(uint8_t& value, const char* what) {
        if (!Need(1, what)) return false;
        value = data_[pos_++];
        return true;
    }
    // Does no bounds check; the caller must have called Need for the same count. Bytes are
    // combined by shifting, so the host's byte order does not matter: 2C 01 00 00 gives 44 + 256 =
    // 300.
    uint64_t Little(int count) {
        uint64_t value = 0;
        for (int i = 0; i < count; ++i) value |= static_cast<uint64_t>(data_[pos_ + i]) << (8 * i);
        pos_ += count;
        return value;
    }
    bool I32(int32_t& value, const char* what) {
        if (!Need(4, what)) return false;
        value = static_cast<int32_t>(static_cast<uint32_t>(Little(4)));
        return true;
    }
    bool I64(int64_t& value, const char* what) {
        if (!Need(8, what)) return false;
        value = static_cast<int64_t>(Little(8));
        return true;
    }
    bool F32(float& value, const char* what) {
        if (!Need(4, what)) return false;
        const uint32_t bits = static_cast<uint32_t>(Little(4));
        // Copies the bit pattern, where a cast would convert the number: 00 00 80 3F becomes
        // 0x3F800000, which is 1.0.
        std::memcpy(&value, &bits, sizeof value);
        return true;
    }
    // Counts are signed in the stream. Refusing negative ones here lets callers cast to unsigned
    // types without getting a huge number.
    bool Count(int32_t& value, const char* what) {
        if (!I32(value, what)) return false;
        if (value < 0) return Fail(std::string("negative ") + what + " " + std::to_string(value));
        return true;
    }
    // An object or library id: positive and not yet used.
    bool NewId(int32_t& id, const char* what) {
        if (!I32(id, what)) return false;
        if (id <= 0) return Fail(std::string(what) + " " + std::to_string(id) + " is not positive");
        // Libraries, strings, arrays, lists and the root share one set of ids, so an id can name
        // only one thing in the stream.
        if (!ids_.insert(id).second) return Fail("id " + std::to_string(id) + " is used twice");
        return true;
    }
    // Only the range is tested. Whether the object exists is left to CheckReferences, since it may
    // not have been read yet.
    bool RefId(int32_t& id) {
        if (!I32(id, "a reference")) return false;
        if (id <= 0) return Fail("reference to id " + std::to_string(id));
        return true;
    }
    // LengthPrefixedString: 1 to 5 base-128 groups, shortest form, at most 2^31 - 1, valid UTF-8.
    bool String(std::string& text, const char* what) {
        uint32_t length = 0;
        for (int group = 0;; ++group) {
            uint8_t byte;
            if (!U8(byte, what)) return false;
            // Four groups give 28 bits, leaving room for three more in a 31-bit length. A fifth
            // byte above 7 would exceed that or announce a sixth group.
            if (group == 4 && byte > 0x07) return Fail(std::string("over-long length prefix of ") + what);
            // A later group of zero adds nothing, so the same length had a shorter form: 85 00
            // means 5, which is written as 05.
            if (group > 0 && byte == 0) return Fail(std::string("over-long length prefix of ") + what);
            // The lowest seven bits come first: AC 02 gives 44 + (2 << 7) = 300.
            length |= static_cast<uint32_t>(byte & 0x7F) << (7 * group);
            if (!(byte & 0x80)) break;
            if (group == 4) return Fail(std::string("over-long length prefix of ") + what);
        }
        // Must come before the copy: a damaged prefix can claim up to 2 GB, and this refuses it
        // before memory is taken.
        if (!Need(length, what)) return false;
        text.assign(reinterpret_cast<const char*>(data_ + pos_), length);
        pos_ += length;
        if (!NrbfIsValidUtf8(text)) return Fail(std::string("invalid UTF-8 in ") + what);
        return true;
    }
    bool ExpectString(const std::string& expected, const char* what) {
        const size_t at = pos_;
        std::string text;
        if (!String(text, what)) return false;
        if (text != expected) {
            // Moves back to the length prefix, so the message points at the text that differs and
            // not past it.
            pos_ = at;
            return Fail(std::string(what) + " is \"" + text + "\", expected \"" + expected + "\"");
        }
        return true;
    }

    // ---- records ----
    bool Header() {
        uint8_t record;
        if (!U8(record, "the header")) return false;
        if (record != kRecordHeader) return Fail("the stream does not open with a header");
        int32_t headerId, major, minor;
        // The root id is kept for RootClass, which must find the class object under exactly this
        // id; the other three fields are only compared with fixed values.
        if (!I32(rootId_, "the header") || !I32(headerId, "the header") || !I32(major, "the header") ||
            !I32(minor, "the header"))
            return false;
        if (rootId_ <= 0) return Fail("root id " + std::to_string(rootId_) + " is not positive");
        if (headerId != -1) return Fail("header id " + std::to_string(headerId) + ", expected -1");
        if (major != 1 || minor != 0)
            return Fail("format version " + std::to_string(major) + "." + std::to_string(minor) +
                        ", expected 1.0");
        return true;
    }

    // Reads records until the message end. They may come in any order, except that the library
    // must precede the class that names it, and a list class must precede the lists that reuse it.
    // An object that nothing refers to is accepted, but it must still be well formed.
    bool Records() {
        for (;;) {
            const size_t at = pos_;
            uint8_t record;
            if (!U8(record, "the record list (no message end)")) return false;
            bool ok;
            switch (record) {
                case kRecordBinaryLibrary:
                    ok = Library();
                    break;
                case kRecordClassWithMembersAndTypes:
                    ok = RootClass();
                    break;
                case kRecordSystemClassWithMembersAndTypes:
                    ok = ListClass();
                    break;
                case kRecordClassWithId:
                    ok = ListWithId();
                    break;
                case kRecordBinaryObjectString:
                    // A string standing on its own has no slot to fill; other objects reach it by
                    // its id.
                    ok = StringObject(nullptr);
                    break;
                case kRecordArraySinglePrimitive:
                    ok = PrimitiveArray();
                    break;
                case kRecordArraySingleString:
                    ok = StringArray();
                    break;
                case kRecordBinaryArray:
                    ok = Grid();
                    break;
                case kRecordMessageEnd:
                    // The end record must be the last byte, so a file with anything appended is
                    // refused.
                    if (pos_ != size_)
                        return Fail(std::to_string(Remaining()) + " bytes after the message end");
                    // Without a root, `root_` would be empty, and Decode indexes it for each
                    // member of the layout.
                    if (!rootSeen_) return FailAfterEnd("no object of class " + layout_.className);
                    return true;
                default:
                    // The type byte is already consumed; going back makes the reported position
                    // that of the record itself.
                    pos_ = at;
                    return Fail("unexpected record type " + Hex(record));
            }
            if (!ok) return false;
        }
    }

    bool Library() {
        int32_t id;
        std::string name;
        if (!NewId(id, "library id") || !String(name, "a library name")) return false;
        // Kept by id until RootClass compares the name with the layout's library.
        libraries_[id] = std::move(name);
        return true;
    }

    // The id must have passed NewId, so `emplace` never meets an existing key. It returns true so
    // that record readers can end with it.
    bool AddObject(int32_t id, ParsedObject object) {
        objects_.emplace(id, std::move(object));
        return true;
    }

    // `06 | id | text`; the new object's id goes to `slot` when given.
    bool StringObject(Slot* slot) {
        int32_t id;
        ParsedObject object;
        object.kind = ObjectKind::String;
        if (!NewId(id, "string id") || !String(object.text, "a string value")) return false;
        // An inline string is stored like any other object and the slot refers to it, so decoding
        // needs no special case and later slots can share it.
        if (slot) *slot = Slot{id, 0};
        return AddObject(id, std::move(object));
    }

    // A member that refers to an object: `09 id` or `0A`; string members may also hold `06`.
    bool ReferenceValue(Slot& slot, bool stringAllowed, const std::string& member) {
        const size_t at = pos_;
        uint8_t record;
        if (!U8(record, "a member value")) return false;
        if (record == kRecordMemberReference) {
            int32_t id;
            if (!RefId(id)) return false;
            slot = Slot{id, 0};
            return true;
        }
        if (record == kRecordObjectNull) {
            // One null entry. For a member only `ref` matters: zero leaves the decoded value null.
            slot = Slot{0, 1};
            return true;
        }
        if (record == kRecordBinaryObjectString && stringAllowed) return StringObject(&slot);
        // A string record where only a reference is allowed also ends up here, for instance an
        // inline string as the value of `_items`.
        pos_ = at;
        return Fail("member " + member + " holds record type " + Hex(record));
    }

    // Member names, binary types and their extra type information, checked against what we expect.
    struct ExpectedMember {
        std::string name;
        ExpectedType type;
    };
    // The stream holds three runs: all names, then all binary types, then the extra type
    // information. The loops cannot be merged, as each must use up its run before the next one
    // starts. Names must come in the layout's order.
    bool MemberList(const std::vector<ExpectedMember>& expected, const std::string& className) {
        int32_t count;
        if (!Count(count, "member count")) return false;
        // Later loops go by `expected`, so the counts have to agree or they would read beyond or
        // short of the real list.
        if (static_cast<size_t>(count) != expected.size())
            return Fail(className + " has " + std::to_string(count) + " members, expected " +
                        std::to_string(expected.size()));
        for (const auto& member : expected)
            if (!ExpectString(member.name, "a member name")) return false;
        for (const auto& member : expected) {
            uint8_t binaryType;
            if (!U8(binaryType, "the member types")) return false;
            if (binaryType != member.type.binaryType) {
                // One byte back, onto the type that was just read.
                --pos_;
                return Fail("member " + member.name + " has binary type " + Hex(binaryType) + ", expected " +
                            Hex(member.type.binaryType));
            }
        }
        for (const auto& member : expected) {
            const ExpectedType& type = member.type;
            // Strings and string arrays carry no extra information. Reading a byte for them would
            // shift everything that follows.
            if (type.binaryType == kBinaryTypePrimitive || type.binaryType == kBinaryTypePrimitiveArray) {
                uint8_t primitive;
                if (!U8(primitive, "the member types")) return false;
                if (primitive != type.primitive) {
                    --pos_;
                    return Fail("member " + member.name + " has primitive type " + Hex(primitive) +
                                ", expected " + Hex(type.primitive));
                }
            } else if (type.binaryType == kBinaryTypeSystemClass) {
                const size_t at = pos_;
                std::string name;
                if (!String(name, "a member's class name")) return false;
                // `rfind` from position 0 can only match at the very start, which makes it a
                // prefix test.
                const bool matches = type.systemClassIsPrefix ? name.rfind(type.systemClass, 0) == 0
                                                              : name == type.systemClass;
                if (!matches) {
                    pos_ = at;
                    return Fail("member " + member.name + " has class \"" + name + "\"");
                }
            }
        }
        return true;
    }

    bool RootClass() {
        // The record holds one object of the layout's class, and a second would overwrite the
        // first one's values.
        if (rootSeen_) return Fail("a second class record");
        const size_t at = pos_;
        int32_t id;
        if (!NewId(id, "object id")) return false;
        if (id != rootId_)
            return Fail("class object id " + std::to_string(id) + ", but the header names root " +
                        std::to_string(rootId_));
        std::string className;
        if (!String(className, "the class name")) return false;
        if (className != layout_.className) {
            pos_ = at;
            return Fail("class \"" + className + "\", expected \"" + layout_.className + "\"");
        }
        std::vector<ExpectedMember> expected;
        expected.reserve(layout_.members.size());
        // Built in layout order, the same order in which the values are read below.
        for (const auto& member : layout_.members)
            expected.push_back({member.name, ExpectedTypeOf(member.type)});
        if (!MemberList(expected, className)) return false;
        int32_t libraryId;
        if (!I32(libraryId, "the library id")) return false;
        // The library must already be declared at this point, unlike objects, whose references may
        // lead forwards.
        const auto library = libraries_.find(libraryId);
        if (library == libraries_.end())
            return Fail("class refers to library " + std::to_string(libraryId) +
                        ", which was not declared before");
        if (library->second != layout_.libraryName)
            return Fail("class comes from library \"" + library->second + "\", expected \"" +
                        layout_.libraryName + "\"");
        rootSeen_ = true;
        root_.resize(layout_.members.size());
        // Values follow each other without names or tags, so the member's type alone decides how
        // many bytes to take. MemberList has already proved that the stream declares these same
        // types.
        for (size_t i = 0; i < layout_.members.size(); ++i) {
            const NrbfMember& member = layout_.members[i];
            RootMember& value = root_[i];
            switch (member.type) {
                case NrbfMemberType::Boolean: {
                    uint8_t byte;
                    if (!U8(byte, "a member value")) return false;
                    // Any byte other than zero counts as true; bool arrays and tables are decoded
                    // in the same way.
                    value.inlineValue = byte != 0;
                    break;
                }
                case NrbfMemberType::Int32: {
                    int32_t number;
                    if (!I32(number, "a member value")) return false;
                    value.inlineValue = number;
                    break;
                }
                case NrbfMemberType::Int64: {
                    int64_t number;
                    if (!I64(number, "a member value")) return false;
                    value.inlineValue = number;
                    break;
                }
                case NrbfMemberType::Single: {
                    float number;
                    if (!F32(number, "a member value")) return false;
                    value.inlineValue = number;
                    break;
                }
                case NrbfMemberType::String:
                    // String members differ from the others in that the text itself may stand
                    // here.
                    if (!ReferenceValue(value.slot, true, member.name)) return false;
                    break;
                default:
                    if (!ReferenceValue(value.slot, false, member.name)) return false;
                    break;
            }
        }
        return true;
    }

    // The list's values: `_items` reference, `_size`, `_version`.
    bool ListValues(int32_t id) {
        ParsedObject list;
        list.kind = ObjectKind::List;
        int32_t version;
        if (!ReferenceValue(list.items, false, "_items") || !Count(list.size, "list size") ||
            !I32(version, "the list's version"))
            return false;
        return AddObject(id, std::move(list));
    }

    bool ListClass() {
        const size_t at = pos_;
        int32_t id;
        if (!NewId(id, "object id")) return false;
        std::string className;
        if (!String(className, "a class name")) return false;
        if (className.rfind(kNrbfStringListTypeNamePrefix, 0) != 0) {
            pos_ = at;
            return Fail("unexpected system class \"" + className + "\"");
        }
        // The three fields of the list class, in the order ListValues reads them. This is built
        // once and shared by later calls.
        static const std::vector<ExpectedMember> kListMembers = {
            {"_items", {kBinaryTypeStringArray, 0, nullptr, false}},
            {"_size", {kBinaryTypePrimitive, kPrimitiveInt32, nullptr, false}},
            {"_version", {kBinaryTypePrimitive, kPrimitiveInt32, nullptr, false}},
        };
        if (!MemberList(kListMembers, className)) return false;
        // Registered only after the member list has matched, so a list that names this id is known
        // to have the same three values. The class is named by the id of the first list that
        // carried it.
        listClassIds_.insert(id);
        return ListValues(id);
    }

    // Another list of the same class: `01 | id | metadata id`, then the values.
    bool ListWithId() {
        int32_t id, metadataId;
        if (!NewId(id, "object id") || !I32(metadataId, "a class id")) return false;
        if (!listClassIds_.count(metadataId))
            return Fail("class id " + std::to_string(metadataId) + " names no list class seen before");
        return ListValues(id);
    }

    bool PrimitiveArray() {
        int32_t id;
        ParsedObject array;
        array.kind = ObjectKind::PrimitiveArray;
        if (!NewId(id, "array id") || !Count(array.length, "array length") ||
            !U8(array.primitive, "the array's element type"))
            return false;
        const size_t element = PrimitiveSize(array.primitive);
        if (element == 0) {
            // Back onto the element type, the last byte read.
            --pos_;
            return Fail("array of primitive type " + Hex(array.primitive));
        }
        // Multiplied in 64 bits: 2,147,483,647 elements of 4 bytes would overflow 32 bits and
        // could pass as a small size.
        if (static_cast<uint64_t>(array.length) * element > Remaining())
            return Fail("array of " + std::to_string(array.length) + " elements is longer than the file");
        // Only the place is remembered. The values are converted in DecodeMember, once the budget
        // has been charged.
        array.offset = pos_;
        pos_ += static_cast<size_t>(array.length) * element;
        return AddObject(id, std::move(array));
    }

    bool StringArray() {
        int32_t id;
        ParsedObject array;
        array.kind = ObjectKind::StringArray;
        if (!NewId(id, "array id") || !Count(array.length, "array length")) return false;
        int64_t covered = 0;
        // Counts entries covered, not records read. For a length of 16, three strings followed by
        // a null run of 13 make four records and end the loop at 16.
        while (covered < array.length) {
            const size_t at = pos_;
            uint8_t record;
            if (!U8(record, "a string array")) return false;
            Slot slot;
            switch (record) {
                case kRecordBinaryObjectString:
                    if (!StringObject(&slot)) return false;
                    break;
                case kRecordMemberReference:
                    if (!RefId(slot.ref)) return false;
                    break;
                case kRecordObjectNull:
                    slot.nulls = 1;
                    break;
                case kRecordObjectNullMultiple256: {
                    uint8_t count;
                    if (!U8(count, "a null run")) return false;
                    // A run of nothing would add a slot without progress, so a file could make the
                    // list of slots grow without getting nearer the end.
                    if (count == 0) return Fail("null run of 0");
                    slot.nulls = count;
                    break;
                }
                case kRecordObjectNullMultiple:
                    if (!Count(slot.nulls, "null run")) return false;
                    if (slot.nulls == 0) return Fail("null run of 0");
                    break;
                default:
                    pos_ = at;
                    return Fail("record type " + Hex(record) + " inside a string array");
            }
            const int64_t width = slot.ref ? 1 : slot.nulls;
            // `covered` is 64 bits wide, so a run near 2^31 cannot overflow the sum before it is
            // compared.
            if (covered + width > array.length) return Fail("a null run passes the end of its array");
            covered += width;
            array.slots.push_back(slot);
        }
        return AddObject(id, std::move(array));
    }

    bool Grid() {
        const size_t at = pos_;
        int32_t id, rank;
        uint8_t arrayType, elementType, primitive;
        ParsedObject grid;
        grid.kind = ObjectKind::Grid;
        if (!NewId(id, "array id") || !U8(arrayType, "an array's type")) return false;
        if (arrayType != kBinaryArrayRectangular) {
            pos_ = at;
            return Fail("binary array of type " + Hex(arrayType) + ", expected rectangular");
        }
        if (!I32(rank, "an array's rank")) return false;
        // Two lengths follow a rank of 2, and the reads below count on exactly that.
        if (rank != 2) return Fail("rectangular array of rank " + std::to_string(rank) + ", expected 2");
        if (!Count(grid.rows, "array length") || !Count(grid.columns, "array length") ||
            !U8(elementType, "an array's element type") || !U8(primitive, "an array's element type"))
            return false;
        if (elementType != kBinaryTypePrimitive || primitive != kPrimitiveBoolean)
            return Fail("rectangular array of elements other than bool");
        // Both factors are below 2^31, so the product stays below 2^62 and is exact. Each bool
        // takes one byte, so cells can be compared with the bytes left.
        const uint64_t cells = static_cast<uint64_t>(grid.rows) * static_cast<uint64_t>(grid.columns);
        if (cells > Remaining())
            return Fail("array of " + std::to_string(cells) + " elements is longer than the file");
        grid.offset = pos_;
        pos_ += static_cast<size_t>(cells);
        return AddObject(id, std::move(grid));
    }

    // ---- after the message end ----
    const ParsedObject* Find(int32_t id) const {
        const auto found = objects_.find(id);
        return found == objects_.end() ? nullptr : &found->second;
    }

    // Every reference anywhere in the stream leads to an object of the kind it needs.
    bool CheckReferences() {
        for (const auto& entry : objects_) {
            const ParsedObject& object = entry.second;
            if (object.kind == ObjectKind::StringArray) {
                for (const Slot& slot : object.slots)
                    if (slot.ref) {
                        const ParsedObject* target = Find(slot.ref);
                        if (!target)
                            return FailAfterEnd("reference to missing object " + std::to_string(slot.ref));
                        if (target->kind != ObjectKind::String)
                            return FailAfterEnd("string array slot refers to object " +
                                                std::to_string(slot.ref) + ", which is not a string");
                    }
            } else if (object.kind == ObjectKind::List && object.items.ref) {
                const ParsedObject* target = Find(object.items.ref);
                if (!target)
                    return FailAfterEnd("reference to missing object " + std::to_string(object.items.ref));
                if (target->kind != ObjectKind::StringArray)
                    return FailAfterEnd("a list's items are not a string array");
            }
        }
        for (size_t i = 0; i < root_.size(); ++i) {
            const int32_t ref = root_[i].slot.ref;
            if (!ref) continue;
            if (!Find(ref)) return FailAfterEnd("reference to missing object " + std::to_string(ref));
            if (libraries_.count(ref)) return FailAfterEnd("member refers to a library");
        }
        return true;
    }

    // Call this before allocating, so that an oversized result is refused without taking the
    // memory. The test comes before the subtraction, which therefore cannot wrap.
    bool Spend(uint64_t units) {
        if (units > budget_) return FailAfterEnd("the record decodes to far more data than the file holds");
        budget_ -= static_cast<size_t>(units);
        return true;
    }

    // The object `ref` as a member of `type`, or an error when it is another kind of object.
    bool DecodeMember(const NrbfMember& member, int32_t ref, NrbfValue& value) {
        // Dereferenced without a test: CheckReferences has already found each root reference.
        const ParsedObject& object = *Find(ref);
        auto wrongKind = [&]() {
            return FailAfterEnd("member " + member.name + " refers to object " + std::to_string(ref) +
                                ", which is not a " + NrbfMemberTypeName(member.type));
        };
        switch (member.type) {
            case NrbfMemberType::String:
                if (object.kind != ObjectKind::String) return wrongKind();
                // The extra unit charges for the value itself, so empty ones are not free. Objects
                // are copied, not moved, as several members may share one.
                if (!Spend(object.text.size() + 1)) return false;
                value = object.text;
                return true;
            case NrbfMemberType::BooleanArray:
            case NrbfMemberType::Int32Array:
            case NrbfMemberType::SingleArray: {
                const uint8_t wanted = member.type == NrbfMemberType::BooleanArray ? kPrimitiveBoolean
                                       : member.type == NrbfMemberType::Int32Array ? kPrimitiveInt32
                                                                                   : kPrimitiveSingle;
                // The element type must match too: an int array and a float array have the same
                // size in bytes, but their bits mean different things.
                if (object.kind != ObjectKind::PrimitiveArray || object.primitive != wanted)
                    return wrongKind();
                if (!Spend(static_cast<uint64_t>(object.length) + 1)) return false;
                // No bounds check is needed here, because PrimitiveArray accepted the length only
                // if the values fit in the file.
                const uint8_t* at = data_ + object.offset;
                const size_t count = static_cast<size_t>(object.length);
                if (wanted == kPrimitiveBoolean) {
                    std::vector<bool> items(count);
                    for (size_t k = 0; k < count; ++k) items[k] = at[k] != 0;
                    value = std::move(items);
                } else if (wanted == kPrimitiveInt32) {
                    std::vector<int32_t> items(count);
                    for (size_t k = 0; k < count; ++k) {
                        uint32_t bits = 0;
                        // Element k starts at byte 4 * k and is put together low byte first, as in
                        // Little, but without moving `pos_`.
                        for (int b = 0; b < 4; ++b) bits |= static_cast<uint32_t>(at[4 * k + b]) << (8 * b);
                        items[k] = static_cast<int32_t>(bits);
                    }
                    value = std::move(items);
                } else {
                    std::vector<float> items(count);
                    for (size_t k = 0; k < count; ++k) {
                        uint32_t bits = 0;
                        for (int b = 0; b < 4; ++b) bits |= static_cast<uint32_t>(at[4 * k + b]) << (8 * b);
                        std::memcpy(&items[k], &bits, sizeof bits);
                    }
                    value = std::move(items);
                }
                return true;
            }
            case NrbfMemberType::StringArray: {
                if (object.kind != ObjectKind::StringArray) return wrongKind();
                NrbfStringArray array;
                if (!Strings(object, static_cast<size_t>(object.length), array.items)) return false;
                value = std::move(array);
                return true;
            }
            case NrbfMemberType::BooleanArray2D: {
                if (object.kind != ObjectKind::Grid) return wrongKind();
                const uint64_t cells =
                    static_cast<uint64_t>(object.rows) * static_cast<uint64_t>(object.columns);
                // Charged before the table is allocated. The product is worked out again in 64
                // bits for the same reason as in Grid.
                if (!Spend(cells + 1)) return false;
                Array2D<bool> grid(object.rows, object.columns);
                // Cells are copied in the order the file stores them.
                for (size_t k = 0; k < cells; ++k) grid.Cells()[k] = data_[object.offset + k] != 0;
                value = std::move(grid);
                return true;
            }
            case NrbfMemberType::StringList: {
                if (object.kind != ObjectKind::List) return wrongKind();
                if (!object.items.ref)
                    return FailAfterEnd("member " + member.name + " is a list without items");
                const ParsedObject& items = *Find(object.items.ref);
                // Entries beyond the backing array would not exist. Equal numbers are fine and
                // mean a list with no spare room.
                if (object.size > items.length)
                    return FailAfterEnd("list of " + std::to_string(object.size) +
                                        " entries in an array of " + std::to_string(items.length));
                NrbfStringList list;
                // Keeps the full length of the backing array, although only the first `size`
                // entries are decoded.
                list.capacity = items.length;
                if (!Strings(items, static_cast<size_t>(object.size), list.items)) return false;
                value = std::move(list);
                return true;
            }
            default:
                return wrongKind();
        }
    }

    // The first `count` entries of a string array.
    bool Strings(const ParsedObject& array, size_t count, std::vector<std::optional<std::string>>& out) {
        // Pays for the entries before `reserve`. A null run of five bytes can claim two thousand
        // million entries, and this stops it.
        if (!Spend(count + 1)) return false;
        out.reserve(count);
        for (const Slot& slot : array.slots) {
            // A list takes fewer entries than its array holds when it has spare capacity; the
            // slots after `count` are left alone.
            if (out.size() >= count) break;
            if (slot.ref) {
                const std::string& text = Find(slot.ref)->text;
                // Charged for each use, not once per string. A text of 1,000 bytes named by 200
                // slots costs 200,000 units, more than the 73,936 a file of 2,100 bytes gets.
                if (!Spend(text.size())) return false;
                out.emplace_back(text);
            } else {
                // A run may reach past the wanted entries. With 5 entries in an array of 8, three
                // strings and a run of 5 nulls give min(5 - 3, 5) = 2 nulls.
                const size_t nulls = std::min(count - out.size(), static_cast<size_t>(slot.nulls));
                out.insert(out.end(), nulls, std::nullopt);
            }
        }
        return true;
    }

    bool Decode(std::vector<NrbfValue>& values) {
        // Starts with null everywhere, so a member whose slot has no reference needs no further
        // work.
        values.assign(layout_.members.size(), NrbfNull{});
        for (size_t i = 0; i < layout_.members.size(); ++i) {
            const NrbfMember& member = layout_.members[i];
            const RootMember& stored = root_[i];
            switch (member.type) {
                case NrbfMemberType::Boolean:
                case NrbfMemberType::Int32:
                case NrbfMemberType::Int64:
                case NrbfMemberType::Single:
                    // The alternative was chosen by the same member type in RootClass, so it
                    // already fits.
                    values[i] = stored.inlineValue;
                    break;
                default:
                    if (stored.slot.ref && !DecodeMember(member, stored.slot.ref, values[i])) return false;
                    break;
            }
            // A table larger than the game can use is damage, not progress: it would cost memory
            // and disk out of all proportion and could never be written back.
            std::string why;
            if (!NrbfValueWithinBounds(member, values[i], why)) return FailAfterEnd(why);
        }
        return true;
    }

    const NrbfClassLayout& layout_;
    const uint8_t* data_;
    size_t size_;
    // Next byte to read. It never exceeds `size_`, which Remaining depends on.
    size_t pos_ = 0;
    // Units still allowed, shared by all members of the record and never refilled.
    size_t budget_;
    std::string error_;

    int32_t rootId_ = 0;
    bool rootSeen_ = false;
    // One entry for each layout member, in the same order; empty until the class record is read.
    std::vector<RootMember> root_;
    // Ids taken so far by libraries and objects together, including the root.
    std::unordered_set<int32_t> ids_;
    std::unordered_map<int32_t, std::string> libraries_;
    std::unordered_map<int32_t, ParsedObject> objects_;
    // Ids of lists that carried the full class record, which later lists may name instead of
    // repeating it.
    std::unordered_set<int32_t> listClassIds_;
};

}  // namespace

// Replaces whatever `values` held. On success it has one value for each layout member; on failure
// it is empty and the reader's error says why.
bool NrbfReader::Read(const uint8_t* data, size_t size, std::vector<NrbfValue>& values) {
    values.clear();
    error_.clear();
    // A null pointer with size 0 is not caught here but is reported below as an empty file.
    if (!data && size > 0) {
        error_ = "no data";
        return false;
    }
    if (size == 0) {
        error_ = "the file is empty";
        return false;
    }
    // A new parser for each call, so ids, objects and budget of an earlier file cannot affect this
    // one.
    Parser parser(layout_, data, size);
    if (!parser.Run(values)) {
        error_ = parser.error();
        // Decoding may have filled some members before it failed, and a caller must not get half a
        // record.
        values.clear();
        return false;
    }
    return true;
}
